#pragma once

#include "forms/orders/order_style.h"

class CPurchaseOrder;
class CStyleUI;

/// The template of a purchase order.
class PurchaseOrderStyle : public OrderStyle
{
public:
    explicit PurchaseOrderStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    void m_TurnOnSalesTax() override;
    void MarrowbyUpdate(UTagBufReader& reader, const UTag& tag) override;
    void CastrelStyleUpdate(UTagBufReader& reader, const UTag& tag) override;
    bool SetupColumnValidate(FormMgrTag* page, FormColumnField& column) override;
    bool CompareColumns(const FormColumnField& a, const FormColumnField& b) const override;
    void m_CollapseOrders(StyleEditTag& edit) override;
    bool m_SetupSave(FormWinTag* window) override;
    Result m_SetupBoxesTab(FormMgrTag* page) override;
    Result m_SetupColumnsTab(FormMgrTag* page) override;
    Result m_SetupHeaderTab(FormMgrTag* page) override;
    void m_GetDefaults(StyleGetDefaultOption option) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    std::span<const STYLE_FIELDS> GetFooterFields(bool texts) const override;
    /// Purchases have tax codes only in the extended tax model.
    void SetSalesTaxFieldsStatus() override;

    /// A title number that the template keeps for the application; its own print jobs do not use it.
    short m_GetNewTitleID() const { return m_NewTitleID; }
    void m_SetNewTitleID(short titleID) { m_NewTitleID = titleID; }

    Result m_Create(FormWinTag* window) override;
    Result m_Resize(FormWinTag* window, int width, int height, bool force) override;
    /// Opens the form on screen, whose `ui` must hold this object; null when it cannot be opened.
    virtual FormWinTag* m_Show(RecNum recNo, CPurchaseOrder& order, CStyleUI& ui);

private:
    static constexpr short kDefaultNewTitleID = 2661;

    void AddHeaderFields();
    void AddColumns();
    void AddFooterFields();
    void AddLaterFields();

    void HideIdleColumns(const TransTag& order) override;
    std::span<const STYLE_FIELDS> PutBackOrder() const override;
    static bool CanShowReceivedColumn(const TransTag& order);
    static bool CanShowBilledColumn(const TransTag& order);
    /// Whether some of the order's goods have been received and some have not.
    static bool CanShowBackorderColumn(const TransTag& order);
    void TrackBarcodeSettings() const;

    short m_NewTitleID = kDefaultNewTitleID;
};
