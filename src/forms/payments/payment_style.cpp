#include "forms/payments/payment_style.h"

#include "core/gfx_functions.h"
#include "print/table_rows.h"

PaymentStyle::PaymentStyle(const PrintOnlyKind& kind, const PaymentKind& payment, CCustomStyle* record,
                           FeatureType feature)
    : PrintOnlyStyle(kind, record, feature), m_Payment(&payment)
{}

void PaymentStyle::UseGFXData()
{
    const FormPrintData setUp = GfxGetFormPrintData(GetPrinterType(), GetPrinterKind());
    // The letterhead's fields are reported when the template lacks them, and then left alone.
    Util::Ops::Verify(m_FieldMgr.GetFieldByID(GetCompanyNameFieldID()) != nullptr, "fieldCoName != NULL");
    Util::Ops::Verify(m_FieldMgr.GetFieldByID(GetCompanyAddressFieldID()) != nullptr, "fieldCoAddr != NULL");
    if (!setUp.logoFile.empty())
        Util::Ops::Verify(m_FieldMgr.GetFieldAs<FormLogoField>(GetLogoFieldID()) != nullptr, "pLogoField != NULL");
    AdoptLetterhead(setUp, true);
}

TEditTag* PaymentStyle::GetEditRecord(void* printInfo) const
{
    return static_cast<PaymentPrintInfo*>(printInfo)->edit;
}

void PaymentStyle::LogLine(LogLevel level, std::string_view text) const
{
    Log(level, Util::TString(m_Payment->logPrefix).append(text));
}

bool PaymentStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                        int lineIndex)
{
    if (!edit) {
        LogLine(m_Payment->missingInputLevel, "BuildFormDataToPrint: invalid hTEdit");
        return false;
    }
    if (const auto added = GetValues().Add(*this, *edit, line, tag, result, lineIndex))
        return *added;
    // A payment's form leaves the company ID out, even where a template has the field.
    if (line || FormField::GetIDFromTag(tag) == GetLetterheadFields().companyId)
        return false;
    return AddValue(result, tag, GetLetterheadValue(tag));
}

bool PaymentStyle::PrintTableData(void* printInfo, CUSTOM_FORM_INFO& form, PrintJobNumber job)
{
    const auto* info = static_cast<const PaymentPrintInfo*>(printInfo);
    if (!info || !info->edit) {
        LogLine(m_Payment->missingInputLevel,
                info ? "PrintTableData: invalid hTEdit" : "PrintTableData: invalid print handle");
        return false;
    }

    bool handled = true;
    try {
        const std::vector<PaymentTableLine> lines = GetTableLines(*info);
        TableRows rows(*this, *info->edit, form, job);
        for (const auto& [index, line] : lines) {
            if (rows.PrintLine(line, index) == TableRows::Outcome::Refused) {
                LogLine(LogLevel::Failure, "PrintTableData: failed to print form");
                handled = !m_Payment->refusedRowFailsTable;
                break;
            }
        }
        EndTable(*info);
    } catch (const std::exception&) {
        LogLine(LogLevel::Failure, "PrintTableData: failed to extract table data for Print");
        return false;
    }
    return handled;
}
