/*
 * Checks single fields and the set that holds them. The first tests deal with a field's label and
 * data entries: titles, limits, switching on and off, tags and fonts. The later ones deal with the
 * set, which files fields by kind, keeps columns in order, trades positions with the engine's form
 * and gives out binders that read and change one value of a field. A missing field or entry is
 * answered with an empty value or an error code, and several tests pin which one.
 */
#include "small_template.h"
#include "support/no_memory.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsNull;

namespace {

CPrintResInfo At(const D_RECT& rect)
{
    CPrintResInfo attributes;
    attributes.SetRect(rect);
    return attributes;
}

// Takes a corner and a size as the engine does and turns them into the edges that At expects. The
// tag is set by hand, as it names the field and entry the record belongs to.
CF_FIELD Record(PrintTag tag, int x, int y, int width, int height)
{
    CF_FIELD record;
    record.tag = tag;
    At({x, y, x + width, y + height}).SaveCFFAttributes(record);
    return record;
}

// Gives the ids in the order in which the set holds its columns, so a test can see the effect of
// sorting.
std::vector<STYLE_FIELDS> ColumnIDs(const FormFieldManager& fields)
{
    std::vector<STYLE_FIELDS> ids;
    for (const FormColumnField* column : fields.GetColumns())
        ids.push_back(column->GetID());
    return ids;
}

TEST(FormField, TheScreenTitleFollowsTheFirstLabel)
{
    SmallTemplate form;
    FormField& field = form[TERMS];
    // The field starts with one label, "Terms", so the new one becomes entry 1.
    EXPECT_EQ(field.AddLabelField({}, "Second"), 1);
    EXPECT_EQ(field.GetScreenTitle(), "Terms");
    EXPECT_EQ(field.SetTitle("Nowhere", 3), kInvalidArgument);

    // The second label moves up to place 0, and the screen title goes with it.
    field.RemoveLabelField(0);
    EXPECT_EQ(field.GetScreenTitle(), "Second");
    // With the last label gone there is nothing to follow, so the title stays as it was.
    field.RemoveLabelField(0);
    EXPECT_EQ(field.GetScreenTitle(), "Second");
    // Index 0 is accepted even without a label, unlike index 3 above. The next label added becomes
    // entry 0 and brings its own title.
    EXPECT_EQ(field.SetTitle("Alone", 0), kOk);
    field.AddLabelField({}, "First again");
    EXPECT_EQ(field.GetTitle(0), "First again");
}

TEST(FormField, HoldsThirtyThreeEntriesAndAColumnOne)
{
    SmallTemplate form;
    // One data entry is there from the start, so 32 more fill the field and the next one is
    // refused with -1.
    for (int index = 1; index <= 32; ++index)
        ASSERT_EQ(form[TERMS].AddDataField({}), index);
    EXPECT_EQ(form[TERMS].AddDataField({}), -1);

    EXPECT_EQ(form[ITEM].AddLabelField({}, "More"), -1);
    form[ITEM].RemoveDataField(0);
    EXPECT_EQ(form.fields.GetNumColumns(), 4);
}

TEST(FormField, HidingKeepsWhatSwitchingOffDestroys)
{
    SmallTemplate form;
    FormColumnField& column = form.Column(ITEM);
    column.SetDataRes(At({100, 200, 400, 600}), 0);
    form.SetDataFont(ITEM, Font("Serif"));
    EXPECT_EQ(column.SetLockedState(true), kOk);

    // Hiding stops the printing but leaves the entry alone, so its lock and font are still there
    // afterwards.
    column.SetHideOnPrint(true);
    EXPECT_FALSE(column.GetIsPrinted());
    column.SetHideOnPrint(false);
    column.SetIsPrinted(true);
    EXPECT_TRUE(column.GetLockedState());
    EXPECT_EQ(form.DataFace(ITEM), "Serif");

    column.SetIsPrinted(false);
    // Switching off destroys the entry and gives up its font, but its place is remembered: the
    // width is 400 - 100 = 300.
    EXPECT_EQ(column.GetOldCFField().width, 300);
    EXPECT_TRUE(form.fonts.GetFontIndexes().empty());
    column.SetIsPrinted(true);
    // The new entry starts from defaults; neither the lock nor the rectangle comes back.
    EXPECT_FALSE(column.GetLockedState());
    EXPECT_EQ(column.GetDataRes(0), CPrintResInfo{});
}

// The label and data tags of one entry are neighbours, 340 and 341 for entry 1 of ITEM. Both the
// id and the index can be worked out from the tag, and a tag beyond the known fields gives NIL.
TEST(FormField, TagsNameFieldAndEntry)
{
    SmallTemplate form;
    EXPECT_EQ(form[ITEM].GetLabelTag(1), 340);
    EXPECT_EQ(form[ITEM].GetDataTag(1), 341);
    EXPECT_EQ(FormField::GetIDFromTag(341), ITEM);
    EXPECT_EQ(FormField::GetIndexFromTag(341), 1);
    EXPECT_EQ(FormField::GetIDFromTag(32767), NIL);
}

TEST(FormField, WithoutOverwriteAnEntryKeepsOnlyItsBorderColour)
{
    SmallTemplate form;
    CPrintResInfo red;
    red.SetBorderColor({0xFFFF, 0, 0});
    red.SetFillColor({0xFFFF, 0, 0});
    // The last argument says not to overwrite. The entry then keeps its own border colour but
    // still takes the fill colour.
    form[TERMS].SetLabelRes(red, 0, false);
    EXPECT_EQ(form[TERMS].GetLabelRes(0).GetBorderColor(), GlueColorTag{});
    EXPECT_EQ(form[TERMS].GetLabelRes(0).GetFillColor(), red.GetFillColor());
}

TEST(FormField, ReadFontsRemapTheStoredReferencesAndDropTheOthers)
{
    SmallTemplate form;
    form.SetDataFont(TERMS, Font("Liberation Serif"));
    const FontIndex serif = form[TERMS].GetDataRes(0).GetFontRef();
    // Added directly, so the table counts one use that no entry holds, and the font stays while
    // the cases come and go.
    const FontIndex sans = form.fonts.AddFont(Font("Liberation Sans"));
    const int sansUses = form.fonts.GetUseCount(sans);
    struct Case
    {
        const char* what;
        std::vector<FontIndex> newFonts, storedFonts;
        FontIndex expected;
        int expectedSansUses;
    };
    // Places in the two lists belong together: the font stored under storedFonts[i] is now
    // newFonts[i]. In the second case the entry's font is at place 1, but there is just one new
    // reference.
    const std::vector<Case> cases = {
        {"not stored: dropped", {sans}, {serif + 1}, FONTMGR_NIL, sansUses},
        {"stored beyond the new references: dropped", {sans}, {serif + 1, serif}, FONTMGR_NIL, sansUses},
        {"stored: remapped and counted", {sans}, {serif}, sans, sansUses + 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts from the serif font again, as the one before has changed the entry's
        // reference.
        form.SetDataFont(TERMS, Font("Liberation Serif"));
        form[TERMS].UpdateFonts(test.newFonts, test.storedFonts);
        EXPECT_EQ(form[TERMS].GetDataRes(0).GetFontRef(), test.expected);
        EXPECT_EQ(form.fonts.GetUseCount(sans), test.expectedSansUses);
    }
}

TEST(PrintAttributes, AResourceRecordHoldsWholeSixteenthsAndFourFormatFlags)
{
    // A sixteenth of an inch is 36000 / 16 = 2250 units and parts are cut off towards zero. -2300
    // becomes -1, the width 4600 + 2300 = 6900 becomes 3, and the height 2349 - 100 = 2249 becomes
    // 0.
    CPrintResInfo attributes = At({-2300, 100, 4600, 2349});
    attributes.SetFormat(0x10A03);
    attributes.SetFontPrinterIndex(20);
    PrintGenericResType record;
    record.font = 2;
    attributes.SavePrintGenericResAttributes(record);
    EXPECT_THAT((std::array{record.x, record.y, record.width, record.height}), ElementsAre(-1, 0, 3, 0));
    // The flags are the four bits of 0xF00, lowest first: 0xA is binary 1010 and gives 0, 1, 0, 1.
    EXPECT_THAT(record.formatFlags, ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(record.font, 2) << "a registered number means nothing without a font of the entry's own";

    record.formatFlags = {1, 0, 0, 0};
    attributes.LoadPrintGenericResAttributes(record);
    // Back from sixteenths: -1 * 2250 = -2250, and the right edge is -2250 + 3 * 2250 = 4500.
    EXPECT_EQ(attributes.GetRect(), (D_RECT{-2250, 0, 4500, 0}));
    // Just the four flag bits are replaced, 0xA00 by 0x100. The remaining 0x10003 stays.
    EXPECT_EQ(attributes.GetFormat(), 0x10103u);
}

TEST(FieldSet, AssignmentReachesEachKindAndLeavesFontCountsAlone)
{
    SmallTemplate source;
    source.Column(ITEM).SetOrder(7);
    source.Column(ITEM).SetWidth(BalType::Quantity(22));
    source[LOGO].SetScreenTitle("logo.png");
    source[STATICTEXTFOOTER].SetScreenTitle("Small print");
    source.fields.GetFooterFieldByID(STATICTEXTFOOTER)->SetFooterRowNumber(5);
    source[TEXT].SetTitle("Thank you", 0);
    source.SetDataFont(TERMS, Font("Serif"));

    SmallTemplate copy;
    // Assigning through the set must also carry what each kind adds: a column's order and width, a
    // logo's file name, a footer's row and the texts. The fonts are not touched, so the copy's
    // table is empty until it is assigned too.
    copy.fields = source.fields;
    EXPECT_TRUE(copy.fonts.GetFontIndexes().empty());
    copy.fonts = source.fonts;
    EXPECT_EQ(copy.fields.GetFooterFieldByID(STATICTEXTFOOTER)->GetFooterRowNumber(), 5);
    EXPECT_EQ(copy.Write(), source.Write());

    // Another name for the same object, so the three assignments below are self-assignments, which
    // must change nothing.
    SmallTemplate& same = copy;
    copy.fields = same.fields;
    copy.fonts = same.fonts;
    copy[TERMS] = same[TERMS];
    EXPECT_EQ(copy.Write(), source.Write());
}

TEST(FieldSet, FilesFieldsByKindAndSortsColumns)
{
    SmallTemplate form;
    EXPECT_EQ(form.fields.GetFieldByID(NIL), nullptr);
    EXPECT_EQ(form.fields.GetFieldByID(STYLE_FIELDS{149}), nullptr);
    // A box is found both as a box and as a field that is not a column; a column is not found as
    // the latter.
    EXPECT_EQ(form.fields.GetBoxFieldByID(TERMS), form.fields.GetNonColumnFieldByID(TERMS));
    EXPECT_EQ(form.fields.GetNonColumnFieldByID(ITEM), nullptr);
    EXPECT_TRUE(form.fields.RemoveField(&form[TERMS]));
    EXPECT_EQ(form.fields.GetNumBoxes(), 2);

    form.Column(ITEM).SetOrder(3);
    form.Column(QTY).SetOrder(2);
    // Adds 1 to the orders from 3 upwards: ITEM goes from 3 to 4 and QTY stays at 2.
    form.fields.ShiftAllColumnFieldOrderBy(1, 3);
    EXPECT_TRUE(form.fields.SortColumnsByOrder());
    EXPECT_THAT(ColumnIDs(form.fields), ElementsAre(QTY, ITEM));
    EXPECT_EQ(form.Column(ITEM).GetOrder(), 4);
    EXPECT_EQ(form.Column(QTY).GetOrder(), 2);
    EXPECT_EQ(form.fields.GetColumnFieldByID(QTY), &form.Column(QTY));

    for (FormColumnField* column : form.fields.GetColumns())
        column->SetIsPrinted(false);
    // An order of 9 would put QTY last if the columns were sorted.
    form.Column(QTY).SetOrder(9);
    EXPECT_TRUE(form.fields.SortColumnsByOrder()) << "without a printed column there is nothing to sort";
    EXPECT_THAT(ColumnIDs(form.fields), ElementsAre(QTY, ITEM));

    // The comparison takes pointers to its values and gives just the sign. In the last pair the
    // difference is 65534, which does not fit into a short.
    const std::tuple<short, short, int> orders[] = {{1, 2, -1}, {2, 1, 1}, {3, 3, 0}, {-1, 1, -1}, {32766, -32768, 1}};
    for (const auto& [a, b, comparison] : orders)
        EXPECT_EQ(CompareShortOrder(&a, &b), comparison) << a << ' ' << b;
}

TEST(FieldSet, ExchangesAttributesWithTheEnginesForm)
{
    SmallTemplate form;
    // The size of 500 by 300 is what the logo must keep when the engine reports 9 by 9.
    form[LOGO].SetDataRes(At({0, 0, 500, 300}), 0);
    form[TERMS].SetDataRes(At({1, 2, 3, 4}), 0);
    form[TERMS].SetLockedState(true);
    CUSTOM_FORM engine;
    engine.fields = {Record(form[LOGO].GetDataTag(0), 40, 50, 9, 9), Record(form[TERMS].GetDataTag(0), 70, 80, 9, 9)};
    // Column records are relative to the table's corner at 1000, 2000. The label lies 50 above it,
    // hence the negative y.
    engine.table = {.x = 1000, .y = 2000, .height = 700, .columns = {}};
    engine.table.columns.push_back(
        {Record(form[QTY].GetLabelTag(0), 10, -50, 90, 50), Record(form[QTY].GetDataTag(0), 10, 0, 90, 5)});

    // Locked fields are skipped, so TERMS keeps {1, 2, 3, 4}, as the record saved below shows.
    form.fields.LoadCFFAttributes(engine, SkipFieldsType::Locked, true);
    EXPECT_EQ(form[LOGO].GetDataRes(0).GetRect(), (D_RECT{40, 50, 540, 350})) << "the logo keeps its size";
    EXPECT_EQ(form[QTY].GetLabelRes(0).GetRect(), (D_RECT{1010, 1950, 1100, 2000}));
    // The data entry takes the table's height of 700 and not the 5 of its own record: 2000 + 700 =
    // 2700.
    EXPECT_EQ(form[QTY].GetDataRes(0).GetRect(), (D_RECT{1010, 2000, 1100, 2700}));

    form.fields.SaveCFFAttributes(engine);
    EXPECT_EQ(engine.fields[1], Record(form[TERMS].GetDataTag(0), 1, 2, 2, 2));
    // Saving subtracts the table's corner again, and the height is now 700.
    EXPECT_EQ(engine.table.columns[0].data, Record(form[QTY].GetDataTag(0), 10, 0, 90, 700));
}

TEST(FormField, TakesItsDataFromTheEnginesFormBeforeItsLabels)
{
    // Notes each call and passes it on to FormField, so that the order of the calls can be checked
    // while the field behaves as usual.
    struct Recording : TestField<FormField, TERMS>
    {
        Result SetLabelRes(const CPrintResInfo& attributes, int index, bool overwrite) override
        {
            calls.push_back("label " + std::to_string(index));
            return FormField::SetLabelRes(attributes, index, overwrite);
        }
        Result SetDataRes(const CPrintResInfo& attributes, int index, bool overwrite) override
        {
            calls.push_back("data " + std::to_string(index));
            return FormField::SetDataRes(attributes, index, overwrite);
        }
        std::vector<std::string> calls;
    };
    Recording field;
    field.SetIsPrinted(true);
    field.AddDataField({});
    CUSTOM_FORM engine;
    // The label comes first in the engine's list, so the expected order can come just from the
    // field and not from the list.
    for (const PrintTag tag : {field.GetLabelTag(0), field.GetDataTag(0), field.GetDataTag(1)})
        engine.fields.push_back(Record(tag, 1, 2, 3, 4));
    field.LoadCFFAttributes(engine, true);
    EXPECT_THAT(field.calls, ElementsAre("data 0", "data 1", "label 0"));
}

TEST(FieldSet, OrderAndTitleBindersHandOverTheFieldsOwnValues)
{
    SmallTemplate form;
    // Gives the address that the binder hands to its reader. Comparing addresses shows that it is
    // the field's own value and not a copy.
    const auto seen = [](const Binder& binder) {
        const void* value = nullptr;
        binder->GetValue([&value](const void* given) { value = given; });
        return value;
    };
    FormColumnField& quantity = form.Column(QTY);
    const auto* order = static_cast<const short*>(seen(form.fields.GetOrderBinderByID(QTY)));
    EXPECT_EQ(order, &quantity.GetOrder());
    quantity.SetOrder(7);
    // Seen through the pointer taken earlier, without asking the binder again.
    EXPECT_EQ(*order, 7);
    EXPECT_EQ(seen(form.fields.GetScreenTitleBinderByID(TERMS)), &form[TERMS].GetScreenTitle());

    // TERMS is no column and has no order, and DATE is not in this form. Both are answered with
    // the set's shared empty values.
    const auto* noOrder = static_cast<const short*>(seen(form.fields.GetOrderBinderByID(TERMS)));
    const auto* noTitle = static_cast<const Util::TString*>(seen(form.fields.GetScreenTitleBinderByID(DATE)));
    EXPECT_EQ(noOrder, &form.fields.GetEmptyOrder());
    EXPECT_EQ(noTitle, &form.fields.GetEmptyScreenTitle());
    EXPECT_EQ(*noOrder, 0);
    EXPECT_EQ(*noTitle, "");
}

TEST(FieldSet, GivesNoBinderWhenThereIsNoMemoryForOne)
{
    SmallTemplate form;
    // Sized in advance, so that the assignment under NoMemory has room for its five binders and
    // needs no memory itself.
    std::vector<Binder> made(5);
    {
        // Ends with the block, because the checks below need memory again.
        const NoMemory noMemory;
        made = {form[ITEM].IsPrintedBinder(), form.fields.GetScreenTitleBinderByID(LOGO),
                form.fields.GetOrderBinderByID(QTY), form.fields.GetIsOnScreenBinderByID(DATE),
                form.fields.GetIsVisibleBinderByID(STYLE_FIELDS{200})};
    }
    EXPECT_THAT(made, Each(IsNull()));
    EXPECT_NE(form[ITEM].IsPrintedBinder(), nullptr);
}

TEST(FieldSet, BindersReachTheKindAndRefuseForMissingFields)
{
    SmallTemplate form;
    const Util::TString name = "mark.png";
    const bool off = false;
    const short order = 4;
    bool notified = false;
    // Setting through the binder reaches the logo's own operation, so the file name changes as
    // well. The callback passed along is not called.
    EXPECT_EQ(form.fields.GetScreenTitleBinderByID(LOGO)->SetValue(&name, [&] { notified = true; }), kOk);
    EXPECT_EQ(form.fields.GetFieldAs<FormLogoField>(LOGO)->GetFileName(), name);
    EXPECT_FALSE(notified);
    EXPECT_EQ(form.fields.GetIsPrintedBinderByID(ITEM)->SetValue(&off, {}), kOk);
    // Switching off through the binder has its full effect and destroys the data entry.
    EXPECT_EQ(form[ITEM].GetNumberOfDataFields(), 0);

    // A box has no order and DATE is not in the form, so setting either is refused rather than
    // ignored.
    EXPECT_EQ(form.fields.GetOrderBinderByID(TERMS)->SetValue(&order, {}), kNotImplemented);
    EXPECT_EQ(form.fields.GetScreenTitleBinderByID(DATE)->SetValue(&name, {}), kNotImplemented);
    form.fields.GetIsVisibleBinderByID(STYLE_FIELDS{200})->GetValue([](const void* value) {
        EXPECT_FALSE(*static_cast<const bool*>(value));
    });

    // A set that answers otherwise for the fields that it lacks is asked through its own operations.
    struct Answering : FormFieldManager
    {
        using FormFieldManager::FormFieldManager;
        const Util::TString& GetEmptyScreenTitle() const override { return title; }
        Util::TString title = "(none)";
        Result SetEmptyOrder(short, const CBFunctor0&) const override { return kOk; }
    };
    // Holds no fields, so both binders below end up at the overridden operations.
    const Answering other(nullptr);
    other.GetScreenTitleBinderByID(DATE)->GetValue(
        [](const void* value) { EXPECT_EQ(*static_cast<const Util::TString*>(value), "(none)"); });
    // kOk comes from the override; the plain set above answered kNotImplemented.
    EXPECT_EQ(other.GetOrderBinderByID(TERMS)->SetValue(&order, {}), kOk);
}

TEST(FormField, AMissingItemIsReported)
{
    SmallTemplate form;
    const LogRecorder log;
    auto& texts = *form.fields.GetFieldAs<FormTextField>(TEXT);
    // The text field has one item, at 0. Setting item 1 is refused, and reading it falls back to
    // the screen title; the failed check is written to the log.
    EXPECT_EQ(texts.SetText("Lost", 1), kInvalidArgument);
    EXPECT_EQ(texts.GetText(1), texts.GetScreenTitle());
    EXPECT_THAT(log.lines, Contains(HasSubstr("pDataField != NULL")));
}

} // namespace
