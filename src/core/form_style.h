#pragma once

#include "core/fields/form_field_manager.h"
#include "core/font_manager.h"
#include "core/page_info.h"
#include "core/style_edit_record.h"
#include "core/style_types.h"
#include "host/base/files.h"
#include "host/company/custom_fields.h"
#include "host/company/custom_style.h"
#include "host/printing/print_generic.h"
#include "host/windows/binder.h"
#include "host/windows/form_events.h"

#include <map>
#include <optional>

class CTransaction;
class CTransactionMessage;
class GDrawDevice;
class TargType;
class TransTag;
struct FormPrintData;
struct FOTxlTag;

/// One form template: its fields, fonts and page set-up, and the element of the template list that stores them.
///
/// Every kind of form derives from it, here and in other libraries, so the order of the virtual operations is an
/// interface: new ones go at the end. Each member is defined in the folder of the job that it does.
class CFormStyle : public PrintGeneric
{
public:
    /// The numbers under which the host keeps the print settings of each form.
    enum class StyleReportNumbers : std::int32_t {
        None = 0,
        Invoice = 1,
        CashSale = 6,
        SalesOrder = 10,
        PurchaseOrder = 12,
        BuildAssembly = 14,
        PaymentReceipt = 16,
        BillPayment = 17
    };
    enum class PrintOutputType { Paper = 0, PDF = 1 };
    /// Interactive lets the user choose a font; Quiet only makes sure that there is one.
    enum class SETUPFONT_TYPE { Interactive = 0, Quiet = 1 };
    using SETUPFONT_WHICH = EntrySide;

    class PrintBatchBase;
    class CPrintBatches;

    /// A template without fields for the list element, which may be null. It is filled by m_Read.
    explicit CFormStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);
    CFormStyle(const CFormStyle&) = delete;
    /// Takes over the name, fields, fonts and page set-up; the list element stays this template's own.
    CFormStyle& operator=(const CFormStyle& source);

    /// Template objects live in the host's memory.
    static void* operator new(std::size_t size);
    static void operator delete(void* block);

    // ---- The virtual operations, in their fixed order ----

    ~CFormStyle() override;

    // The print engine's callbacks; PrintGeneric says what each is for.
    const char* GetReportTypeAndNumber(int& number) const override;
    void ResizeForm(PrintResource& resource, PrintJobNumber job) override;
    int BuildFieldDataToPrint(PrintData& result, void* userData) override;
    bool PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job) override;
    bool IsToPrint(const PrintGenericResType& record) override;
    Util::TString GetLabelString(const PrintGenericResType& record, TEditTag* edit) override;
    std::optional<PrintResource> ReadPrintResource() override;
    bool RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit) override;
    void InitializeDescriptor(CUSTOM_FORM& form) override;
    void CustomizeFieldFormat(CF_FIELD& field) override;
    void BuildTableRegInfo(CUSTOM_FORM& form, const PrintResource& resource, TEditTag* edit) override;
    void ProcessForm(CUSTOM_FORM& form, const PrintResource& resource, PrintJobNumber job) override;

    /// The kind's own report number.
    virtual StyleReportNumbers MyFormPrintNumber() const { return StyleReportNumbers::None; }

    /// Run the basic and the additional customization window, and answer the id that closed it. `window` is the
    /// transaction form being customized, or null; `entryName` says where customization was entered.
    virtual short m_BasicCustomization(HWND parent, FormWinTag* window, CCustomStyle* record,
                                       std::string_view entryName);
    virtual short m_AdvancedCustomization(HWND parent, FormWinTag* window, std::string_view entryName);
    /// Answer the events of those two windows.
    virtual long long m_BasicCustomizationProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                               long long value1, long long value2);
    virtual long long m_AdvancedCustomizationProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                                  long long value1, long long value2);
    /// Runs the setup window; true when it was accepted with changes.
    virtual bool m_Setup(HWND parent);
    /// Answer the events of the setup window, of a tab page and of the transaction form.
    virtual long long m_SetupProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                  long long value2);
    virtual long long m_SetupSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id,
                                         long long value1, long long value2);
    virtual long long m_StyleInvoiceProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id,
                                         long long value1, long long value2);

    /// The title that the form prints.
    virtual Util::TString m_GetTitle() const;
    /// Whom the form is addressed to: 0 a customer, 1 a vendor, 255 nobody.
    virtual short m_GetNameTypeUsed() const { return 0; }

    /// Whether the stored template shows or prints a custom field of the name list or the item list.
    virtual bool m_CustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow dictKind);
    /// Gives a custom field its new label in the stored template; true when that was written. An empty `styleName`,
    /// here and below, stands for the template's own.
    virtual bool m_CustomFieldChangeLabel(EdListTag* list, int dictIndex, CustomFieldRow dictKind,
                                          std::string_view styleName, std::string_view newLabel);
    /// Moves the stored template's settings along with the definitions of a row, which stood as `prevInUse` says.
    virtual void FixCustomFieldsOnForm(EdListTag* list, const CustomFieldTable& prevInUse, std::string_view styleName,
                                       CustomFieldRow row);

    /// Each of these reads the stored template, shows or hides the fields of a company feature, and writes it back.
    virtual void m_TurnOnInventorySite(bool write);
    virtual void m_TurnOffInventorySite(StyleFormSaveType save);
    virtual void m_TurnOnRSB(bool write);
    virtual void m_TurnOffRSB(StyleFormSaveType save);
    virtual void m_TurnOnPickedStatusandPickedQuantity(bool write);
    virtual void m_TurnOffPickedStatus(StyleFormSaveType save);
    virtual void m_TurnOffPickedQuantity(StyleFormSaveType save);
    /// Renames the fields that still call a bin a location.
    virtual void m_ChangeLocationToBin();
    /// Stores the product invoice for advanced inventory, and makes it the default.
    virtual void m_CreateAdvancedInventoryProductInvoice();
    virtual void m_TurnOnSerialLotNumber();
    virtual void m_TurnOffSerialLotNumber(StyleFormSaveType save, bool adjust);
    virtual void m_TurnOffSalesTax();
    virtual void m_TurnOnSalesTax();
    /// Shows or hides the unit-of-measure column: in the stored template, or without `store` in this object alone.
    virtual void SetUnitsVisible(bool on, bool store);
    /// The order that puts the unit-of-measure column beside the given one.
    virtual short GetUnitMeasureColumnOrder(STYLE_FIELDS anchorId) const;
    /// Has the stored template print the online payment link, or not.
    virtual void UpdateOplFooter(bool print);

    /// Print or preview the transaction of a form window, or else `edit`, or else a blank one; true when it printed.
    /// With DoRegisterFlagTag::IntoDevice the first page is drawn into `area` of `dc`.
    virtual bool PrintForm(FormWinTag* window, bool preview);
    virtual bool PrintForm(FormWinTag* window, TEditTag* edit, bool preview, DoRegisterFlagTag mode, HDC dc,
                           const RECT& area);
    virtual bool PrintForm(FormWinTag* window, TEditTag* edit, bool preview);
    /// Reads the template and registers its form with a job.
    virtual bool RegisterFormForPrinter(PrintJobNumber job);

    /// Bind the controls of one tab page each; false leaves the page blank.
    virtual bool m_SetupAdvHeaderOffsets(SubFormTag* page);
    virtual bool m_SetupAdvBodyOffsets(SubFormTag*) { return false; }
    virtual bool m_SetupAdvFooterOffsets(SubFormTag* page);
    virtual bool m_SetupAdvPrintOffsets(SubFormTag* page);
    virtual bool m_SetupFormatOffsets(SubFormTag* page);
    virtual bool m_SetupHeaderOffsets(SubFormTag* page);
    virtual bool m_SetupColumnsOffsets(SubFormTag* page);
    virtual bool m_SetupColumns2Offsets(SubFormTag* page);
    virtual bool m_SetupBoxesOffsets(SubFormTag* page);
    virtual bool m_SetupOthersOffsets(SubFormTag* page);
    virtual bool m_SetupCompanyOffsets(SubFormTag* page);
    virtual bool m_SetupPrintSetupOffsets(SubFormTag* page);

    /// The template's name, or its kind's default name while it has none.
    virtual Util::TString m_GetStyleName() const;
    /// Takes as much of the name as fits.
    virtual void m_SetStyleName(std::string_view name);
    /// Whether the user has placed the fields, so that columns keep their positions.
    virtual bool GetHasBeenToLayoutEditor() const { return m_HasBeenToLayoutEditor; }
    virtual void SetHasBeenToLayoutEditor(bool edited) { m_HasBeenToLayoutEditor = edited; }
    /// Whether default fonts are the stock ones rather than the printer set-up's.
    virtual bool GetUseStockFonts() const { return m_UseStockFonts; }
    /// Makes a file of the pictures folder the logo and sizes the field to it; false, and no logo, when it cannot.
    virtual bool AddLogo(const Util::TString& fileName, FormLogoField& logo, bool showMessages);

    /// Reads the template of this object's list element; `name` chooses another when the object has none or `create`
    /// is set. When there is no such template, `create` fills the object with its kind's defaults.
    virtual bool m_Read(std::string_view name, bool create, bool stockFonts);
    /// Stores the template under `name`, or its present name for an empty one, whole or not at all, and releases its
    /// write lock. With `overwrite` it replaces the template of that name; otherwise its own element takes the name.
    virtual bool m_Write(std::string_view name, bool overwrite);
    virtual bool m_Write(std::string_view name) { return m_Write(name, false); }
    /// Reads the template's record, unless it did so a moment ago. `quiet`: no warning about unknown fields.
    virtual bool ReadRecord(bool quiet);
    /// Writes the template's record and answers its number; kNoRecord on failure.
    virtual RecNum WriteRecord();
    /// Reads the last part of a record, bringing the template up from the record's version.
    virtual bool ReadStyleInfo(UTagBufReader& reader, const UTag& tag);
    /// The update of records of version 0.
    virtual void MarrowbyUpdate(UTagBufReader&, const UTag&) {}
    /// Writes the last part of a record.
    virtual bool WriteStyleInfo(UTagBufWriter& writer);
    /// Reads a template file under a name that is still free; a `pictureMode` above 0 restores its pictures.
    virtual bool Import(const GlueFSSpecTag& file, int pictureMode);
    /// Writes the template and its pictures to a template file.
    virtual bool Export(const GlueFSSpecTag& file);
    /// Deletes the logo's file from the company's graphics folder.
    virtual void RemoveGraphicFiles();
    /// The updates of records up to versions 1, 3, 4, 5, 6, 7 and 8, each named after the release that brought it.
    virtual void CastrelStyleUpdate(UTagBufReader&, const UTag&) {}
    virtual void PelornStyleUpdate(UTagBufReader& reader, const UTag& tag);
    virtual void MordaneStyleUpdate(UTagBufReader& reader, const UTag& tag);
    virtual void TivaneStyleUpdate(UTagBufReader& reader, const UTag& tag);
    virtual void TivaneMRStyleUpdate(UTagBufReader& reader, const UTag& tag);
    virtual void PriorQtyFieldUpdate(UTagBufReader& reader, const UTag& tag);
    virtual void VarnickStyleUpdate(UTagBufReader& reader, const UTag& tag);

    /// The family of printer settings that the kind prints with.
    virtual PRINTER_KIND GetPrinterKind() const { return PRINTER_KIND::Sales; }
    /// How a job of one form, or of many, ends.
    virtual GFX_JOBEND_DIALOG_TYPE GetJobEndDialogType(bool /*singleForm*/) const
    {
        return GFX_JOBEND_DIALOG_TYPE::None;
    }
    /// Takes from the printer set-up whether name and address print, and the logo.
    virtual void UseGFXData();
    /// Whether a row of custom fields had no definitions.
    virtual bool IsPrevInUseTableEmpty(const CustomFieldTable& table, CustomFieldRow row) const;
    /// The number of the kind's job title among the application's print titles.
    virtual int m_GetTitleID() const = 0;
    /// What the kind's print jobs print.
    virtual DOC_TYPE m_GetDocType() const = 0;

    /// Sets the setup window up when it is created.
    virtual Result m_SetupCreate(FormWinTag* window);
    /// Fills a customization window's edit record and enables what applies.
    virtual Result m_getData(FormWinTag* window);
    /// A button or check box of a tab page was clicked.
    virtual void m_SetupButtonClick(FormMgrTag* page, short id);
    /// Draws a pane of a tab page.
    virtual void m_SetupEnhanceBkgnd(FormMgrTag* page, short id, GDrawDevice* device);
    /// Draws the form into the window's preview area, or without `draw` opens the print preview.
    virtual Result m_GeneratePreview(FormWinTag* window, bool draw, const PaintInfo* paint);
    /// A control of one of the tab pages has a new value.
    virtual void SetupFormatFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id);
    virtual void SetupCompanyFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id);
    virtual void SetupHeaderFieldDataChanged(FormMgrTag*, FormObjTag*, short) {}
    virtual void SetupBoxesFieldDataChanged(FormMgrTag*, FormObjTag*, short) {}
    virtual void SetupColumnsFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id);
    virtual void SetupOthersFieldDataChanged(FormMgrTag*, FormObjTag*, short) {}
    virtual void SetupPrintSetupFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id);
    /// Whether the window's settings may be saved; tells the user why not.
    virtual bool m_SetupValidate(FormWinTag* window, FormMgrTag* page, bool checkColumns);
    /// Whether a column's settings are acceptable.
    virtual bool SetupColumnValidate(FormMgrTag* page, FormColumnField& column);
    /// The first column in use that shares its order with another, or null.
    virtual FormColumnField* m_FindDuplicateOrders(StyleEditTag& edit);
    /// Whether `b` is another column in use with the order of `a`.
    virtual bool CompareColumns(const FormColumnField& a, const FormColumnField& b) const;
    /// Moves other columns out of the order that `changed` was given.
    virtual void RearrangeColumnOrders(StyleEditTag& edit, const FormColumnField& changed);
    /// Locks the template and the list for saving; answers FormEvent::LockForSave, so 0 when both are locked.
    virtual long long m_OnFormLock(FormWinTag* window);
    /// The user asked for another logo, or ticked or cleared "Use logo".
    virtual void m_FormClickSpecifyLogo(FormWinTag* window, short id, StyleEditTag& edit);
    virtual void m_FormClickLogoCheckBox(FormWinTag* window, short id, StyleEditTag& edit);
    /// Numbers the columns in use from 1 without gaps, the anchor column last.
    virtual void m_CollapseOrders(StyleEditTag& edit);
    /// The Default button.
    virtual Result m_SetupDefault(FormWinTag* window, FormMgrTag* page);
    /// Takes the window's edit record back and writes the template; true when it was written.
    virtual bool m_SetupSave(FormWinTag* window);
    /// Bring a page that was just bound into line with the company's preferences and the template's fields.
    virtual Result m_SetupBoxesTab(FormMgrTag* page);
    virtual Result m_SetupColumnsTab(FormMgrTag* page);
    virtual Result m_SetupColumns2Tab(FormMgrTag* page);
    virtual Result m_SetupOthersTab(FormMgrTag* page);
    virtual Result m_SetupFormatTab(FormMgrTag* page);
    virtual Result m_SetupHeaderTab(FormMgrTag* page);
    virtual Result m_SetupCompanyTab(FormMgrTag* page);
    virtual Result m_SetupBasicCustomization(FormMgrTag* page);
    virtual Result m_SetupPrintSetupTab(FormMgrTag* page);

    /// Numbers the columns in use as they were added, and gives the printed ones their default widths.
    virtual void m_SetOrderAndWidthDefaults();
    /// Gives every field that is not locked the place and look that the print engine would. Without `overwrite` the
    /// entries keep their border colours.
    virtual void SetAttributesDefaults(bool overwrite);
    /// Lets a kind change the default attributes of one field.
    virtual void SetAttributesDefaultsForField(STYLE_FIELDS, CPrintResInfo* /*label*/, CPrintResInfo* /*data*/) {}
    /// Resets fields, columns, page set-up and fonts.
    virtual void m_GetDefaults(StyleGetDefaultOption option);
    /// Enables or disables the controls that depend on a field's check boxes.
    virtual void m_SynchronizeCheckBoxes(FormMgrTag* page, StyleEditTag& edit, FormField& field);
    /// Enforces the settings that the user may not change; the page may be null.
    virtual void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit);
    /// Shows what is known about the logo on a basic page.
    virtual void m_SetupBasicCustomizationCheckBoxes(FormMgrTag* page, StyleEditTag& edit);
    /// Mends orders, widths and positions after one column was switched or given an order; the page may be null.
    /// `keepPositions`: only the screen was concerned, so the table does not take back the column's old room.
    virtual void m_OrderAndWidthAdjust(FormMgrTag* page, StyleEditTag& edit, FormColumnField& column,
                                       bool keepPositions);

    /// Shapes the transaction form after the template.
    virtual Result m_Create(FormWinTag* window);
    /// Puts the columns of the transaction form's table into their order.
    virtual void m_ReorderColumns(ZoritTableTag* table);
    /// Closes the gap that hidden header boxes leave.
    virtual void m_RepositionObjs(FormWinTag* window);
    /// Lets a kind adapt its form to the transaction.
    virtual void m_UpdateBizLogic(FormWinTag*) {}
    /// Fits the transaction form's controls to a new size.
    virtual Result m_Resize(FormWinTag* window, int width, int height, bool force);
    /// Lays the transaction form out afresh.
    virtual Result m_Reposition(FormWinTag* window);
    /// The transaction form restarts.
    virtual bool m_Restart(FormWinTag* window, short how);

    /// The printable area in sixteenths of an inch.
    virtual PR_PAGEMETRIC NormalizePageMetric() const;
    /// The three passes that fit the records to the page.
    virtual void CalcFieldWidths(PrintResource& resource);
    virtual void CalcFieldPositions(PrintResource& resource);
    virtual void CalcFormHeight(PrintResource& resource);
    /// The transaction form came to the front.
    virtual Result m_WinActivate(FormWinTag*) { return kOk; }
    /// Gives a column that has just begun to print the look of the others.
    virtual void ApplyColumnSmartDefaults(FormField& field);
    /// Gives a column the fonts, borders and fill of another, and locks it when that one is locked.
    virtual void CopyColumnFieldStyle(FormField& destination, const FormField& source);
    /// The default pair of one field, followed by the table area's; nothing when either is missing.
    virtual std::optional<PrintResource> ReadPrintResourceForField(STYLE_FIELDS id) const;
    /// Where the field's first record stands in the print resource; -1 when it has none.
    virtual int FindZOrderForField(STYLE_FIELDS id) const;
    /// Sorts, sizes and places the columns of the form: the four operations that follow.
    virtual void AdjustColumnPositions(CUSTOM_FORM& form);
    virtual void SortPrintColumns();
    virtual void PositionColumns(CUSTOM_FORM& form);
    virtual void CalcColumnWidths(CUSTOM_FORM& form);
    virtual void ReorderFormElements(CUSTOM_FORM& form);
    /// Replaces `result` with the values of header and footer, or of a line, and answers how many there are.
    virtual int BuildDataToPrint(PrintData& result, TEditTag* edit, const TargType* line, int lineIndex);
    /// Adds the value of the data entry `tag` to `result`; false when it has none.
    virtual bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                                      int lineIndex);

    /// Each sets the font of one group of entries and answers it; FONTMGR_NIL when the group is empty.
    virtual FontIndex SetupFontTitle(SETUPFONT_TYPE type);
    virtual FontIndex SetupFontCompanyName(SETUPFONT_TYPE type);
    virtual FontIndex SetupFontCompanyAddress(SETUPFONT_TYPE type);
    virtual FontIndex SetupFontLabels(SETUPFONT_TYPE type);
    virtual FontIndex SetupFontData(SETUPFONT_TYPE type);
    virtual FontIndex SetupFontTotal(SETUPFONT_TYPE type);
    /// Read and write a whole record: fields, fonts, page set-up and style information.
    virtual bool UnpackageRecord(UTagBufReader& reader, bool quiet);
    virtual bool PackageRecord(UTagBufWriter& writer);
    /// Sets the font of the subtotal labels, in the kinds that have them.
    virtual FontIndex SetupFontSubtotal(SETUPFONT_TYPE) { return FONTMGR_NIL; }
    /// Switches off the custom fields that the company does not define.
    virtual void CustomFieldCleanUp();
    /// Whether the pending, paid and refunded stamps print.
    virtual bool GetPrintStatusStamp() const;
    virtual Result SetPrintStatusStamp(bool print, CBFunctor0 onChange);
    /// Whether the past-due stamp prints.
    virtual bool GetPastDueStamp() const;
    virtual Result SetPastDueStamp(bool print, CBFunctor0 onChange);
    /// Enables the trailing-zero controls that apply.
    virtual void ShowPrintTrailingZerosUI(FormMgrTag* page);
    /// The kind's identifiers of the fields that every kind has.
    virtual STYLE_FIELDS GetLogoFieldID() const { return LOGO; }
    virtual STYLE_FIELDS GetTitleFieldID() const { return TITLE; }
    virtual STYLE_FIELDS GetImageFieldID() const { return IMAGE; }
    virtual STYLE_FIELDS GetTextFieldID() const { return TEXT; }
    virtual STYLE_FIELDS GetCompanyNameFieldID() const { return CONAME; }
    virtual STYLE_FIELDS GetCompanyAddressFieldID() const { return COADDRESS; }
    /// Marks the next window print as one that is sent online as well.
    virtual void SetLightningBoltOnPrint(bool marked) { m_LightningBoltOnPrint = marked; }
    /// Says where the coming job goes.
    virtual void SetIsPDF(PrintOutputType output) { m_PrintOutput = output; }
    /// Whether the coming job goes to a PDF.
    bool IsPDF() const { return m_PrintOutput == PrintOutputType::PDF; }
    /// The kind of form.
    virtual CustomFormType GetView() const { return m_View; }
    /// Gives the printed footer fields consecutive rows.
    virtual void FixupFooterFieldRows() {}
    /// Whether the user can keep the totals off all but the last page.
    virtual bool IsOkToShowTotalOnLastPageOnlyPref() const { return false; }
    /// The texts on the left of the footer, or the amounts on its right, from the top down.
    virtual std::span<const STYLE_FIELDS> GetFooterFields(bool /*texts*/) const { return {}; }
    /// Hide, and show again, the columns whose values print appended to another's. Nothing is lost in between.
    virtual void HideAppendedFields();
    virtual void ShowAppendedFields();
    /// Shows the logo's name and size on a page.
    virtual void LoadLogo(FormMgrTag* page, FormLogoField& logo);
    /// Shows or hides the prepayment fields of the stored template.
    virtual void m_TurnPrePayments(bool on);

    /// Switch a receipt to the fields of its payment disclosure page, and back.
    virtual void ShowOnlyMTLFieldsOnPrint() {}
    virtual void HideMTLFieldsOnPrint() {}
    /// Prints the disclosure page; `context` is the kind's own print information, or null.
    virtual bool RunStyleSpecificPrintJob(const DOC_INFO&, TEditTag*, PrintJobNumber, void* /*context*/)
    {
        return false;
    }
    /// Uploads the receipt that was printed with a disclosure page.
    virtual bool RunStyleSpecificUploadTask(const DOC_INFO&, TEditTag*, PrintJobNumber, void* /*context*/)
    {
        return false;
    }
    /// Undoes what RegisterForm changed for one job. It runs at the end of every job, however that went.
    virtual void RestoreAfterPrintJob() {}
    /// Report a print, and the button that closed a customization window, to usage tracking.
    virtual void TrackTemplatePrinted() const;
    virtual void TrackCustomizationResult(short closingId, std::string_view windowName) const;
    /// Shows the tax-code column and makes it the anchor, when the company has sales tax.
    virtual void SetSalesTaxFieldsStatus();

    // ---- The template's parts and settings ----

    /// The template's fields, fonts and page set-up.
    FormFieldManager& GetFieldManager() { return m_FieldMgr; }
    const FormFieldManager& GetFieldManager() const { return m_FieldMgr; }
    FontManager* GetFontManager() { return &m_FontMgr; }
    const FontManager* GetFontManager() const { return &m_FontMgr; }
    CPageInfo* GetPageInfo() { return &m_PageInfo; }
    const CPageInfo* GetPageInfo() const { return &m_PageInfo; }
    /// The template's element of the template list.
    CCustomStyle* GetSpecifiedStyle() { return &m_CustomStyle; }
    const CCustomStyle* GetSpecifiedStyle() const { return &m_CustomStyle; }
    /// Makes `record` the list element that has this template's name.
    CCustomStyle& m_GetCustomStyle(CCustomStyle* record) const;
    /// The document type and sub-type that the template prints as, its unit-of-measure column fields, and its printer.
    DOC_TYPE GetDocType() const { return m_DocType; }
    std::int16_t GetSubDocType() const { return m_SubDocType; }
    const UnitColumnFields& GetUnitColumnIDs() const { return m_UnitColumnIDs; }
    VTPrinterType GetPrinterType() const { return m_PrinterType; }
    /// Prints under another report number than the kind's own.
    void SetCurrentReport(StyleReportNumbers report) { m_CurrentReport = report; }
    /// Whether the template differs from what was read.
    bool IsChanged() const { return m_Changed; }
    /// Whether the template is one of the standard ones, and the setter of that mark.
    bool IsPredefined() const { return m_hStyleFields.isPredefined; }
    void SetIsPreDefinedFlag(bool predefined) { m_hStyleFields.isPredefined = predefined; }
    /// Whether the customization windows read the template again, or work on this object as it is.
    void SetReadDuringSetupFlag(bool read) { m_ReadDuringSetup = read; }
    /// Fills an edit record, which keeps its tab id.
    void GetStyleData(StyleEditTag& edit);
    void SetStyleData(const StyleEditTag& edit) { m_hStyleFields = edit; }
    short StyleDataSize() const { return sizeof(StyleEditTag); }
    /// Whether the template has the field on screen or printed.
    bool m_FieldInUse(STYLE_FIELDS id) const;
    /// Whether the template has the field and prints it.
    bool IsFieldPrinted(STYLE_FIELDS id) const;
    bool GetPastDueStampTemplateSetting() const { return GetPastDueStamp(); }
    /// Whether this is an entry-level form, whose fields all have their own place.
    bool IsLumastepForm() const;
    /// Makes the fields of an entry-level form visible.
    void InitializeFieldVisibility();
    /// Whether no stored template has the edit record's name.
    static bool FormIsNew(const StyleEditTag& edit);

    // ---- Storing, checking and converting ----

    /// Checks that the stored template can be read in full; with `fix`, one that cannot is reset and written.
    bool VerifyRecord(bool fix);
    /// The mode in which the host opens template files of a version.
    static short GetIndexForStyleVersion(short version);
    /// Takes the settings of a template of the old fixed layout and writes the record; answers as WriteRecord.
    RecNum CreateRecordFrom54(const CustomStyleTag54& old);
    /// Gives a converted template the fonts of the printer set-up; always true.
    bool UpdateFontsFrom82();
    /// Does so for the stored template, and converts its logo's file.
    bool UpdateLogoFrom82(UpdateInfoTag& info);
    /// The template's layout as JSON. Both leave `name` escaped.
    std::string ExportTemplateToJSON(Util::TString& name);
    std::string ExportToJSONAsCellsAndTable(Util::TString& name);
    /// The JSON pieces of a field. With `withHeader`, appends the field's item to `out`; without, appends nothing and
    /// records the field's label and data cells for the table.
    void WriteFormattedString(FormField*& field, Util::TString& out, bool withHeader);
    /// The field's first entry of kind "Label" or "Data": appended to `out` as an item's entry, or else recorded.
    void InternalWriteFormattedString(FormField*& field, const Util::TString& kind, Util::TString& out, bool write);
    /// Appends the item of entry `index` of a text field, kind "Text", or of an image field, kind "Image".
    void WriteTextAndImageFormattedString(FormField** field, const Util::TString& kind, Util::TString& out, int index);

    // ---- Locks. A refusal becomes a delayed message; the window may be null ----

    /// Locks the template's list element against other users.
    bool m_LockStyle(FormWinTag* window);
    /// Locks the element and the whole list, or neither.
    bool m_LockStyleNList(FormWinTag* window);
    void m_ReleaseStyleLock();
    void m_ReleaseStyleNListLock();

    // ---- Fonts, colours and logo ----

    /// Turns the font references that were just read into places in the font table.
    void UpdateFonts(std::span<const FontIndex> newFonts, std::span<const FontIndex> storedFonts);
    /// Has every entry print with its default printer font, and empties the font table.
    void RemoveAllFonts();
    /// When `font` is none, makes it the entry's stock font, with one use for the caller to give back.
    void GetDefaultFont(FontIndex& font, const CPrintResInfo& entry);
    /// Registers the template's fonts with a job and tells the entries their numbers.
    void SetFontPrinterIndexes(PrintJobNumber job);
    /// The scheme chosen in the customization windows, as the number that their list is bound to. It is not stored.
    short GetColorScheme() const { return static_cast<short>(m_ColorScheme); }
    Result SetColorScheme(short scheme, CBFunctor0 onChange = {});
    /// Colours the texts, borders and fills of all fields.
    void ChangeColorScheme(ColorScheme scheme);
    /// The scheme whose colours every entry of the fields has, as applying it leaves them; None when there is none.
    ColorScheme AppliedColorScheme() const;
    /// Colours one entry; white text stays white, on a fill of the text colour. When the entry comes back with a
    /// font, the caller holds one use of it, to be given back once the entry is stored.
    void AdjustFieldColors(CPrintResInfo& entry, GlueColorTag fill, GlueColorTag border, GlueColorTag text);
    /// Copies font, border and fill.
    static void CopyStyle(CPrintResInfo& destination, const CPrintResInfo& source);
    /// Moves company name and address beside the logo, or to the margin when there is none.
    void AdjustNameAndAddress(FormField& logo);
    /// Lets the user choose a picture and copies it into the pictures folder; `name` is empty when they did not.
    static bool DoImageSelection(Util::TString& name, HWND owner);

    // ---- Columns and footer ----

    /// The room that the printed columns of a template have, once the user has placed them.
    struct TableBox
    {
        /// Around labels and data; empty when no column has a place.
        D_RECT bounds;
        std::int32_t labelHeight = 0;
        int columnCount = 0;
        /// Page units for each unit of a column's width.
        BalType scale;
    };
    /// Measures that room; `extra`, which may be null, is where a column stood that no longer prints.
    TableBox ComputeTableBoundingBox(const CF_FIELD* extra) const;
    /// Share that room among the printed columns; `removed` may be null. The second first gives new columns a look.
    void FixupColumnPositions(const FormColumnField* removed);
    void FixupColumnPositions(const StyleEditTag& edit, const FormColumnField* removed);
    /// The field that the tag of a first entry names.
    static STYLE_FIELDS TagToFieldID(PrintTag tag) { return static_cast<STYLE_FIELDS>(tag / 2); }
    /// Whether one of the kind's footer lists holds the field.
    bool IsFooterField(STYLE_FIELDS id) const;
    /// The pages, changed to the last one only or to all.
    static CF_PAGES SetPagesToAllPagesOrLastPageOnly(CF_PAGES pages, bool lastPageOnly);
    /// Keep a field off the page for a while, and let it back.
    static void HideFieldOnPrint(FormFieldManager& fields, STYLE_FIELDS id);
    static void ShowFieldOnPrint(FormFieldManager& fields, STYLE_FIELDS id);
    /// Offers a field to the set for removal; the set keeps it.
    static void RemoveFieldFromTemplate(FormFieldManager& fields, STYLE_FIELDS id);

    // ---- Custom fields ----

    /// The field that shows the custom field at a position, and the reverse.
    static STYLE_FIELDS GetItemCustomFieldID(int position);
    static STYLE_FIELDS GetNameCustomFieldID(int position);
    static int GetItemCustomFieldOffset(STYLE_FIELDS id);
    static int GetNameCustomFieldOffset(STYLE_FIELDS id);
    static bool IsItemCustomField(STYLE_FIELDS id);
    static bool IsNameCustomField(STYLE_FIELDS id);
    /// Reads the stored template and answers the field that shows a dictionary entry, or NIL. A read that fails is
    /// reported, and the answer comes from the template as it is held; `read` tells whether the read went well.
    STYLE_FIELDS m_FindCustomField(EdListTag* list, int dictIndex, CustomFieldRow dictKind, std::string_view styleName,
                                   bool* read = nullptr);
    /// The same for a position, reading only with `reread`.
    STYLE_FIELDS m_FindCustomFieldDirect(EdListTag* list, int offset, std::string_view styleName, bool reread);

    // ---- Company features that no kind treats in a way of its own ----

    /// Hide the barcode, show or hide the class fields, and show or hide the item's purchase-order number, in the
    /// stored template.
    void m_TurnOffBarcode(StyleFormSaveType save);
    void m_SetClasses(bool on);
    void m_SetItemPONumber(bool on, StyleFormSaveType save);
    /// When enhanced pricing comes on, puts the stored template's base rate before its rate.
    void ResetBaseRateColumnDefaults(bool on);

    // ---- Printing ----

    /// Print one job. They answer 0 unless the paper is refused: whether a PDF came out is the service's to say.
    static Result Print1Transaction(CFormStyle* style, TEditTag* edit, DOC_TYPE docType,
                                    GFX_JOBEND_DIALOG_TYPE jobEndDialog, PrintOutputType output);
    static Result Print1Transaction(CTransaction* transaction, DOC_TYPE docType, GFX_JOBEND_DIALOG_TYPE jobEndDialog,
                                    PrintOutputType output);
    /// Print the checked rows of a forms list, the given transactions, and purchase orders as receive lists.
    void PrintFormsList(FOTxlTag* list, int emptyMessageId, int titleId);
    void PrintMoneyBarTransaction(std::span<const RecNum> transactions, int titleId);
    void PrintBulkReceiveListPOs(std::span<const RecNum> orders, int titleId);
    /// Prints the empty form, to hold against preprinted paper.
    void Align();
    /// How many pairs of records a field takes in the print resource.
    static int NumberOfFieldsToPrint(const FormField& field);
    /// Whether a printed receipt is to be uploaded; it is not while its own PDF is being made.
    static bool GetUploadRequest() { return m_isUploadRequired; }
    static void SetUploadReqest(bool upload) { m_isUploadRequired = upload; }
    /// Makes the PDF of a receipt in a new folder, and gives its path and name.
    Result CreatePDFFile(DOC_TYPE docType, Util::TString& path, Util::TString& fileName, std::string_view transactionId,
                         CTransactionMessage* message);
    /// Turns a file name into a path in a new folder.
    static bool GetTempUniqueFilePath(Util::TString& path);
    /// Hands a receipt's PDF to the merchant service and answers as that does.
    static int UploadCustomerReceipt(const Util::TString& path, int transactionType,
                                     const Util::TString& transactionId);
    /// Whether receipts of card and electronic payments get a disclosure page.
    static bool IsMTLReceiptEnabled();
    /// Adds that page to a running job; true when it applies to this receipt.
    static bool AddMtlDiscPageToReceipt(CFormStyle* style, PrintJobNumber job, void* context, TEditTag* edit,
                                        PR_REG_ERR_TYPE& error, const DOC_INFO& document);
    /// What that page says about the payment.
    static Util::TString BuildMTLTransactionData(TEditTag* edit);

    // ---- Decimals of quantities ----

    /// Gives each quantity column the decimals that the transaction's lines need.
    void SetTrailingZeroQtyPrecision(TEditTag* edit);
    /// Its three steps: start from the minimum, take in a line, apply.
    void SetupMinimumTrailingZeroQtyPrecision();
    void SetPrecisionMap(const TargType& line, const TransTag& transaction);
    void SetPrecision();
    /// Aligns the quantity columns that the user has not placed at the decimal point.
    void TurnOnDecimalAlign();
    /// Do and undo that for those that the user has placed.
    void SetPrintTrailingZeroQTYColumnsOn();
    void SetPrintTrailingZeroQTYColumnsOff();
    /// Whether a quantity column prints.
    bool AnyQtyFieldToPrint() const;

    // ---- Windows ----

    /// Binds the page that lists the fields of an entry-level form.
    bool SetupFieldsOffsets(SubFormTag* page);
    /// The list element's own check before saving; negative when it refuses.
    static Result m_Validate(FormWinTag* window);
    /// Looks for a field that prints over one that the user placed, and offers to lay all out again; true if it did.
    bool ValidateOverlapFlds(const StyleEditTag& edit);
    /// Lets the user choose the logo; true when there is one afterwards.
    bool SetupLogo(FormMgrTag* page, FormLogoField& logo);
    /// Takes a column out of use and hides its row on the page.
    void HideColumn(FormMgrTag* page, STYLE_FIELDS id);
    /// Enable the trailing-zero controls that apply; the second also carries the option into the columns.
    void SetShowPrintTrailingZeros(FormMgrTag* page) { ShowPrintTrailingZerosUI(page); }
    void SetupPrintTrailingZero(FormMgrTag* page);
    /// Runs the layout designer and stores its changes; without `edit`, the window's edit record is meant.
    bool SpawnLayoutEditor(FormWinTag* window, StyleEditTag* edit);
    /// Sets the titles of a transaction form in capitals.
    void ConvertFormLabelsToUpperCase(FormWinTag* window);
    /// Bounds the widths of the controls in a transaction form's grey bar.
    static void LayoutMgrSetMinMaxInfoforGrayBarCtrl(FormWinTag* window, short first, short second, short third,
                                                     short fourth);

protected:
    /// Reads the stored template of this name, or of its own for an empty one, and reports when that fails.
    bool ReadStoredTemplate(std::string_view name = {});
    /// Restores the defaults of those of the fields that the template has.
    void ResetFields(std::initializer_list<STYLE_FIELDS> ids);
    /// Gives the titles capitals only at the start of their words.
    void MakeTitlesMixedCase();
    /// SetUnitsVisible for a kind that has the column.
    void SwitchUnitColumn(bool on, bool store);
    /// Sets where a field shows, if the template has it.
    void SetFieldUse(STYLE_FIELDS id, bool onScreen, bool printed);
    /// Gives the printed fields of a footer list consecutive rows, and the pages that they print on.
    void FixupFooterFieldRowsHelper(std::span<const STYLE_FIELDS> ids);
    /// Does so for both lists of GetFooterFields.
    void FixupFooterFieldRowsCommon();
    /// Switches off a family's fields whose position in the row is free; true when one of them was in use.
    bool RemoveUndefinedCustomFields(CustomFieldRow row, CustomFieldFamily family, int count);
    /// Moves the stored settings of each family's fields from the `previous` positions of a row to the present ones.
    void CarryCustomFields(CustomFieldRow row, const CustomFieldPositions& previous,
                           std::span<const CustomFieldFamily> families, int count, std::string_view styleName);

    /// Makes each font's use count the number of entries that refer to it.
    void SyncUpFontUseCounts();
    /// Gives the total font to the last amount of the footer, the balance due or the total, if it has none yet.
    static void SwapTotalFontsHelper(CFormStyle& style);
    /// Sets the font of the group chosen on a page, and shows it in the example.
    void SetupFont(FormMgrTag* page, SETUPFONT_TYPE type);
    /// Sets the font of one side of a field; `kind` is the printer font that it has until then.
    FontIndex SetupIndividualFont(SETUPFONT_TYPE type, STYLE_FIELDS id, SETUPFONT_WHICH which, CF_FONT kind);
    /// Sets one font for the labels of several amounts.
    FontIndex SetupSubtotalFontsHelper(SETUPFONT_TYPE type, std::span<const STYLE_FIELDS> ids);
    /// Sets the font of the label of the balance due, or of the total when that does not print.
    FontIndex InvSetupTotalFontHelper(SETUPFONT_TYPE type);
    /// Answers whether `chosen` is a new choice, of which the caller then holds one use; otherwise it is `current`.
    bool ChooseFontA(SETUPFONT_TYPE type, CF_FONT printerFont, FontIndex current, FontIndex& chosen);
    /// Loads m_pLogo and m_LogoFileSize from a file of the pictures folder; false, with neither, when it cannot.
    bool LoadLogoImage(std::string_view fileName);
    void UnloadLogoImage();

    /// Binders on the template's own settings.
    Binder GetColorSchemeBinder();
    Binder PrintStatusStampBinder();
    Binder PastDueStampBinder();

    /// Runs the basic window over the kind's own fields, and answers the id that closed it.
    short RunBasicWindow(HWND parent, FormWinTag* window, const LetterheadFields& fields, bool headerEntry);
    /// Binds the Company page to the kind's own fields, and sets it up.
    bool BindCompanyPage(SubFormTag* page, const LetterheadFields& fields);
    /// Runs m_SynchronizeCheckBoxes for every field; the second then runs m_SetupOtherCheckBoxes.
    void SynchronizeFields(FormMgrTag* page);
    void SynchronizePage(FormMgrTag* page);
    /// Shows the logo's name, size and picture on a page, or that there is none.
    void UpdateLogoControls(FormMgrTag* page);
    /// Lets the user choose the logo after a click on `id`; "Use logo" is cleared again when they choose none.
    void ChooseLogo(FormMgrTag* page, short id, FormLogoField& logo);
    /// The logo field; a missing one is reported and gives null.
    FormLogoField* RequireLogoField() const;

    /// What taking the letterhead does where the template lacks one of its fields.
    enum class LetterheadGap { Skip, Stop };
    /// Takes name, address and logo from the printer set-up; without `print` none of them prints.
    void AdoptLetterhead(const FormPrintData& setUp, bool print, LetterheadGap gap = LetterheadGap::Skip);
    /// Prints the caption and the address of the online payment link as two rows.
    void InsertOPLLink(TEditTag* edit, CUSTOM_FORM_INFO& info, PrintJobNumber job);

    FontManager m_FontMgr;
    FormFieldManager m_FieldMgr{&m_FontMgr};
    CPageInfo m_PageInfo;

    // What a kind's constructor sets.
    CustomFormType m_View = CustomFormType::Invoice;
    /// The transaction form is laid out as the invoice's is.
    bool m_ScreenFormKind = true;
    /// The template has the columns of a line-item table.
    bool m_ColumnFormKind = true;
    /// Entries of the application's lists of form names and of default template names.
    int m_SetupTitleIndex = 0;
    int m_DefaultNameIndex = 1;
    /// The resources of the transaction form, and its table.
    int m_ScreenFormListID = 0;
    int m_ScreenFormLayoutID = 0;
    int m_ScreenTableID = 641;
    GlueColorTag m_ScreenBackColor;
    GlueColorTag m_ScreenForeColor;
    /// The kind's field identifiers number this many, when they have meanings of their own.
    int m_NumFieldIDs = 0;
    /// The identifiers that the custom boxes and columns span; a limit of 0 means that the kind has none.
    STYLE_FIELDS m_NameCustomFieldFirst = CUSTFLDBOX1;
    STYLE_FIELDS m_NameCustomFieldLast = CUSTFLDBOX12;
    int m_NameCustomFieldLimit = CUSTFLDBOX12 - CUSTFLDBOX1 + 1;
    STYLE_FIELDS m_ItemCustomFieldFirst = CUSTFLD1;
    STYLE_FIELDS m_ItemCustomFieldLast = CUSTFLD15;
    int m_ItemCustomFieldLimit = CUSTFLD15 - CUSTFLD1 + 1;
    /// The question asked before the Default button resets the template.
    int m_DefaultsMsgList = 54;
    int m_DefaultsMsgIndex = 206;
    /// The layout of the setup window.
    int m_SetupWinID = 12300;
    TabLists m_TabLists;
    UnitColumnFields m_UnitColumnIDs;

    // The template and where it is stored.
    CCustomStyle m_CustomStyle;
    Util::TString m_StyleName;
    RecNum m_RecNum = kNoRecord;
    StyleEditTag m_hStyleFields;
    bool m_HasBeenToLayoutEditor = false;
    bool m_UseStockFonts = true;
    /// The last m_Read succeeded.
    bool m_Loaded = false;
    bool m_Changed = false;
    /// The stored fields that the last read had no field for.
    int m_ProblemFieldCount = 0;

    // While it is customized.
    /// The transaction form that the preview prints, or null.
    FormWinTag* m_hCustomizeWin = nullptr;
    bool m_ReadDuringSetup = true;
    /// One of the customization windows was accepted.
    bool m_SubWindowSaved = false;
    int m_PreviewDepth = 0;
    ColorScheme m_ColorScheme = ColorScheme::None;
    /// The scheme that the lists of an open customization window started on; none while no such window is open.
    std::optional<ColorScheme> m_ShownColorScheme;
    std::unique_ptr<Image> m_pLogo;
    std::uintmax_t m_LogoFileSize = 0;

    // While it prints.
    /// The label and data records of the print resource in use.
    int m_PrintRecordCount = 9536;
    /// Where the table starts, in sixteenths of an inch from the top margin.
    int m_TableTopHeight = 66;
    StyleReportNumbers m_CurrentReport = StyleReportNumbers::None;
    PrintOutputType m_PrintOutput = PrintOutputType::Paper;
    /// The decimals of each quantity column.
    std::map<STYLE_FIELDS, int> m_PrecisionMap;
    /// Lines that are marked not to print do print, as on a pick list.
    bool m_PrintTableFlag = false;
    bool m_LightningBoltOnPrint = false;
    /// Serial numbers print below the description, and their column is hidden.
    bool m_appendSNToDesc = false;
    /// The job that is starting is a preview.
    bool m_TemplatePrinting = false;
    /// The job draws into a window.
    bool m_PrintIntoWindow = false;
    /// Only the fields of the disclosure page print.
    bool m_MTLPrintMode = false;

private:
    /// Gives every entry of one side of the fields one font, which the first of them with entries has now. Any of
    /// `checked` without that one font is warned of.
    FontIndex SetupGroupFont(SETUPFONT_TYPE type, std::vector<FormField*> fields,
                             const std::vector<FormField*>& checked, EntrySide side, CF_FONT kind, int mixedMessage);
    void MeasurePage();
    /// Runs a window whose scheme list starts on the scheme that the fields' colours are. The scheme is no part of the
    /// template's record and every print applies it: one chosen there stays only when the window was not cancelled.
    short WithAppliedColorScheme(const std::function<short()>& runWindow);
    /// Starts the scheme lists on the scheme that the fields' colours are, when they are one; the window reads the
    /// template as it opens, so this follows each read.
    void ShowAppliedColorScheme();
    long long OnSharedWindowEvent(FormWinTag* window, FormEvent event, long long value1, long long value2);
    ClickResult OnSetupClick(FormWinTag* window, short id);
    ClickResult OnBasicClick(FormWinTag* window, short id);
    ClickResult OnAdditionalClick(FormWinTag* window, short id);
    /// The answer to a change in the additional window; 1 refuses it.
    long long OnAdditionalDataChanged(short id);
    void OnBasicDataChanged(FormWinTag* window, short id);
    void OnPageDataChanged(FormMgrTag* page, FormObjTag* object, short id);
    void OnColumnClick(FormMgrTag* page, short id);
    void FixAnchorColumns(FormMgrTag* page, StyleEditTag& edit);
    bool ValidateName(FormWinTag* window, std::string_view name) const;
    bool SaveOrWarn(FormWinTag* window);
    bool WriteEditRecord(const StyleEditTag& edit);
    bool StoreLayout(FormWinTag* window, StyleEditTag& edit);
    void OfferUpload();
    /// The ways up to the layout designer and the template upload, which define them.
    bool RunLayoutDesigner(HWND parent);
    void UploadStoredTemplate();

    class WindowPrint;

    void MakeDefaultTemplate(bool stockFonts);
    /// Stores record and element together, and makes that element this template's own.
    bool WriteToElement(const CCustomStyle& element);
    void PlaceAllFieldsAnew();
    /// When a printed field has no place yet, as one just switched on, gives it and every other field that is not
    /// locked the place and look that the print would.
    void PlaceNewlyPrintedFields();
    /// The family of custom fields that shows the list's on this template, or null.
    CustomFieldFamily GetCustomFieldFamily(const EdListTag* list) const;
    /// The next ReadRecord reads, however soon it comes.
    void ForgetLastRead() { m_LastReadTicks = 0; }

    static inline bool m_isUploadRequired = true;

    std::uint32_t m_LastReadTicks = 0;
    RecNum m_LastReadRecNum = kNoRecord;
    /// Reading leaves the custom fields as they are stored.
    bool m_KeepStoredCustomFields = false;
};
