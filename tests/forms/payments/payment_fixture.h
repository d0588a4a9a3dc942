#pragma once

#include "host/company/ledger.h"
#include "host/company/locks.h"
#include "host/printing/forms_list.h"
#include "support/form_printing.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

/// The sample company, a printer, and a new template of one kind stored as kMine.
template <class Style, TViewType view>
class PaymentFixture : public CompanyFixture
{
protected:
    static constexpr const char* kMine = "Mine";

    PaymentFixture() { UseData(SampleCompanyData()); }

    void UseData(const std::string& json)
    {
        m_Style.reset();
        UseCompany(json);
        StoreTemplate(*NewTemplate(ConvertTViewTypeToCFType(view)), kMine);
        ELStyleSetDefaultForView(view, CCustomStyle::Named(kMine));
        m_Style = ReadTemplate(kMine);
    }

    Style& TheStyle() { return static_cast<Style&>(*m_Style); }
    void Store() { StoreTemplate(*m_Style, kMine); }

    static std::unique_ptr<CTransaction> Payment(std::string_view number) { return OpenTransaction(view, number); }

    /// A number that no payment has gives a row that cannot be read.
    static FOTxlTag List(std::initializer_list<std::string_view> numbers)
    {
        FOTxlTag list;
        for (const std::string_view number : numbers)
            list.rows.push_back({FindTransaction(view, number), view});
        return list;
    }

    static bool IsFree(std::string_view number)
    {
        const RecNum payment = FindTransaction(view, number);
        bool free = false;
        OtherUser().Does([&] { free = LockTransaction(payment, nullptr) != nullptr; });
        return free;
    }

    std::vector<std::string> LogLinesWith(std::string_view text) const
    {
        std::vector<std::string> lines = m_Log.lines;
        std::erase_if(lines, [text](const std::string& line) { return line.find(text) == std::string::npos; });
        return lines;
    }

    StylePtr m_Style;
    TestPrinter m_Printer;
    LogRecorder m_Log;
};
