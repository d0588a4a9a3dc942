#pragma once

#include "host/company/preferences.h"
#include "support/form_printing.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

/// A test with one order, the number 1, and a template of its kind.
class OrderFixture : public CompanyFixture
{
protected:
    explicit OrderFixture(CustomFormType kind) : m_Kind(kind) {}

    /// `order` are the order's further members, `others` further transactions, and `company` further members of the
    /// data file.
    void UseOrder(const std::string& order, const std::string& company = {}, const std::string& others = {})
    {
        const std::string head = m_Kind == CustomFormType::SalesOrder
                                     ? R"("kind": "sales-order", "name": "Birch Cafe")"
                                     : R"("kind": "purchase-order", "name": "Cole Timber")";
        m_Order.reset();
        m_Style.reset();
        UseCompany(SmallCompanyData(R"("transactions": [{"number": "1", "date": "2026-03-02", )" + head + ", " + order +
                                    "}" + (others.empty() ? "" : "," + others) + "]" +
                                    (company.empty() ? "" : "," + company)));
        m_Order = OpenTransaction(ConvertCFTypeToTViewType(m_Kind), "1");
        m_Style = NewTemplate(m_Kind);
    }

    void MakeUnsaved() { m_Order->GetTEditHandle()->trans.GetMaster()->Data().recNum = kNoRecord; }
    PrintedPage Print() { return PrintToPages(*m_Style, *m_Order).at(0); }
    std::string Value(STYLE_FIELDS id, int line = 0) { return ValueOf(*m_Style, *m_Order, id, line); }

    /// The picture that the order is stamped with, or null.
    HBITMAP Stamp()
    {
        PrintData data;
        m_Style->BuildFormDataToPrint(m_Order->GetTEditHandle(), nullptr, Field(*m_Style, PENDINGART).GetDataTag(0),
                                      data, 0);
        return data.empty() ? nullptr : std::get<HBITMAP>(data[0].value);
    }

    CustomFormType m_Kind;
    std::unique_ptr<CTransaction> m_Order;
    StylePtr m_Style;
};
