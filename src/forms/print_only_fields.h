#pragma once

#include "forms/sales/sales_party_fields.h"

/// The company's name or address in a kind whose logo has an identifier of its own.
template <class Base, STYLE_FIELDS logo>
class BesideLogoField : public Base
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override
    {
        this->CalculatePositionHelper(data, label, page, this->FindPrintedField(logo));
    }
};
