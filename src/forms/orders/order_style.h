#pragma once

#include "forms/transaction_style.h"

/// What sales and purchase orders share: tracking columns, which say how much of a line has been delivered.
///
/// The transaction form shows them by itself when they have something to say, and a print job leaves them out when
/// they have not. So the user only chooses whether they print, and they have an order only while they do.
class OrderStyle : public TransactionStyle
{
public:
    bool PrintTableData(void* userData, CUSTOM_FORM_INFO& info, PrintJobNumber job) override;
    bool RegisterForm(PrintJobNumber job, PR_REG_ERR_TYPE& error, TEditTag* edit) override;
    bool SetupColumnValidate(FormMgrTag* page, FormColumnField& column) override;
    bool CompareColumns(const FormColumnField& a, const FormColumnField& b) const override;
    void m_CollapseOrders(StyleEditTag& edit) override;
    void m_SynchronizeCheckBoxes(FormMgrTag* page, StyleEditTag& edit, FormField& field) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    void FixupFooterFieldRows() override { FixupFooterFieldRowsCommon(); }
    std::span<const STYLE_FIELDS> GetFooterFields(bool texts) const override;
    void RestoreAfterPrintJob() override;

protected:
    /// `kind` and `trackingColumns` are constants that outlive the template.
    OrderStyle(const TransactionKind& kind, std::span<const STYLE_FIELDS> trackingColumns, CCustomStyle* record,
               FeatureType feature);

    /// Calls HideForJob for each column that has nothing to say about this order.
    virtual void HideIdleColumns(const TransTag& order) = 0;
    /// Keeps a column off the page until the job ends; the others share its room.
    void HideForJob(STYLE_FIELDS id);
    /// The order in which the hidden columns come back after the table; by default the order they were hidden in.
    virtual std::span<const STYLE_FIELDS> PutBackOrder() const { return {}; }
    /// Whether some of the order's goods have been delivered and some have not. `isDelivered` asks that of a line.
    static bool CanShowBackorderColumn(const TransTag& order, bool (TargType::*isDelivered)() const);

    bool IsTrackingColumn(const FormField& field) const;

private:
    std::span<const STYLE_FIELDS> m_TrackingColumns;
    std::vector<STYLE_FIELDS> m_HiddenForJob;
};
