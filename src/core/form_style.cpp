/*
 * Builds, copies, resets and names a form template, and switches its stamps. Construction sets
 * only the list element, name and print identifiers, so the fields wait for a later read or reset.
 * Assignment starts from the same reset that restores the defaults, then lays the source's parts
 * over it. The stamp methods look their fields up by identifier each time and accept a template
 * that lacks them.
 */
#include "core/form_style.h"

#include "core/usage_events.h"
#include "host/base/log.h"
#include "host/base/memory.h"
#include "host/base/resources.h"

namespace {

constexpr int kSalesPrintResource = 13200;
constexpr std::int16_t kInvoiceSubDocType = 4;
constexpr VTPrinterType kInvoicePrinterType = 2;
constexpr int kDefaultNameList = 9850;

constexpr STYLE_FIELDS kStatusStamps[] = {PENDINGART, PAIDART, REFUNDEDART};

} // namespace

// A null record gives kNewRecord. Of the caller's feature bits only kInternalFeature survives the
// mask; kTemplateFeature is always added.
CFormStyle::CFormStyle(CCustomStyle* record, FeatureType feature)
    : m_CustomStyle(record ? record->GetRecNum() : kNewRecord, (feature & kInternalFeature) | kTemplateFeature)
{
    if (m_CustomStyle.IsValid())
        m_StyleName = m_CustomStyle.GetName();

    m_PrintResInstance = GetTxnFormInstance();
    m_PrintResID = kSalesPrintResource;
    m_DocType = DOC_TYPE::Sales;
    m_SubDocType = kInvoiceSubDocType;
    m_PrinterType = kInvoicePrinterType;
}

CFormStyle::~CFormStyle() = default;

void* CFormStyle::operator new(std::size_t size)
{
    void* block = Util::GetMemoryManager().Allocate(size);
    if (!block)
        MemFailAbort();
    return block;
}

void CFormStyle::operator delete(void* block)
{
    Util::GetMemoryManager().Free(block);
}

CFormStyle& CFormStyle::operator=(const CFormStyle& source)
{
    if (this == &source)
        return *this;

    // Has to come before the copying, because the reset clears m_HasBeenToLayoutEditor and empties
    // the font table.
    m_GetDefaults(StyleGetDefaultOption::ForAssignment);
    m_HasBeenToLayoutEditor = source.m_HasBeenToLayoutEditor;
    m_StyleName = source.m_StyleName;
    m_FieldMgr = source.m_FieldMgr;
    m_PageInfo = source.m_PageInfo;
    m_FontMgr = source.m_FontMgr;
    SyncUpFontUseCounts();

    m_CollapseOrders(m_hStyleFields);
    // Another kind of form has other columns, which have to share the room of the table anew.
    if (m_HasBeenToLayoutEditor && m_View != source.m_View)
        FixupColumnPositions(m_hStyleFields, nullptr);
    return *this;
}

// The option is ignored here, so each value gives the same full reset.
void CFormStyle::m_GetDefaults(StyleGetDefaultOption)
{
    // Without this, a ReadRecord soon afterwards could skip reading and leave the defaults in
    // place.
    ForgetLastRead();
    m_FieldMgr.ResetDefaults();
    m_SetOrderAndWidthDefaults();
    m_PageInfo.SetWhichPrinter(GetPrinterKind());
    m_PageInfo.SetDefaults(m_PrinterType, true);
    RemoveAllFonts();
    m_HasBeenToLayoutEditor = false;
    m_UseStockFonts = true;
}

Util::TString CFormStyle::m_GetStyleName() const
{
    return m_StyleName.empty() ? HostString(kDefaultNameList, m_DefaultNameIndex) : m_StyleName;
}

void CFormStyle::m_SetStyleName(std::string_view name)
{
    // The limit counts bytes, not characters.
    m_StyleName = Util::TString(Util::CutToBytes(name, kMaxStyleNameLength));
}

// The statement and payment kinds number their fields in their own way, so their title has another identifier.
Util::TString CFormStyle::m_GetTitle() const
{
    const FormField* field = m_FieldMgr.GetFieldByID(GetTitleFieldID());
    return Util::Ops::Verify(field != nullptr, "pField != NULL") ? field->GetTitle(0) : Util::TString();
}

// `record` must not be null: it is changed in place and returned by reference.
CCustomStyle& CFormStyle::m_GetCustomStyle(CCustomStyle* record) const
{
    record->StringToItem(m_GetStyleName());
    return *record;
}

void CFormStyle::GetStyleData(StyleEditTag& edit)
{
    // Assigning the whole record overwrites tabID, so the caller's value is kept aside and put
    // back.
    const std::int16_t tabID = edit.tabID;
    edit = m_hStyleFields;
    edit.tabID = tabID;
    edit.style = this;
    edit.SetName(m_StyleName);
}

bool CFormStyle::FormIsNew(const StyleEditTag& edit)
{
    return !CCustomStyle::Named(edit.Name()).IsValid();
}

bool CFormStyle::GetPrintStatusStamp() const
{
    // A missing stamp counts as printed. With no PENDINGART, PAIDART on and REFUNDEDART off, the
    // answer is false; with none of the three it is true.
    return std::ranges::all_of(kStatusStamps,
                               [this](STYLE_FIELDS id) { return !m_FieldMgr.GetFieldByID(id) || IsFieldPrinted(id); });
}

Result CFormStyle::SetPrintStatusStamp(bool print, CBFunctor0)
{
    for (const STYLE_FIELDS id : kStatusStamps) {
        FormField* stamp = m_FieldMgr.GetFieldByID(id);
        // The first failure ends the loop, and stamps already switched keep their new setting.
        if (const Result result = stamp ? stamp->SetIsPrinted(print) : kOk; Failed(result))
            return result;
    }
    return kOk;
}

bool CFormStyle::GetPastDueStamp() const
{
    // Unlike the status stamps, a missing field answers false here.
    return IsFieldPrinted(PASTDUE);
}

Result CFormStyle::SetPastDueStamp(bool print, CBFunctor0)
{
    FormField* stamp = m_FieldMgr.GetFieldByID(PASTDUE);
    // A template without the stamp reports success but sends no usage event.
    if (!stamp)
        return kOk;
    if (const Result result = stamp->SetIsPrinted(print); Failed(result)) {
        Log(LogLevel::Failure, "PastDueStamp: Unable to modify template  level settings.");
        return result;
    }
    SendUsageText(UsageEvent::kPastDueStamp,
                  print ? "TemplateLevelSettingsTurnedOn" : "TemplateLevelSettingsTurnedOff");
    return kOk;
}
