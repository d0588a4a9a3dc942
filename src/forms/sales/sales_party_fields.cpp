#include "forms/sales/sales_party_fields.h"

#include "host/base/resources.h"
#include "host/company/preferences.h"

namespace {

constexpr int kContactSamples = 9959;

// In sixteenths of an inch.
constexpr int kCompanyIDWidth = 17;
constexpr int kWebSiteNarrowing = 3;

} // namespace

Util::TString SalesField::LoadContactSample(ContactSample sample)
{
    return HostString(kContactSamples, static_cast<int>(sample));
}

void SalesField::MakeRoomForCompanyID(PrintGenericResType& data, PrintGenericResType& label)
{
    data.x += kCompanyIDWidth;
    label.x += kCompanyIDWidth;
}

void FormCompanyInfoField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                             const PR_PAGEMETRIC& page)
{
    CalculatePositionHelper(data, label, page, FindPrintedField(LOGO));
}

void FormCompanyInfoField::CalculatePositionHelper(PrintGenericResType& data, PrintGenericResType& label,
                                                   const PR_PAGEMETRIC& page, const FormField* other)
{
    if (other && other->GetIsPrinted())
        data.x += ToSixteenths(other->GetDataRes(0).GetRect().Width());
    FormLeftFixedField::CalculatePosition(data, label, page);
}

Util::TString FormCompanyNameField::GetSampleText() const
{
    return PrefGetPrefHandle()->GetCompanyName();
}

Util::TString FormCompanyAddressField::GetSampleText() const
{
    Util::TString text;
    for (const Util::TString& line : PrefGetPrefHandle()->GetCompanyAddress())
        text += line + '\n';
    text.pop_back();
    return text;
}

void CFormCompanyWebsiteField::CalculatePosition(PrintGenericResType& data, PrintGenericResType& label,
                                                 const PR_PAGEMETRIC& page)
{
    if (FindPrintedField(COID)) {
        data.width -= kWebSiteNarrowing;
        label.width -= kWebSiteNarrowing;
    }
    FormCompanyContactField::CalculatePosition(data, label, page);
}

Util::TString FormCompanyIDField::GetSampleText() const
{
    const Util::TString& id = PrefGetPrefHandle()->GetEmpID();
    return id.empty() ? SalesField::LoadContactSample(ContactSample::CompanyID) : id;
}

void FormNameField::Describe(const FieldTraits& traits)
{
    FormField::Describe(traits);
    if (traits.title.constant)
        SetDefaultTitle(LoadFieldTitle(m_Prefix) + GetDefaultTitle());
}
