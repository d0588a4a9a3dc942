#pragma once

#include "forms/orders/order_style.h"

class CSalesOrder;
class CStyleUI;

/// The template of a sales order, which also prints the order as a pick list.
class SalesOrderStyle : public OrderStyle
{
public:
    explicit SalesOrderStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    bool RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit) override;
    bool m_SetupColumnsOffsets(SubFormTag* page) override;
    bool m_SetupOthersOffsets(SubFormTag* page) override;
    void SetupOthersFieldDataChanged(FormMgrTag* page, FormObjTag* object, short id) override;
    bool m_SetupSave(FormWinTag* window) override;
    Result m_SetupColumnsTab(FormMgrTag* page) override;
    Result m_SetupOthersTab(FormMgrTag* page) override;
    Result m_SetupHeaderTab(FormMgrTag* page) override;
    void m_GetDefaults(StyleGetDefaultOption option) override;
    void m_SynchronizeCheckBoxes(FormMgrTag* page, StyleEditTag& edit, FormField& field) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    int BuildDataToPrint(PrintData& result, TEditTag* edit, const TargType* line, int lineIndex) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    FontIndex SetupFontTotal(SETUPFONT_TYPE type) override;
    FontIndex SetupFontSubtotal(SETUPFONT_TYPE type) override;
    std::span<const STYLE_FIELDS> GetFooterFields(bool texts) const override;

    long long m_StyleInvoiceProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                 long long value2) override;
    Result m_Resize(FormWinTag* window, int width, int height, bool force) override;
    /// Opens the form on screen, whose `ui` must hold this object; null when it cannot be opened.
    virtual FormWinTag* m_Show(RecNum recNo, CSalesOrder& order, CStyleUI& ui);

    using CFormStyle::PrintForm;
    /// Prints or previews the order as a pick list, or not; later prints keep to that choice.
    virtual bool PrintForm(FormWinTag* window, TEditTag* edit, bool preview, bool pickList);

    /// A pick list has only the lines that are still to be picked, in the units that they are picked in.
    void SetIsPickList(bool pickList) { m_IsPickList = pickList; }
    bool IsPickList() const { return m_IsPickList; }

private:
    void AddHeaderFields();
    void AddColumns();
    void AddFooterFields();
    void AddLaterFields();

    void HideIdleColumns(const TransTag& order) override;
    static bool CanShowInvoicedColumn(const TransTag& order);
    void TrackPrepaymentSettings() const;

    bool m_IsPickList = false;
};
