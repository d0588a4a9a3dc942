#pragma once

#include "core/style_registry.h"
#include "host/base/text.h"
#include "host/company/list_element.h"
#include "host/windows/form_events.h"

#include <vector>

class CCustomStyle;
class CFormStyle;

/// One row as the table control reads and edits it.
struct TemplateSelectionWindowTableRowDataType
{
    bool checked = false;
    Util::TString formName;
    Util::TString templateName;
};

/// The modal window in which the user checks the templates for a design or an upload, with a preview of each.
class TemplateSelectionWindow
{
public:
    using RowData = TemplateSelectionWindowTableRowDataType;

    /// The two item lists that it can be built from.
    static constexpr short kApplyDesignList = 11100;
    static constexpr short kUploadList = 11400;

    /// May change a template object before it is first previewed.
    using PreviewCallback = void (*)(CFormStyle* style, void* data);

    /// A row of the table, with the template that it stands for.
    struct InternalTableData : TemplateSelectionWindowTableRowDataType
    {
        RecNum recNum = kNoRecord;
        /// Made when the row is first previewed, and given up when the window closes. It stays with the row that made
        /// it: a copy of the row starts without one.
        StylePtr preview;

        InternalTableData() = default;
        InternalTableData(const InternalTableData& other) : RowData(other), recNum(other.recNum) {}
        InternalTableData& operator=(const InternalTableData& other);
        InternalTableData(InternalTableData&&) = default;
        InternalTableData& operator=(InternalTableData&&) = default;
        ~InternalTableData() = default;
    };

    /// Fills `checked`, which the window then edits, with the default templates of the forms in `formList`, such as
    /// "Invoice,Credit". `missingFonts` names the fonts to warn of. It and the callback may be null.
    TemplateSelectionWindow(short listId, std::vector<RecNum>& checked, const Util::TString& formList,
                            PreviewCallback callback, void* callbackData, const Util::TString* missingFonts);

    /// Runs the window.
    void ShowWindow();
    /// Whether it was closed with Apply or Upload.
    bool ApplyWasClicked() const { return m_ApplyClicked; }

    /// Has the window edit another list, as that list is.
    void SetSelectedForms(std::vector<RecNum>* checked) { m_Checked = checked; }
    /// Whether there is a row for every template, or only for each form's default.
    bool IsShowAllMode() const { return m_ShowAll; }
    void SetShowAllMode(bool showAll) { m_ShowAll = showAll; }
    /// Checks or clears the rows, which are made when the window opens.
    void SetCheckedForAllTemplates(bool checked) { SetCheckedForAll(checked); }
    std::vector<InternalTableData>& GetTableData() { return m_Rows; }
    /// Null unless the window is open.
    FormWinTag* GetFormWinHandle() const { return m_Window; }
    /// Deletes the template objects of the previews.
    void DeleteDesignPreviews();

protected:
    static long long FormProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                              long long value2);
    static long long TemplateSelectionWindowTableProc(ZoritTableTag* table, TableMessage message, long long value1,
                                                      long long value2);

    bool OnCreate(FormWinTag* window);
    void OnObjClick(short id);
    void OnPaint(const PaintInfo& paint);
    void OnDestroy();
    void OnRowActivated();

    void BuildListOfDefaultTemplates(const Util::TString& formList);
    void PopulateTableData();
    void SetUpUIAndTableData();
    void AddCheckedTemplate(RecNum recNum);
    void RemoveCheckedTemplate(RecNum recNum);
    bool IsCheckedTemplate(RecNum recNum) const;
    void SetCheckedForAll(bool checked);
    void GetRowData(RowData& data, std::size_t row) const;
    void SetRowData(const RowData& data, std::size_t row);

private:
    ZoritTableTag* Table() const;
    void AddRow(const CCustomStyle& element);
    void ShowMissingFonts();
    CFormStyle* PreviewOf(InternalTableData& row) const;

    FormWinTag* m_Window = nullptr;
    bool m_ShowAll = false;
    std::vector<InternalTableData> m_Rows;
    std::vector<RecNum>* m_Checked;
    bool m_ApplyClicked = false;
    bool m_PreviewDirty = false;
    const Util::TString* m_MissingFonts;
    void* m_CallbackData;
    short m_ListId;
    PreviewCallback m_Callback;
};
