/*
 * Shows the preferences as a table of keys and values, with a field to edit the value of the
 * selected key. The state lives in ShowPreferencesWindow; bindings write the selected row and the
 * text into it, and the window procedure reads it from there.
 */
#include "application/company_features.h"
#include "application/desktop.h"
#include "desktop_actions.h"
#include "host/company/preferences.h"
#include "host/windows/form_window.h"
#include "host/windows/table.h"

namespace {

using namespace PreferencesWindow;

struct PreferencesEdit
{
    std::vector<Util::TString> keys = ListPreferenceKeys();
    int selected = 0;
    Util::TString value;

    // Throws for a row outside the list, also when there are no keys at all.
    const Util::TString& Key(int row) const { return keys.at(static_cast<std::size_t>(row)); }
};

long long PreferencesProc(FormWinTag* window, FormEvent event, FormObjTag*, short id, long long value1, long long)
{
    PreferencesEdit& edit = *FormWinGetDataHandle<PreferencesEdit>(window);
    if (event == FormEvent::GetRowCount)
        return std::ssize(edit.keys);
    if (event == FormEvent::GetRow) {
        RowRequest& request = *FormValueAs<RowRequest>(value1);
        request.texts = {{1, edit.Key(request.row)}, {2, GetPreference(edit.Key(request.row))}};
        return 0;
    }

    const bool apply = event == FormEvent::Click && id == FormButton::kOk;
    // The value is stored first and read back below, so the field and the table show what is
    // really kept. The window stays open for the next change.
    if (apply)
        SetPreferenceAndUpdateTemplates(edit.Key(edit.selected), edit.value);
    if (apply || event == FormEvent::LoadData || (event == FormEvent::DataChanged && id == kTable)) {
        edit.value = GetPreference(edit.Key(edit.selected));
        FormWinRefresh(window);
    }
    return apply ? ToAnswer(ClickResult::StayOpen) : 0;
}

} // namespace

void ShowPreferencesWindow(HWND parent)
{
    PreferencesEdit edit;
    FormWinCreate({.module = GetVTWinInstance(),
                   .itemList = kId,
                   .proc = PreferencesProc,
                   .data = &edit,
                   .parent = parent,
                   .bindings = {Bind::Rows(&edit.selected), Bind::LongText(&edit.value)}});
}
