// What a build assembly prints: the assembly, which is target 0, and its components.
#include "forms/orders/build_fields.h"
#include "forms/orders/build_style.h"
#include "forms/sales/sales_values.h"
#include "host/base/log.h"

namespace {

using Form = const FormSource&;
using Line = const LineSource&;

// These limits count bytes, not characters, since they end up in Util::CutToBytes. Text with
// multibyte characters therefore holds fewer characters than the number suggests.
constexpr std::size_t kMaxTextLength = 101;
constexpr std::size_t kMaxMemoLength = 102;
constexpr std::size_t kMaxItemTypeLength = 50;

Util::TString Cut(std::string_view text, std::size_t maxLength = kMaxTextLength)
{
    return Util::TString(Util::CutToBytes(text, maxLength));
}

FieldValue Text(std::string_view text, std::size_t maxLength = kMaxTextLength)
{
    return TextValue(Cut(text, maxLength));
}

/// Joined as the host joins texts, so that an empty line takes no line of its own.
FieldValue TwoLines(const Util::TString& first, const Util::TString& second)
{
    return TextValue(CatStrings(std::array{first, second}, '\n'));
}

FieldValue ItemName(Form s)
{
    const CItem assembly = s.Header().GetItem();
    return TwoLines(assembly.GetName(), assembly.GetDescription());
}

// The limit applies to the bin's line with its label included, so a long label leaves less room
// for the bin's name. With the label "Bin", site "Main" and bin "A1" give "Main" on the first line
// and "Bin: A1" on the second.
FieldValue SiteWithBin(const TargType& assembly)
{
    const Util::TString bin = LoadFieldTitle(FieldTitle::Bin) + ": " + assembly.GetRSB().GetName();
    return TwoLines(assembly.GetInventorySite().GetName(), Cut(bin));
}

// Goes from id to position, then from position to dictionary index, and only then to the data. The
// position alone would not do, because the assembly's data is read by dictionary index.
FieldValue CustomBox(STYLE_FIELDS id, const TargType& assembly)
{
    const int position = CFormStyle::GetNameCustomFieldOffset(id);
    return Text(assembly.GetCustFieldDataAt(CCustomFieldDefs::GetDictIndex(CustomFieldRow::Item, position)));
}

// A line that needs 12 for a build of 4 prints 3. The result is blank when nothing is built, which
// also keeps the division away from zero, or when the line has no quantity set.
FieldValue QuantityPerAssembly(Line s)
{
    const BalType built = s.edit.trans.GetTarget(0)->GetQuantity();
    const BalType needed = s.line.GetQuantity();
    const bool known = !built.IsZero() && !needed.IsUnset();
    return SalesValue::ReadableQuantity(known ? BalDivide(needed, built) : BalType::BlankQuantity(), s.line);
}

// The type is asked only of a valid item; a line without one prints empty text.
FieldValue ItemType(Line s)
{
    const CItem item = s.line.GetItem();
    return Text(item.IsValid() ? item.GetTypeText() : "", kMaxItemTypeLength);
}

// clang-format off
constexpr KindValues kBuildValues{
    .form = {
        {INVNUM,       [](Form s) { return Text(s.Header().GetDocument()); }},
        {BILLTO,       ItemName},
        {SHIPTO,       [](Form s) { return Text(s.Header().GetStrMemo()); }},
        {SIGNATURE,    [](Form) { return Text(FormBuildSignatureField::kLine); }},
        {BUILDQTY,     [](Form s) -> FieldValue { return LineValue(s.Header().GetQuantity(), s.Header()); }},
        {MEMO,         [](Form s) { return Text(s.Header().GetStrMemo(), kMaxMemoLength); }},
        {ASSEMBLYSITE, [](Form s) -> FieldValue { return TextValue(s.Header().GetInventorySite().GetName()); }},
        {ASSEMBLYRSB,  [](Form s) -> FieldValue { return TextValue(s.Header().GetRSB().GetName()); }},
        {ASSEMBLYSERIALLOTNUMBER, [](Form s) { return Text(s.Header().GetSerialNumber()); }},
    },
    .lines = {
        {QTY,          SalesValue::Quantity},
        {PERITEMQTY,   QuantityPerAssembly},
        {ITEMTYPE,     ItemType},
    }};
// clang-format on

} // namespace

// Answers one tag at a time. A null `line` means the header is being printed, so the two special
// cases apply to the header alone; the rest goes to kBuildValues, which can fall back on the
// common values.
bool BuildStyle::BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                      int lineIndex)
{
    if (!edit)
        return false;
    const STYLE_FIELDS id = FormField::GetIDFromTag(tag);
    const TargType& assembly = *edit->trans.GetTarget(0);
    // Has to come before the table lookup, since the table's own ASSEMBLYSITE entry gives the site
    // without its bin.
    if (!line && id == ASSEMBLYSITE && m_appendAssemblyRSBToSite)
        return AddValue(result, tag, SiteWithBin(assembly));
    if (!line && IsNameCustomField(id))
        return AddValue(result, tag, CustomBox(id, assembly));
    return kBuildValues.AddOrCommon(*this, edit, line, tag, result, lineIndex);
}

void BuildStyle::HideAppendedFields()
{
    // A second call without ShowAppendedFields in between stops here, so the flag still tells the
    // truth about what was hidden.
    if (!Util::Ops::Verify(!m_appendAssemblyRSBToSite, "!m_appendAssemblyRSBToSite"))
        return;
    // Worked out before the bin is hidden, because it asks whether the bin is printed.
    // BuildFormDataToPrint reads the flag later to put the bin under the site.
    m_appendAssemblyRSBToSite = BuildField::HasBins() && IsFieldPrinted(ASSEMBLYRSB) && IsFieldPrinted(ASSEMBLYSITE);
    if (m_appendAssemblyRSBToSite)
        HideFieldOnPrint(m_FieldMgr, ASSEMBLYRSB);
    CFormStyle::HideAppendedFields();
}

// Undoes HideAppendedFields. The flag is tested before it is cleared, so the bin comes back only
// if it was hidden there; a bin that the user had turned off stays off.
void BuildStyle::ShowAppendedFields()
{
    if (m_appendAssemblyRSBToSite)
        ShowFieldOnPrint(m_FieldMgr, ASSEMBLYRSB);
    m_appendAssemblyRSBToSite = false;
    CFormStyle::ShowAppendedFields();
}
