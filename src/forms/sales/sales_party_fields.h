// The fields that say who the company is and how to reach it, and the details of the customer or vendor.
#pragma once

#include "core/fields/footer_fields.h"
#include "core/fields/header_fields.h"
#include "forms/sales/company_traits.h"

/// The entries of the host's list of made-up contact details.
enum class ContactSample { Email = 1, Phone = 2, Fax = 3, WebSite = 4, CompanyID = 5 };

namespace SalesField {

inline constexpr FieldTraits kCompanyInfo{.type = CF_DATA_TYPE::Text,
                                          .tab = FieldTab::kFormat,
                                          .shown = true,
                                          .printed = true,
                                          .usesLabel = false,
                                          .ownDataFont = true};
inline constexpr FieldTraits kCompanyName{.id = CONAME, .setupRow = {.print = 12757}};
inline constexpr FieldTraits kCompanyAddress{.id = COADDRESS, .setupRow = {.print = 12758}};
inline constexpr FieldTraits kEmail{.id = EMAIL, .type = CF_DATA_TYPE::Text, .setupRow = {.print = 12751}};
inline constexpr FieldTraits kPhone{.id = PHONE, .type = CF_DATA_TYPE::Text, .setupRow = {.print = 12752}};
inline constexpr FieldTraits kFax{.id = FAX, .type = CF_DATA_TYPE::Text, .setupRow = {.print = 12753}};
inline constexpr FieldTraits kCompanyWebsite{
    .id = COMPANYWEBSITE, .type = CF_DATA_TYPE::Text, .setupRow = {.print = 12754}};
inline constexpr FieldTraits kCompanyID{
    .id = COID, .type = CF_DATA_TYPE::Text, .setupRow = {.print = 12772}, .printed = UsesExtendedTax};
inline constexpr FieldTraits kNameContact{
    .id = NAMECONTACT, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NameContact};
inline constexpr FieldTraits kNamePhone{.id = NAMEPHONE, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NamePhone};
inline constexpr FieldTraits kNameFax{.id = NAMEFAX, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NameFax};
inline constexpr FieldTraits kNameAltPhone{
    .id = NAMEALTPHONE, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NameAltPhone};
inline constexpr FieldTraits kNameAltContact{
    .id = NAMEALTCONTACT, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NameAltContact};
inline constexpr FieldTraits kNameEmail{.id = NAMEEMAIL, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NameEmail};
inline constexpr FieldTraits kNamePriceLevel{
    .id = NAMEPRICELEVEL, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NamePriceLevel};
inline constexpr FieldTraits kNameResaleNumber{
    .id = NAMERESALENUMBER, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NameResaleNumber};
inline constexpr FieldTraits kNameCreditLimit{
    .id = NAMECREDITLIMIT, .type = CF_DATA_TYPE::Money, .title = FieldTitle::NameCreditLimit};
inline constexpr FieldTraits kNameTaxID{.id = NAMETAXID, .type = CF_DATA_TYPE::Text, .title = FieldTitle::NameTaxID};

/// The host's text for a sample.
Util::TString LoadContactSample(ContactSample sample);
/// Moves a contact line right, to make room for the company ID at the start of its row.
void MakeRoomForCompanyID(PrintGenericResType& data, PrintGenericResType& label);

} // namespace SalesField

/// The company's name or address, which print beside the logo.
class FormCompanyInfoField : public FieldOf<FormLeftFixedField, SalesField::kCompanyInfo>
{
public:
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
    /// Places the field right of `other`, when that is given and prints.
    void CalculatePositionHelper(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page,
                                 const FormField* other);
};

/// The company's name.
class FormCompanyNameField : public FieldOf<FormCompanyInfoField, SalesField::kCompanyName>
{
public:
    Util::TString GetLayoutDesignerStr() const override { return LoadFieldTitle(FieldTitle::CompanyName); }
    Util::TString GetSampleText() const override;
};

/// The company's address.
class FormCompanyAddressField : public FieldOf<FormCompanyInfoField, SalesField::kCompanyAddress>
{
public:
    Util::TString GetLayoutDesignerStr() const override { return LoadFieldTitle(FieldTitle::CompanyAddress); }
    Util::TString GetSampleText() const override;
};

/// One of the company's contact lines in the footer; built with its row and title.
template <ContactSample sample>
class FormCompanyContactField : public FormLeftFixedFooterField
{
public:
    FormCompanyContactField(int row, FieldTitle title) : FormLeftFixedFooterField(row, title) {}

    Util::TString GetSampleText() const override { return SalesField::LoadContactSample(sample); }

    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override
    {
        if (FindPrintedField(COID))
            SalesField::MakeRoomForCompanyID(data, label);
        FormLeftFixedFooterField::CalculatePosition(data, label, page);
    }
};

/// The last of the contact lines: it also narrows when the company ID pushes it right.
class CFormCompanyWebsiteField
    : public FieldOf<FormCompanyContactField<ContactSample::WebSite>, SalesField::kCompanyWebsite>
{
public:
    CFormCompanyWebsiteField(int row, FieldTitle title) : FieldOf(row, title) {}

    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// The company's tax number.
class FormCompanyIDField : public FieldOf<FormLeftFixedFooterField, SalesField::kCompanyID>
{
public:
    FormCompanyIDField(int row, FieldTitle title) : FieldOf(row, title) {}

    Util::TString GetSampleText() const override;
};

/// A detail of the customer or vendor; built with the word that its title starts with.
class FormNameField : public FormField
{
public:
    explicit FormNameField(FieldTitle prefix) : m_Prefix(prefix) {}

protected:
    void Describe(const FieldTraits& traits) override;

private:
    FieldTitle m_Prefix;
};

using CFormEmailField = FieldOf<FormCompanyContactField<ContactSample::Email>, SalesField::kEmail>;
using CFormPhoneField = FieldOf<FormCompanyContactField<ContactSample::Phone>, SalesField::kPhone>;
using CFormFaxField = FieldOf<FormCompanyContactField<ContactSample::Fax>, SalesField::kFax>;
using FormNameContactField = FieldOf<FormNameField, SalesField::kNameContact>;
using FormNamePhoneField = FieldOf<FormNameField, SalesField::kNamePhone>;
using FormNameFaxField = FieldOf<FormNameField, SalesField::kNameFax>;
using FormNameAltPhoneField = FieldOf<FormNameField, SalesField::kNameAltPhone>;
using FormNameAltContactField = FieldOf<FormNameField, SalesField::kNameAltContact>;
using FormNameEmailField = FieldOf<FormNameField, SalesField::kNameEmail>;
using FormNamePriceLevelField = FieldOf<FormNameField, SalesField::kNamePriceLevel>;
using FormNameResaleNumberField = FieldOf<FormNameField, SalesField::kNameResaleNumber>;
using FormNameCreditLimitField = FieldOf<FormNameField, SalesField::kNameCreditLimit>;
using FormNameTaxIDField = FieldOf<FormNameField, SalesField::kNameTaxID>;
