/*
 * Declares the credit memo's template as a set of overrides that the form framework calls for
 * customization, printing and the window on screen. Construction adds the fields, and the other
 * methods rely on them being there. The window methods take the template's window as an argument
 * and are defined apart from the rest.
 */
#pragma once

#include "forms/transaction_style.h"

// Both classes appear below only as references, so these declarations are enough and spare
// includers the full headers.
class CCreditMemo;
class CStyleUI;

/// The template of a credit memo.
class CreditMemoStyle : public TransactionStyle
{
public:
    // Without a record the base class receives null, and the fields are added just the same.
    explicit CreditMemoStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    void CastrelStyleUpdate(UTagBufReader& reader, const UTag& tag) override;
    void SetupOthersFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id) override;
    Result m_SetupColumnsTab(FormMgrTag* page) override;
    Result m_SetupOthersTab(FormMgrTag* page) override;
    Result m_SetupHeaderTab(FormMgrTag* page) override;
    void m_GetDefaults(StyleGetDefaultOption option) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    FontIndex SetupFontTotal(SETUPFONT_TYPE type) override;
    FontIndex SetupFontSubtotal(SETUPFONT_TYPE type) override;
    void FixupFooterFieldRows() override;

    Result m_Create(FormWinTag* window) override;
    Result m_Resize(FormWinTag* window, int width, int height, bool force) override;
    /// Opens the form on screen, whose `ui` must hold this object; null when it cannot be opened.
    virtual FormWinTag* m_Show(RecNum recNo, CCreditMemo& memo, CStyleUI& ui);

private:
    // The constructor runs these three once, in this order; calling one again would add its fields
    // a second time.
    void AddHeaderFields();
    void AddColumnsAndContacts();
    void AddLaterFields();
};
