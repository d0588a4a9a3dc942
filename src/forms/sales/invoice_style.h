#pragma once

#include "forms/transaction_style.h"

class CInvoice;
class CStyleUI;

/// The template of an invoice.
class InvoiceStyle : public TransactionStyle
{
public:
    explicit InvoiceStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    int BuildFieldDataToPrint(PrintData& result, void* userData) override;
    bool PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job) override;
    bool RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit) override;
    void CastrelStyleUpdate(UTagBufReader& reader, const UTag& tag) override;
    void SetupOthersFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id) override;
    Result m_SetupOthersTab(FormMgrTag* page) override;
    void m_GetDefaults(StyleGetDefaultOption option) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    FontIndex SetupFontTotal(SETUPFONT_TYPE type) override;
    FontIndex SetupFontSubtotal(SETUPFONT_TYPE type) override;
    void FixupFooterFieldRows() override;
    std::span<const STYLE_FIELDS> GetFooterFields(bool texts) const override;
    void RestoreAfterPrintJob() override;

    Result m_Create(FormWinTag* window) override;
    Result m_Resize(FormWinTag* window, int width, int height, bool force) override;
    bool m_Restart(FormWinTag* window, short how) override;
    Result m_WinActivate(FormWinTag* window) override;

    /// Opens the invoice's form, whose `ui` must hold this object; null when it cannot be opened.
    virtual FormWinTag* m_Show(RecNum recNo, CInvoice& invoice, CStyleUI& ui);
    /// Shows the form's payment controls that go with the company's services.
    static void ShowHideObjects(FormWinTag* window);

    /// Whether this invoice offers its online payment link in the present kind of output.
    bool IsOPLLinkVisible(TEditTag* edit) const;
    /// Prints the caption and the address of that link as two rows.
    void InsertOPLLink(TEditTag* edit, CUSTOM_FORM_INFO& info, PrintJobNumber job);

private:
    void AddHeaderFields();
    void AddColumns();
    void AddFooterFields();
    void AddLaterFields();

    /// Switches the link field on for a PDF, and takes the box off one that stays empty.
    void PrepareLinkField(TEditTag* edit);

    /// What RegisterForm did to the link field for one print.
    bool m_LinkSwitchedOn = false;
    bool m_LinkMarkedSpecial = false;
};
