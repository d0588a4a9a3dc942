// The values of the fields that mean the same on all sales and order forms.
#include "core/tokenize.h"
#include "host/base/resources.h"
#include "host/company/preferences.h"
#include "host/company/transaction.h"
#include "print/customer_balance.h"
#include "print/disclosure_page.h"
#include "print/field_values.h"
#include "print/tax_summary.h"

namespace {

/// Only a description may be longer.
constexpr std::size_t kMaxTextLength = 1499;

constexpr int kTrackingTexts = 14582;
// Used for two or more numbers; a single one takes its caption from the preferences.
constexpr int kSerialNumbersCaption = 3;
// This list belongs to the transaction forms' module, not to this one; its first entry holds the
// characters that separate serial numbers.
constexpr int kSerialNumberSeparators = 14586;

// The limit counts bytes, not characters: a text of 2000 bytes is cut to at most 1499. Values that
// must keep their full length go through TextValue instead.
FieldValue Text(std::string_view text)
{
    return TextValue(Util::TString(Util::CutToBytes(text, kMaxTextLength)));
}

// A getter has three ways to show nothing: std::nullopt makes no item, NoData makes an item
// without a value, and Text({}) makes an item with an empty text. This one picks the second for an
// empty string.
FieldValue TextOrNoData(std::string_view text)
{
    return text.empty() ? NoData() : Text(text);
}

// ---- Lines ----

FieldValue ItemName(const LineSource& s)
{
    // Subtotal, tax and group end lines keep their item but show no name in it, so the column
    // still has an entry for the line.
    switch (s.line.GetItem().GetType()) {
    case ItemTypeType::Subtotal:
    case ItemTypeType::SalesTax:
    case ItemTypeType::SalesTaxGroup:
    case ItemTypeType::GroupEnd:
        return Text({});
    default:
        return Text(s.line.GetItem().GetName());
    }
}

// The stored price is converted for the line first and formatted afterwards, in the line's
// currency and without a sign for it.
FieldValue Rate(const BalType& price, const TargType& line)
{
    return LineValue(ConvertTargetRate(price, line), line);
}

Util::TString DescriptionWithSerialNumbers(const TargType& line)
{
    const Util::TString& memo = line.GetStrMemo();
    const Util::TString& separators = GetIndStringC(GetTxnFormInstance(), kSerialNumberSeparators, 1);
    // The tokens are only counted, to choose the caption and to see whether there is any number at
    // all; the text itself is printed as it was entered.
    const std::size_t count = TokenizeString(line.GetSerialNumber(), separators).size();
    if (count == 0)
        return memo;
    const Util::TString caption =
        count > 1 ? HostString(kTrackingTexts, kSerialNumbersCaption) : PrefGetPrefHandle()->GetSerialOrLotNumberStr();
    // The line break is needed only after a description. With memo "Pump" and numbers "A1,A2" the
    // result is "Pump", a new line, the caption and ": A1,A2"; with an empty memo it starts at the
    // caption.
    return memo + (memo.empty() ? "" : "\n") + caption + ": " + line.GetSerialNumber();
}

// ---- Header and footer ----

FieldValue AccountNumber(const FormSource& s)
{
    // A job without an account number of its own shows that of the customer at the root, not that
    // of a job in between.
    const Util::TString& own = s.Name().GetAccountNumber();
    return Text(own.empty() ? s.Name().GetParentRoot().GetAccountNumber() : own);
}

FieldValue Fax(const FormSource& s)
{
    // An entry-level form has no labels in its footer.
    const Util::TString& number = CDynamicPrefs::GetFaxNumber();
    // The prefix stands in for the missing label, and is left out with an empty number so that the
    // word does not print alone.
    return Text(s.style.IsLumastepForm() && !number.empty() ? "Fax " + number : number);
}

FieldValue LogoName(const FormSource& s)
{
    // Null when the template has no such field, in which case no item is made. A logo without a
    // file name still makes one, with an empty text.
    const auto* logo = s.FieldAs<FormLogoField>();
    return logo ? Text(logo->GetFileName()) : std::nullopt;
}

FieldValue StaticText(const FormSource& s)
{
    const auto* field = s.FieldAs<FormStaticTextFooterField>();
    return field ? Text(field->GetStaticText()) : std::nullopt;
}

/// The text, or the picture's name, of one of the items that the user placed.
FieldValue PlacedItem(const FormSource& s)
{
    // One field holds all items of its sort, so the tag carries the index of the item besides the
    // field's identifier. Texts and pictures share this getter because both are known by their
    // title.
    const auto* field = s.FieldAs<FormItemListField>();
    return field ? Text(field->GetTitle(FormField::GetIndexFromTag(s.tag))) : std::nullopt;
}

FieldValue PendingStamp(const FormSource& s)
{
    // Two conditions must hold: the template has the stamp, and target 0 is pending. Otherwise no
    // item is made, whereas a pending form whose stamp has no picture gets an item that shows
    // nothing.
    const auto* stamp = s.FieldAs<FormFixedArtField>();
    if (!stamp || !s.Header().GetIsPending())
        return std::nullopt;
    return ArtValue(stamp->GetArt());
}

// The currency is that of the customer, job or vendor, and the amount is formatted with its sign.
FieldValue CustomerAmount(const BalType& amount, const FormSource& s)
{
    return FooterValue(amount, s.Name().GetCurrency());
}

FieldValue CreditLimit(const FormSource& s)
{
    // Not made with CustomerAmount, because the limit is printed without the currency sign.
    return ZoritBalToPrintBalWithCurrencyFormatting(s.Name().GetCreditLimit(), s.Name().GetCurrency(), false);
}

// An empty summary makes no item at all, unlike the empty texts of most getters here.
FieldValue Summary(const FormSource& s)
{
    const Util::TString summary = TaxSummary(s.Trans());
    return summary.empty() ? std::nullopt : Text(summary);
}

/// The card that was paid with; one without any data when there is none.
const CARCreditCardPmtData& Card(const FormSource& s)
{
    static const CARCreditCardPmtData kNoCard;
    // Both pointers may be null: the edit record may have no transaction object, and the
    // transaction may have no card data.
    const CARCreditCardPmtData* card = s.edit.transaction ? s.edit.transaction->GetCreditCardPmtData() : nullptr;
    return card ? *card : kNoCard;
}

FieldValue CardExpiration(const FormSource& s)
{
    // A zero date means that none is known, and is kept from being printed as a date.
    const DateType32 date = Card(s).GetExpirationDate();
    return date.IsZero() ? NoData() : DateValue(date);
}

FieldValue Disclosure(std::string_view text)
{
    // The caller has made the text before this question is asked; with the feature off it is
    // dropped and the entry stays blank. The limit of Text applies, so a long description of the
    // payment is cut as well.
    return CFormStyle::IsMTLReceiptEnabled() ? Text(text) : NoData();
}

using Form = const FormSource&;
using Line = const LineSource&;

// clang-format off
constexpr KindValues kCommonValues{
    .form = {
        {DATE,             [](Form s) -> FieldValue { return DateValue(s.Master().GetDate()); }},
        {INVNUM,           [](Form s) { return Text(s.Header().GetDocument()); }},
        {BILLTO,           [](Form s) -> FieldValue { return AddressValue(s.Master().GetAddress()); }},
        {SHIPTO,           [](Form s) -> FieldValue { return AddressValue(s.Master().GetShipToAddress()); }},
        {PONUM,            [](Form s) { return Text(s.Master().GetRefDoc()); }},
        {DUEDATE,          [](Form s) -> FieldValue { return DateValue(s.Header().GetDueDate()); }},
        {REP,              [](Form s) { return Text(s.Master().GetSalesRep().GetInitials()); }},
        {SHIPDATE,         [](Form s) -> FieldValue { return DateValue(s.Master().GetShipDate()); }},
        {SHIPVIA,          [](Form s) { return Text(s.Master().GetShipVia().GetName()); }},
        {FOB,              [](Form s) { return Text(s.Master().GetFOB()); }},
        {JOB,              [](Form s) { return s.Name().IsJob() ? Text(s.Name().GetName()) : Text({}); }},
        {OTHER1,           [](Form s) { return Text(s.Master().GetOther1()); }},
        {SONUM,            [](Form s) { return Text(s.Master().GetSODoc()); }},
        {ACCNUM,           AccountNumber},
        {TITLE,            [](Form) { return Text({}); }},

        {CONAME,           [](Form) { return Text(PrefGetPrefHandle()->GetCompanyName()); }},
        {COADDRESS,        [](Form) -> FieldValue { return AddressValue(PrefGetPrefHandle()->GetCompanyAddress()); }},
        {COID,             [](Form) { return Text(PrefGetPrefHandle()->GetEmpID()); }},
        {EMAIL,            [](Form) { return Text(CDynamicPrefs::GetEmailAddress()); }},
        {COMPANYWEBSITE,   [](Form) { return Text(CDynamicPrefs::GetWebSiteAddress()); }},
        {PHONE,            [](Form) { return Text(CDynamicPrefs::GetPhoneNumber()); }},
        {FAX,              Fax},

        {LOGO,             LogoName},
        {TEXT,             PlacedItem},
        {IMAGE,            PlacedItem},
        {STATICTEXTFOOTER, StaticText},
        {PENDINGART,       PendingStamp},

        // The tax total has the lines' sign, which is the opposite of target 0's.
        {SUBTOTAL,         [](Form s) { return CustomerAmount(s.Header().GetAmount() + s.Trans().GetTaxTotal(), s); }},
        {SALESTAX,         [](Form s) { return CustomerAmount(BalNegate(s.Trans().GetTaxTotal()), s); }},
        {SUMMARY,          Summary},
        {CUSTOMERTOTAL_BALANCE, [](Form s) { return CustomerAmount(CustomerJobBalance(BalanceOf::Customer, s.edit), s); }},
        {JOBTOTAL_BALANCE, [](Form s) { return CustomerAmount(CustomerJobBalance(BalanceOf::Job, s.edit), s); }},

        {NAMECONTACT,      [](Form s) { return Text(s.Name().GetContact1()); }},
        {NAMEPHONE,        [](Form s) { return Text(s.Name().GetTel1()); }},
        {NAMEFAX,          [](Form s) { return Text(s.Name().GetFaxNum()); }},
        {NAMEALTPHONE,     [](Form s) { return Text(s.Name().GetTel2()); }},
        {NAMEALTCONTACT,   [](Form s) { return Text(s.Name().GetContact2()); }},
        {NAMEEMAIL,        [](Form s) { return Text(s.Name().GetEmail()); }},
        {NAMEPRICELEVEL,   [](Form s) { return Text(s.Name().GetPriceLevel().GetName()); }},
        {NAMERESALENUMBER, [](Form s) { return Text(s.Name().GetResaleNum()); }},
        {TAXID,            [](Form s) { return Text(s.Name().GetResaleNum()); }},
        {NAMETAXID,        [](Form s) { return Text(s.Name().GetTaxID()); }},
        {NAMECREDITLIMIT,  CreditLimit},

        {KPSCCNUMBER,      [](Form s) { return TextOrNoData(MaskAccountNumber(Card(s).GetCreditCardNumber())); }},
        {KPSFULLCCNUMBER,  [](Form s) { return TextOrNoData(Card(s).GetCreditCardNumber()); }},
        {KPSNAMEONCARD,    [](Form s) { return TextOrNoData(Card(s).GetNameOnCard()); }},
        {KPSAUTHNUMBER,    [](Form s) { return TextOrNoData(Card(s).GetAuthorizationCode()); }},
        {KPSTXNID,         [](Form s) { return TextOrNoData(Card(s).GetCreditCardTransID()); }},
        {KPSACCNTNUMBER,   [](Form s) { return TextOrNoData(Card(s).GetMerchantAccountNumber()); }},
        {KPSEXPIRATIONDATE, CardExpiration},

        {MTLLEGL,          [](Form) { return Disclosure(LoadDisclosureText(DisclosureText::Legal)); }},
        {MTLTOTAL,         [](Form s) { return Disclosure(DisclosureTotal(s.Header())); }},
        {MTLTRANS,         [](Form s) { return Disclosure(CFormStyle::BuildMTLTransactionData(&s.edit)); }},
        {MTLDISC,          [](Form) { return Disclosure(LoadDisclosureText(DisclosureText::NoFees)); }},
    },
    .lines = {
        {SERVICEDATE,      [](Line s) -> FieldValue { return DateValue(s.line.GetServiceDate()); }},
        {ITEM,             ItemName},
        {DESC,             [](Line s) -> FieldValue { return TextValue(s.line.GetStrMemo()); }},
        {CLASS,            [](Line s) { return Text(s.line.GetClass().GetName()); }},
        {OTHER2,           [](Line s) { return Text(s.line.GetOther2()); }},
        {OTHER3,           [](Line s) { return Text(s.line.GetOther3()); }},
        {RATE,             [](Line s) { return Rate(s.line.GetUnitPrice(), s.line); }},
        {BASERATE,         [](Line s) { return Rate(s.line.GetBaseUnitPrice(), s.line); }},
        {JOBCOLUMN,        [](Line s) { return Text(JobToString(s.line.GetName())); }},
        {MANPARTNUM,       [](Line s) { return Text(s.line.GetManPartNum()); }},
        {UOM,              [](Line s) { return Text(s.line.GetUnit().AdornAbbreviation()); }},
        {INVENTORYSITE,    [](Line s) { return Text(s.line.GetInventorySite().GetName()); }},
        {SERIALLOTNUMBER,  [](Line s) { return Text(s.line.GetSerialNumber()); }},
        {RSB,              [](Line s) { return Text(s.line.GetRSB().GetName()); }},
        {VENDOR,           [](Line s) { return Text(s.line.GetTxnItemVendor().GetName()); }},
    }};
// clang-format on

FieldValue ItemCustomField(STYLE_FIELDS id, const TargType& line)
{
    // The identifier is turned into a position among the item's custom fields, and that into the
    // index under which the line keeps the data.
    const int position = CFormStyle::GetItemCustomFieldOffset(id);
    return Text(line.GetCustFieldDataAt(CCustomFieldDefs::GetDictIndex(CustomFieldRow::Item, position)));
}

FieldValue NameCustomField(STYLE_FIELDS id, const MasterType& master, CustomFormType kind)
{
    // The names on purchase orders are vendors, whose custom fields have their own row of
    // definitions. With the wrong row the index would lead to another field's data. The data comes
    // from the transaction's master, not from the name's record.
    const auto row = kind == CustomFormType::PurchaseOrder ? CustomFieldRow::Vendor : CustomFieldRow::Customer;
    return Text(master.GetCustFieldData(CCustomFieldDefs::GetDictIndex(row, CFormStyle::GetNameCustomFieldOffset(id))));
}

} // namespace

// The pass for header and footer: the null line makes the lookup use the form table. The engine's
// untyped pointer must be the edit record, as the cast cannot check it.
int CFormStyle::BuildFieldDataToPrint(PrintData& result, void* userData)
{
    return BuildDataToPrint(result, static_cast<TEditTag*>(userData), nullptr, 0);
}

// Collects the values of one pass, either a line or, when `line` is null, the header and footer.
// The same field list is walked both times; a field of the other pass finds no value in the tables
// for this one.
int CFormStyle::BuildDataToPrint(PrintData& result, TEditTag* edit, const TargType* line, int lineIndex)
{
    // Values from an earlier call do not survive, so a caller that prints several lines must use
    // the result of each before the next call.
    result.clear();
    for (const FormField* field : m_FieldMgr.GetFields()) {
        // One of the two flags is enough: a field that is shown but not printed has its data made
        // too.
        if (!field->UsesData() || !(field->GetIsVisible() || field->GetIsPrinted()))
            continue;
        // A field may have several data entries, such as the placed texts, and each has its own
        // tag. A kind's own version of the function can answer first and fall back on the common
        // one below. The answer is not needed here, since the result's size gives the count.
        for (int entry = 0; entry < field->GetNumberOfDataFields(); ++entry)
            BuildFormDataToPrint(edit, line, field->GetDataTag(entry), result, lineIndex);
    }
    return static_cast<int>(result.size());
}

// Gives the value that is common to all forms, trying the description with serial numbers, then
// the common tables, then the custom fields. It answers false for a null edit record, for a field
// that the template lacks and for one without a value.
bool CFormStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                      int lineIndex)
{
    const STYLE_FIELDS id = FormField::GetIDFromTag(tag);
    if (!edit || !m_FieldMgr.GetFieldByID(id))
        return false;

    // Must come before the tables, which have a getter for the plain description and would answer
    // first.
    if (line && id == DESC && m_appendSNToDesc)
        return AddValue(result, tag, TextValue(DescriptionWithSerialNumbers(*line)));
    // A result that holds false is final: the table knows the field, but its getter made no item.
    // Only a field missing from the table goes on to the custom fields.
    if (const auto added = kCommonValues.Add(*this, *edit, line, tag, result, lineIndex))
        return *added;
    // A limit of zero turns the item's custom fields off for this style. A line never reaches the
    // name's fields below.
    if (line)
        return m_ItemCustomFieldLimit > 0 && IsItemCustomField(id) && AddValue(result, tag, ItemCustomField(id, *line));
    // The kind of form is passed along because it decides between customer and vendor definitions.
    return m_NameCustomFieldLimit > 0 && IsNameCustomField(id) &&
           AddValue(result, tag, NameCustomField(id, *edit->trans.GetMaster(), GetView()));
}
