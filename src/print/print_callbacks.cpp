/*
 * Supplies a template's own steps for registering its form with a print job. The stored print
 * resource is expanded into one pair of records for each entry that prints, the fields are
 * measured for the current page, and the form's descriptor, table area, fonts and field attributes
 * are filled in on top of what PrintGeneric does. The steps share the field manager and the page
 * set-up, so the layout that one of them leaves in the fields is what the next one reads. For
 * predefined templates that layout is temporary, and ProcessForm puts the old one back when it
 * returns.
 */
#include "core/form_style.h"

#include "core/gfx_functions.h"
#include "host/base/log.h"
#include "host/company/preferences.h"
#include "host/company/transaction_record.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFormVersion = 5;

/// Puts back, at the end of a scope, the places, attributes and print orders that a job gave the printed fields.
/// It keeps those of every field that the template has, not only of those that a fresh template of the kind has (it
/// lacks the disclosure fields of a sales receipt, and the registry may not know the kind at all): the job's layout
/// of the others would be stored with the next save.
class [[nodiscard]] LayoutBackup
{
public:
    // Takes copies of the attributes, so later changes to the fields do not reach them. A field
    // with two label entries and one data entry gives three records.
    explicit LayoutBackup(const FormFieldManager& fields)
    {
        for (FormField* field : fields.GetFields()) {
            for (const EntrySide side : kEntrySides) {
                for (int index = 0; index < field->GetNumberOfEntries(side); ++index)
                    m_Entries.push_back({field, side, index, field->GetRes(side, index)});
            }
        }
        for (FormColumnField* column : fields.GetColumns())
            m_PrintOrders.emplace_back(column, column->GetPrintOrder());
    }
    // A copy would put the same layout back a second time, at some later moment.
    LayoutBackup(const LayoutBackup&) = delete;
    LayoutBackup& operator=(const LayoutBackup&) = delete;

    // Writes through the saved field pointers and entry indexes, so the fields must still exist
    // and have their entries when the scope ends.
    ~LayoutBackup()
    {
        for (const Entry& entry : m_Entries)
            entry.field->SetRes(entry.side, entry.attributes, entry.index);
        for (const auto& [column, order] : m_PrintOrders)
            column->SetPrintOrder(order);
    }

private:
    struct Entry
    {
        FormField* field;
        EntrySide side;
        int index;
        CPrintResInfo attributes;
    };

    std::vector<Entry> m_Entries;
    std::vector<std::pair<FormColumnField*, short>> m_PrintOrders;
};

/// The places that a predefined template stores were made for blank letter paper.
bool PredefinedPlacesApply(const CFormStyle& style)
{
    // Other paper rules the stored places out at once. On letter paper they still do not apply if
    // the printer's form has fixed columns or is a letterhead.
    if (style.GetPageInfo()->GetMetrics().paper.size != PaperSize::kLetter)
        return false;
    const FormPrintData printData = GfxGetFormPrintData(style.GetPrinterType(), style.GetPrinterKind());
    return !printData.fixedColumns && !printData.IsLetterhead();
}

// Label and data counts of a field may differ, so an index that is good for one side can lie past
// the end of the other.
bool HasEntry(const FormField& field, EntrySide side, int index)
{
    return field.Uses(side) && index < field.GetNumberOfEntries(side);
}

/// The stored pair, made that of one of the field's entries.
PrintResourcePair PairOfEntry(PrintResourcePair pair, const FormField& field, int index)
{
    // The pair was passed by value, so the stored resource keeps its own tags. For a field with
    // one label and three data entries, index 0 keeps both halves, while indexes 1 and 2 get a
    // hidden label beside their data.
    pair.label.tag = field.GetLabelTag(index);
    pair.data.tag = field.GetDataTag(index);
    if (!HasEntry(field, EntrySide::Label, index))
        pair.label.role = PrintRole::LabelHidden;
    if (!HasEntry(field, EntrySide::Data, index))
        pair.data.dataType = CF_DATA_TYPE::None;
    return pair;
}

} // namespace

const char* CFormStyle::GetReportTypeAndNumber(int& number) const
{
    // A report number that was set for the current job goes before the template's own.
    number = static_cast<int>(m_CurrentReport != StyleReportNumbers::None ? m_CurrentReport : MyFormPrintNumber());
    return "CFormStyle";
}

// Lumastep forms skip all of this and keep the sizes they have. For the others the metrics are
// refreshed first, so that the measuring below works with the current page.
void CFormStyle::ResizeForm(PrintResource& resource, PrintJobNumber)
{
    if (IsLumastepForm())
        return;
    m_PageInfo.RefreshMetrics(m_PrinterType);
    const PR_PAGEMETRIC page = NormalizePageMetric();
    // These calls set class-wide values, shared by all templates, so they are made again for each
    // form that is sized. The value is the right edge: left 8 and width 120 give 128.
    FormBoxField::SetPrintInformation(page.left + page.width);
    FormFooterField::SetPrintInformation(page.left + page.width);

    FixupFooterFieldRows();
    CalcFieldWidths(resource);
    CalcFormHeight(resource);
    CalcFieldPositions(resource);
}

// A record whose field the template does not have is not printed.
bool CFormStyle::IsToPrint(const PrintGenericResType& record)
{
    const FormField* field = m_FieldMgr.GetFieldByID(FormField::GetIDFromTag(record.tag));
    if (!field)
        return false;
    // Again for every record, so that fields switched on since the scheme was chosen print in its colours too.
    ChangeColorScheme(m_ColorScheme);
    return field->GetIsPrinted();
}

Util::TString CFormStyle::GetLabelString(const PrintGenericResType& record, TEditTag* edit)
{
    // One tag carries both the field's id and the index of the entry, so each entry can have its
    // own title.
    const STYLE_FIELDS id = FormField::GetIDFromTag(record.tag);
    const FormField* field = m_FieldMgr.GetFieldByID(id);
    if (!Util::Ops::Verify(field != nullptr, "pField != NULL"))
        return {};

    Util::TString label = field->GetTitle(FormField::GetIndexFromTag(record.tag));
    // The rate comes from the transaction, so without an edit record the title stays plain. If the
    // rate text is "7%", the title "Tax" becomes "Tax 7%".
    if (id == SALESTAX && edit && !RCFCachedValues::UsingExtendedTaxModel())
        label += " " + GetTaxPercentString(edit);
    return label;
}

int CFormStyle::NumberOfFieldsToPrint(const FormField& field)
{
    if (!field.GetIsPrinted())
        return 0;
    // The longer side decides: one label and three data entries need three pairs. A side that the
    // field does not use counts as 0.
    return std::max(field.UsesLabel() ? field.GetNumberOfLabelFields() : 0,
                    field.UsesData() ? field.GetNumberOfDataFields() : 0);
}

std::optional<PrintResource> CFormStyle::ReadPrintResource()
{
    const PrintResource* stored = FindPrintResource(m_PrintResInstance, m_PrintResID);
    if (!stored)
        return std::nullopt;

    // Counts a label record and a data record for each entry, over all fields of the template and
    // without the table area. Fields with three entries and one entry give 2 * 3 + 2 * 1 = 8.
    m_PrintRecordCount = 0;
    for (const FormField* field : m_FieldMgr.GetFields())
        m_PrintRecordCount += 2 * NumberOfFieldsToPrint(*field);

    PrintResource resource;
    for (const PrintResourcePair& pair : *stored) {
        // The table area goes through unchanged. A pair whose field is unknown to the template, or
        // has nothing to print, is dropped.
        if (pair.IsTableArea()) {
            resource.push_back(pair);
        } else if (const FormField* field = m_FieldMgr.GetFieldByID(FormField::GetIDFromTag(pair.data.tag))) {
            const int entries = NumberOfFieldsToPrint(*field);
            for (int index = 0; index < entries; ++index)
                resource.push_back(PairOfEntry(pair, *field, index));
        }
    }
    return resource;
}

std::optional<PrintResource> CFormStyle::ReadPrintResourceForField(STYLE_FIELDS id) const
{
    const PrintResource* stored = FindPrintResource(m_PrintResInstance, m_PrintResID);
    if (!stored)
        return std::nullopt;

    // Both the table area and the field must be found. The field's pair is answered as stored,
    // before the table's, without being expanded by entries or tested for printing.
    const auto table = std::ranges::find_if(*stored, &PrintResourcePair::IsTableArea);
    const auto field = std::ranges::find_if(*stored, [id](const PrintResourcePair& pair) {
        return !pair.IsTableArea() && FormField::GetIDFromTag(pair.data.tag) == id;
    });
    if (table == stored->end() || field == stored->end())
        return std::nullopt;
    return PrintResource{*field, *table};
}

bool CFormStyle::RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit)
{
    return PrintGeneric::RegisterForm(job, error, edit);
}

bool CFormStyle::RegisterFormForPrinter(PrintJobNumber job)
{
    const Util::TString name = m_GetStyleName();
    PR_REG_ERR_TYPE error = PR_REG_ERR_TYPE::None;
    // The template must be read before its form can be registered, and the chain stops at the
    // first failure. The reason in error stays here; the caller learns just success or failure.
    return !name.empty() && m_Read(name, true, true) && RegisterForm(job, error, nullptr);
}

void CFormStyle::InitializeDescriptor(CUSTOM_FORM& form)
{
    // The base class goes first, so that the values below replace its own.
    PrintGeneric::InitializeDescriptor(form);
    form.version = kFormVersion;
    form.templateApplied = true;
    form.placedByUser = m_HasBeenToLayoutEditor && !IsPredefined();
    form.omitPageNumbers = !m_PageInfo.GetPrintPageNumbers();
    // In a batch the printer carries the first template's paper, which need not be this one's.
    if (m_PageInfo.GetUseSpecifiedPrinterSettings())
        form.paper = m_PageInfo.GetMetrics().extent;
}

// Fields outside the footer keep their pages. Footer text and dates print on all pages, images,
// labels and art follow the template's setting, and other types print on the last page only.
void CFormStyle::CustomizeFieldFormat(CF_FIELD& field)
{
    if (!IsFooterField(TagToFieldID(field.tag)))
        return;

    bool lastPageOnly = true;
    switch (field.dataType) {
    case CF_DATA_TYPE::Text:
    case CF_DATA_TYPE::Date:
        lastPageOnly = false;
        break;
    case CF_DATA_TYPE::Image:
    case CF_DATA_TYPE::Label:
    case CF_DATA_TYPE::Art:
        lastPageOnly = m_PageInfo.GetShowTotalOnLastPageOnly();
        break;
    default:
        break;
    }
    field.pages = SetPagesToAllPagesOrLastPageOnly(field.pages, lastPageOnly);
}

void CFormStyle::BuildTableRegInfo(CUSTOM_FORM& form, const PrintResource& resource, TEditTag* edit)
{
    const PR_PAGEMETRIC page = NormalizePageMetric();
    // Must come before the rectangle is set below, which replaces the one from the base class.
    PrintGeneric::BuildTableRegInfo(form, resource, edit);

    const int footerHeight = FormFooterField::CombinedFooterHeight(FormFooterField::kRowCount);
    form.table.x = page.left * kUnitsPerSixteenth;
    form.table.y = (page.top + m_TableTopHeight) * kUnitsPerSixteenth;
    form.table.width = page.width * kUnitsPerSixteenth;
    // What is left of the page between the part above the table and the full set of footer rows.
    // Height 160, top part 40 and footer 24 leave 96 sixteenths.
    form.table.height = (page.height - m_TableTopHeight - footerHeight) * kUnitsPerSixteenth;
}

void CFormStyle::ProcessForm(CUSTOM_FORM& form, const PrintResource& resource, PrintJobNumber job)
{
    // Tells whether the stored places are used as they are. A predefined template needs both a
    // visit to the layout editor and a page that its places fit.
    bool placed = m_HasBeenToLayoutEditor;
    // Declared at function level so that it lives past SaveCFFAttributes; put back earlier, the
    // old layout would go into the form instead of the job's.
    std::optional<LayoutBackup> backup;
    if (IsPredefined()) {
        placed = placed && PredefinedPlacesApply(*this);
        if (!placed)
            backup.emplace(m_FieldMgr);
    }
    placed = placed || IsLumastepForm();

    PrintGeneric::ProcessForm(form, resource, job);
    if (!placed)
        AdjustColumnPositions(form);

    // False for a preview and for a PDF.
    const bool overwrite = !m_TemplatePrinting && m_PrintOutput != PrintOutputType::PDF;
    m_FieldMgr.LoadCFFAttributes(form, placed ? SkipFieldsType::Locked : SkipFieldsType::None, overwrite);
    if (m_PageInfo.GetPrintTrailingZeros())
        TurnOnDecimalAlign();
    if (placed || m_MTLPrintMode)
        form.table.frame = FieldBorder::kNone;

    // The fields must have their printer font indexes before their attributes are saved into the
    // form.
    SetFontPrinterIndexes(job);
    m_FieldMgr.SaveCFFAttributes(form);
    form.templateApplied = true;
}

void CFormStyle::SetFontPrinterIndexes(PrintJobNumber job)
{
    // Registration belongs to one job, and the fields can take their indexes only once it is done,
    // so both steps are repeated for each job.
    m_FontMgr.RegisterAllFonts(job);
    for (FormField* field : m_FieldMgr.GetFields())
        field->SetFontPrinterIndexes();
}
