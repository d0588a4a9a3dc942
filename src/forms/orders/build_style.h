#pragma once

#include "forms/transaction_style.h"

class CBuildAssembly;
class CStyleUI;

/// The template of a build assembly. Its header describes the item that is built, with that item's custom fields in
/// the boxes, and its table lists the components.
class BuildStyle : public TransactionStyle
{
public:
    explicit BuildStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    bool m_CustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow dictKind) override;
    bool m_CustomFieldChangeLabel(EdListTag* list, int dictIndex, CustomFieldRow dictKind, std::string_view styleName,
                                  std::string_view newLabel) override;
    void FixCustomFieldsOnForm(EdListTag* list, const CustomFieldTable& prevInUse, std::string_view styleName,
                               CustomFieldRow row) override;
    /// The unit goes ahead of the needed quantity, whichever column is named.
    short GetUnitMeasureColumnOrder(STYLE_FIELDS anchorId) const override;
    bool m_SetupAdvHeaderOffsets(SubFormTag* page) override;
    bool m_SetupColumnsOffsets(SubFormTag* page) override;
    bool m_SetupBoxesOffsets(SubFormTag* page) override;
    bool m_SetupOthersOffsets(SubFormTag* page) override;
    Result m_SetupBoxesTab(FormMgrTag* page) override;
    Result m_SetupColumnsTab(FormMgrTag* page) override;
    Result m_SetupOthersTab(FormMgrTag* page) override;
    Result m_SetupHeaderTab(FormMgrTag* page) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    /// Numbers the columns in use 1, 2, 3 ... in their order, the needed quantity last.
    void m_CollapseOrders(StyleEditTag& edit) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    void CustomFieldCleanUp() override;
    /// The assembly's bin prints as a second line of its site, when both print.
    void HideAppendedFields() override;
    void ShowAppendedFields() override;

    /// Whether the stored template shows or prints an item custom field as a box, and as a column.
    virtual bool HeaderCustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow dictKind);
    virtual bool TableCustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow dictKind);

    /// Gives the print jobs another title than the kind's.
    void SetTitleID(int titleID) { m_SetTitleID(titleID); }

    long long m_StyleInvoiceProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                 long long value2) override;
    void m_RepositionObjs(FormWinTag* window) override;
    void m_UpdateBizLogic(FormWinTag* window) override;
    Result m_Resize(FormWinTag* window, int width, int height, bool force) override;
    /// Opens the form on screen, whose `ui` must hold this object; null when it cannot be opened.
    FormWinTag* m_Show(RecNum recNo, CBuildAssembly& build, CStyleUI& ui);

private:
    void AddHeaderFields();
    void AddColumns();
    void AddLaterFields();

    bool m_appendAssemblyRSBToSite = false;
};

/// The procedure of the build's table: the messages of ordered lines go to the form as the sales order's table hands
/// them on, and all others, the sales order's own among them, to StyleUITableProc.
long long BuildStyleTableEventProc(ZoritTableTag* table, TableMessage message, long long a, long long b);
