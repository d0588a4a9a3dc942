#pragma once

#include "forms/transaction_style.h"

class CCashSale;
class CStyleUI;

/// The template of a sales receipt: a sale that is paid on the spot.
class CashSaleStyle : public TransactionStyle
{
public:
    explicit CashSaleStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    void CastrelStyleUpdate(UTagBufReader& reader, const UTag& tag) override;
    Result m_SetupBoxesTab(FormMgrTag* page) override;
    Result m_SetupOthersTab(FormMgrTag* page) override;
    Result m_SetupHeaderTab(FormMgrTag* page) override;
    void m_GetDefaults(StyleGetDefaultOption option) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    FontIndex SetupFontSubtotal(SETUPFONT_TYPE type) override;
    void FixupFooterFieldRows() override;

    /// The first call adds the disclosure fields. They stay in this object, and are never stored.
    void ShowOnlyMTLFieldsOnPrint() override;
    void HideMTLFieldsOnPrint() override;
    bool RunStyleSpecificPrintJob(const DOC_INFO& document, TEditTag* edit, PrintJobNumber job, void* context) override;
    /// True when the merchant service took the receipt's PDF.
    bool RunStyleSpecificUploadTask(const DOC_INFO& document, TEditTag* edit, PrintJobNumber job,
                                    void* context) override;

    Result m_Create(FormWinTag* window) override;
    Result m_Resize(FormWinTag* window, int width, int height, bool force) override;
    /// Opens the form on screen, whose `ui` must hold this object; null when it cannot be opened.
    virtual FormWinTag* m_Show(RecNum recNo, CCashSale& sale, CStyleUI& ui);

private:
    void AddHeaderFields();
    void AddColumnsAndContacts();
    void AddLaterFields();
};
