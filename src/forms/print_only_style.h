#pragma once

#include "core/form_style.h"
#include "print/field_values.h"

#include <cstddef>

/// Receipts and bill payment stubs copy the company's e-mail, web site, phone and fax through a buffer of their own.
inline constexpr std::size_t kContactBufferLength = 1499;

/// The constants that set apart one kind of form that is never on screen.
struct PrintOnlyKind
{
    CustomFormType view{};
    /// Entries of the application's lists of form names, default template names and print titles.
    int setupTitleIndex = 0;
    int defaultNameIndex = 0;
    int titleID = 0;
    /// One of this module's print resources.
    int printResource = 0;
    CFormStyle::StyleReportNumbers reportNumber = CFormStyle::StyleReportNumbers::None;
    DOC_TYPE docType = DOC_TYPE::None;
    std::int16_t subDocType = 0;
    VTPrinterType printerType = 0;
    PRINTER_KIND printerKind = PRINTER_KIND::None;
    bool shadingPossible = false;
    /// The kind gives the field identifiers meanings of its own.
    LetterheadFields letterhead{};
    STYLE_FIELDS textField = NIL;
    STYLE_FIELDS imageField = NIL;
    /// The most characters that the company's e-mail, web site, phone and fax print with.
    std::size_t contactLength = kContactBufferLength;
    /// False when the basic window does not lead on to the additional one.
    bool additionalCustomization = true;
    /// Whether the table keeps its size when a column is switched off on the Columns page.
    bool columnClickKeepsPositions = false;
};

/// What statements, payment receipts and bill payment stubs share. They have no form on screen and no custom fields,
/// and the user data of their print jobs is a print information of the kind's own, not an edit record.
class PrintOnlyStyle : public CFormStyle
{
public:
    /// The identifier of the form's title in all these kinds.
    static constexpr STYLE_FIELDS kTitleField{0};

    bool GetShadingPossible() const override { return m_Kind->shadingPossible; }
    StyleReportNumbers MyFormPrintNumber() const override { return m_Kind->reportNumber; }
    PRINTER_KIND GetPrinterKind() const override { return m_Kind->printerKind; }
    int m_GetTitleID() const override { return m_Kind->titleID; }
    DOC_TYPE m_GetDocType() const override { return m_DocType; }
    STYLE_FIELDS GetLogoFieldID() const override { return m_Kind->letterhead.logo; }
    STYLE_FIELDS GetTitleFieldID() const override { return kTitleField; }
    STYLE_FIELDS GetImageFieldID() const override { return m_Kind->imageField; }
    STYLE_FIELDS GetTextFieldID() const override { return m_Kind->textField; }
    STYLE_FIELDS GetCompanyNameFieldID() const override { return m_Kind->letterhead.name; }
    STYLE_FIELDS GetCompanyAddressFieldID() const override { return m_Kind->letterhead.address; }
    const LetterheadFields& GetLetterheadFields() const { return m_Kind->letterhead; }

    /// Builds the values with the edit record of the print information that `userData` is.
    int BuildFieldDataToPrint(PrintData& result, void* userData) override;
    /// Unlike the other kinds, these print name, address and logo on letterhead paper too.
    void UseGFXData() override;

    short m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle* record,
                               std::string_view entryName) override;
    bool m_SetupCompanyOffsets(SubFormTag* page) override;
    void m_SetupButtonClick(FormMgrTag* page, short id) override;
    Result m_SetupBoxesTab(FormMgrTag* page) override;
    Result m_SetupColumnsTab(FormMgrTag* page) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;

    FontIndex SetupFontTitle(SETUPFONT_TYPE type) override;
    FontIndex SetupFontCompanyName(SETUPFONT_TYPE type) override;
    FontIndex SetupFontCompanyAddress(SETUPFONT_TYPE type) override;
    /// There is no total label: nothing changes, and the answer is the first font.
    FontIndex SetupFontTotal(SETUPFONT_TYPE) override { return kFirstFont; }

    /// Always null: there is no form to show.
    virtual FormWinTag* m_Show(TEditTag*, std::uint32_t /*flags*/) { return nullptr; }
    /// Sets the font of the company ID, which here is that of the address.
    virtual FontIndex SetupFontCompanyId(SETUPFONT_TYPE type) { return SetupFontCompanyAddress(type); }

protected:
    /// `kind` is a constant that outlives the template. The derived constructor adds the fields.
    PrintOnlyStyle(const PrintOnlyKind& kind, CCustomStyle* record, FeatureType feature);

    /// The edit record in a print information of the kind, which is not null; null when it holds none.
    virtual TEditTag* GetEditRecord(void* printInfo) const = 0;

    /// The document information of the kind's print jobs.
    DOC_INFO SetupDocInfo() const;
    /// Prints the job's form once, with the template's shading; false, printing nothing, unless the job is running.
    bool PrintOneForm(void* printInfo, PrintJobNumber job);
    /// The value of the title, the logo, a detail of the company, or a text or picture that the user placed; nothing
    /// for any other field.
    FieldValue GetLetterheadValue(PrintTag tag) const;

    /// Binds a page of rows with Print box and title, or with an order between them; null when that is refused.
    FormMgrTag* BindPrintedFields(SubFormTag* page, TabList list, std::span<const STYLE_FIELDS> ids) const;
    bool BindPrintedColumns(SubFormTag* page, std::span<const STYLE_FIELDS> ids);

private:
    void OnColumnBoxClick(FormMgrTag* page, short id);

    const PrintOnlyKind* m_Kind;
};
