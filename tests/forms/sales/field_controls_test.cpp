/*
 * Checks how sales fields title, hide and move the controls of a real host window. The window is
 * described as text, written once to a temporary folder and loaded as a module. OnTheForm opens
 * it, lets each field take hold of its controls through Create, runs the test's script and closes
 * the window again. Titles must therefore be set before OnTheForm, while resizing happens inside
 * the script.
 */
#include "core/fields/form_field_manager.h"
#include "forms/sales/sales_fields.h"
#include "host/windows/form_window.h"
#include "host/windows/table.h"
#include "support/company_fixture.h"
#include "support/scripted_user.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int kTable = 641;

// A "?" marks a title that a field is expected to replace or hide. The table's "footer 3 40"
// refers to window 3, whose label 0 receives the message's title.
constexpr std::string_view kWindow = R"(
[window 1]
title "Invoice"
size  600 400
label 608 10  10  100 20 "Invoice"
label 609 400 10  100 20 "?"
label 610 400 30  100 20 "Today"
label 613 10  40  100 20 "?"
label 627 200 70  100 20 "?"
label 629 301 70  100 20 "?"
label 630 301 90  100 20 "Net 30"
label 631 402 70  100 20 "?"
label 632 402 90  100 20 "Pat"
table 641 10  120 580 260 columns=2

[columns 2]
column 1 100 "?"
column 2 100 "?"
column 8 100 "?"
footer 3 40

[window 3]
label 0 10 10 200 20 "?"
)";

HINSTANCE WindowModule()
{
    // The folder is declared before the module and so is destroyed after it, which keeps the file
    // in place for as long as the module lives.
    static const TempFolder folder;
    static const std::string path = folder.Write("window.res", kWindow).parent_path();
    static const Module module{path};
    return &module;
}

class FieldControls : public CompanyFixture
{
protected:
    FieldControls()
    {
        fields.AddEach<FormTitleField, FormDateField, FormBillToField, FormPONumField, FormTermsField, FormRepField,
                       FormItemField, FormDescField, FormClassField>();
        // Added apart from the others because its constructor takes a row number.
        fields.Add<FormMsgField>(1);
    }

    void OnTheForm(const std::function<void(ScriptedForm&)>& script)
    {
        ScriptedUser user;
        user.OnWindow(1, [&](ScriptedForm& form) {
            for (FormField* field : fields.GetFields())
                field->Create(form.Window(), FormWinGetObjRefHandle(form.Window(), kTable));
            script(form);
            form.Close();
        });
        FormWinCreate({.module = WindowModule(), .itemList = 1, .proc = [](auto...) { return 0LL; }});
    }

    void Resize(const ScriptedForm& form, int dx, int spareWidth, int rightEdge) const
    {
        // This information is shared by the box fields, so it must be set before the first of them
        // is resized.
        FormBoxField::SetScreenInformation(2, spareWidth, 10, rightEdge);
        // The fields go from last to first because the boxes are placed from the right edge
        // towards the left.
        std::for_each(fields.GetFields().rbegin(), fields.GetFields().rend(),
                      [&](FormField* field) { field->ScreenResize(form.Window(), dx, 0, false); });
    }

    FormFieldManager fields{nullptr};
};

TEST_F(FieldControls, FieldsTitleOrHideTheirControls)
{
    // The title field leaves its control alone, so 608 still reads "Invoice" below.
    fields.GetFieldByID(TITLE)->SetScreenTitle("Not shown");
    fields.GetFieldByID(DESC)->SetScreenTitle("Work done");
    fields.GetFieldByID(MSG)->SetScreenTitle("Customer Message");
    OnTheForm([](ScriptedForm& form) {
        EXPECT_EQ(form.Text(608), "Invoice");
        EXPECT_EQ(form.Text(629), "Terms");
        EXPECT_EQ(form.Text(613), "     Bill To");
        EXPECT_FALSE(form.IsVisible(631) || form.IsVisible(632));
        // The resource has three columns; the one for the class field is not among the titles.
        EXPECT_THAT(form.ColumnTitles(kTable), ElementsAre("Item", "Work done"));
        FormMgrTag* footer = TableGetFooterForm(FormWinGetObjRefHandle(form.Window(), kTable));
        EXPECT_EQ(FormMgrGetObjTitle(footer, 0), "Customer &Message");
    });
}

TEST_F(FieldControls, BoxesShareANarrowWindowAndNeverOutgrowThemselves)
{
    OnTheForm([this](ScriptedForm& form) {
        // Two visible boxes share the missing 30, so each shrinks from 100 to 85. The right one
        // covers 97 to 182, and the left one ends 1 before it and covers 11 to 96.
        Resize(form, -50, -30, 182);
        EXPECT_EQ(form.Rect(630), (RECT{97, 90, 182, 110}));
        EXPECT_EQ(form.Rect(627), (RECT{11, 70, 96, 90}));
        EXPECT_EQ(form.Rect(631).left, 402) << "a hidden box takes no room";
        // The date moves with the window's edge, 400 - 50 = 350, while the title stays.
        EXPECT_EQ(form.Rect(610).left, 350);
        EXPECT_EQ(form.Rect(608).left, 10);

        // There are 300 to spare, but the boxes stop at their original width of 100 and just move
        // to the new right edge.
        Resize(form, 300, 300, 500);
        EXPECT_EQ(form.Rect(629), (RECT{400, 70, 500, 90}));
        EXPECT_EQ(form.Rect(627), (RECT{299, 70, 399, 90}));
    });
}

} // namespace
