/*
 * Checks the life of a stored template: writing it under a name, reading it back, surviving failed
 * writes and damaged records, and locking it against other users. A style remembers the list
 * element it was read from or written to, and a write without a name goes back there. The list
 * leads from a name to a record number, and the record holds the packed content. OtherUser stands
 * for somebody else in the same company. Refusals wait until ShowDelayedMessages tells them, so
 * the lock tests call it before they look.
 */
#include "forms/sales/invoice_style.h"
#include "host/base/clock.h"
#include "host/base/tagged_buffer.h"
#include "host/company/delayed_messages.h"
#include "host/company/preferences.h"
#include "host/company/records.h"
#include "support/message_script.h"
#include "support/recorders.h"
#include "support/style_fixture.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class StyleRecord : public StyleFixture
{
protected:
    // Returns the very style that was written, so a test can go on editing and writing it as the
    // owner of that record.
    static StylePtr StoreTitled(std::string_view name, const std::string& title)
    {
        StylePtr style = NewTemplate();
        Field(*style, TITLE).SetScreenTitle(title);
        StoreTemplate(*style, name);
        return style;
    }

    static DBRecord RecordOf(std::string_view name)
    {
        return {DBRecordType::Template, CCustomStyle::Named(name).GetStyleRecNum()};
    }

    static std::string StoredTitle(std::string_view name) { return ReadTemplate(name)->m_GetTitle(); }

    MessageRecorder messages;
};

TEST_F(StyleRecord, KeepsEverythingThatItStores)
{
    // Without enhanced pricing the base rate column moves on every write.
    ChangePreferences([](Preferences& preferences) { preferences.enhancedPricing = true; });
    const StylePtr style = NewTemplate();
    EXPECT_TRUE(style->IsChanged());
    style->ChangeColorScheme(ColorScheme::Blue);
    style->GetPageInfo()->SetNumberOfCopies(3);
    style->SetIsPreDefinedFlag(true);
    MarkAsDesigned(*style);
    // The name is cut when stored: of its 40 characters the first 31 remain.
    ASSERT_TRUE(style->m_Write("A name that is far too long for the list"));
    const std::string name = "A name that is far too long for";
    const Bytes written = StoredRecord(name);

    TheCompany().Reopen();
    const StylePtr read = ReadTemplate(name);
    EXPECT_FALSE(read->IsChanged());
    EXPECT_TRUE(read->IsPredefined() && read->GetHasBeenToLayoutEditor());
    EXPECT_EQ(read->GetPageInfo()->GetNumberOfCopies(), 3);
    // The scheme's fonts took the place of others, so the table read back numbers them anew.
    CPrintResInfo readBillTo = Field(*read, BILLTO).GetDataRes(0);
    CPrintResInfo storedBillTo = Field(*style, BILLTO).GetDataRes(0);
    EXPECT_EQ(FontOf(*read, BILLTO, EntrySide::Data), FontOf(*style, BILLTO, EntrySide::Data));
    // Only the font numbers may differ, so they are blanked before the rest of the two entries is
    // compared.
    readBillTo.SetFontRef(FONTMGR_NIL);
    storedBillTo.SetFontRef(FONTMGR_NIL);
    EXPECT_EQ(readBillTo, storedBillTo);
    EXPECT_EQ(FontOf(*read, TITLE, EntrySide::Label), FontOf(*style, TITLE, EntrySide::Label));
    EXPECT_TRUE(FontCountsMatchEntries(*read));

    // The first rewrite need match only in size, since the fonts were numbered anew. From then on
    // nothing is left to renumber, and another round must give the same bytes.
    ASSERT_TRUE(read->m_Write({}));
    const Bytes rewritten = StoredRecord(name);
    EXPECT_EQ(rewritten.size(), written.size());
    ASSERT_TRUE(ReadTemplate(name)->m_Write({}));
    EXPECT_EQ(StoredRecord(name), rewritten);
    EXPECT_THAT(ListCustomStyles(), SizeIs(1));
}

TEST_F(StyleRecord, AHiddenBaseRateIsStoredAsItsOwnTemplateChoseIt)
{
    ChangePreferences([](Preferences& preferences) { preferences.enhancedPricing = true; });
    const StylePtr style = NewTemplate();
    Field(*style, BASERATE).SetIsPrinted(true);
    SetFont(*style, BASERATE, EntrySide::Data, {{.height = -7, .faceName = "Courier New"}, {}});
    StoreTemplate(*style, "With");
    const StylePtr plain = NewTemplate();
    Field(*plain, BASERATE).SetIsOnScreen(false);
    StoreTemplate(*plain, "Without");

    ChangePreferences([](Preferences& preferences) { preferences.enhancedPricing = false; });
    const LogRecorder log;
    const StylePtr read = ReadTemplate("With");
    EXPECT_TRUE(FontCountsMatchEntries(*read));
    EXPECT_THAT(log.lines, IsEmpty());
    // The same style has just read With, whose base rate prints; that choice must not pass into
    // Without when it is written.
    ASSERT_TRUE(read->m_Read("Without", true, true) && read->m_Write({}));

    ChangePreferences([](Preferences& preferences) { preferences.enhancedPricing = true; });
    EXPECT_FALSE(ReadTemplate("Without")->m_FieldInUse(BASERATE));
}

TEST_F(StyleRecord, AbsurdLengthsAndWidthsAreReadWithinBounds)
{
    const StylePtr style = NewTemplate();
    Field(*style, BILLTO).ChangeEntry(EntrySide::Data, 0, [](CPrintResInfo& entry) {
        // The distance between these edges is 4294967295, which in 32 bits would wrap to -1; the
        // width read back must still be above 0.
        entry.SetRect({INT32_MIN, 0, INT32_MAX, 0});
    });
    Column(*style, DESC).SetWidth(BalType::Quantity(-5));
    StoreTemplate(*style, "Absurd");

    const StylePtr read = ReadTemplate("Absurd");
    EXPECT_GT(Field(*read, BILLTO).GetDataRes(0).GetRect().Width(), 0);
    EXPECT_EQ(Column(*read, DESC).GetWidth(), Column(*read, DESC).GetDefaultWidth());
}

TEST_F(StyleRecord, AnUnknownNameGivesDefaultsOnlyWhenAskedTo)
{
    const StylePtr style = StoreTitled("First", "One");
    EXPECT_FALSE(InvoiceStyle().m_Read("Second", false, true));

    // With defaults allowed, the unknown name is no failure: the style drops the title One, takes
    // Invoice and lets go of First, so the write below makes a record of its own.
    ASSERT_TRUE(style->m_Read("Second", true, true));
    EXPECT_EQ(style->m_GetTitle(), "Invoice");
    ASSERT_TRUE(style->m_Write("Second"));
    EXPECT_EQ(StoredTitle("First"), "One");
}

TEST_F(StyleRecord, ASecondReadIsSkippedOnlyForTheSameRecordAMomentLater)
{
    const ManualClock clock;
    StoreTitled("First", "One");
    StoreTitled("Second", "Two");

    const StylePtr style = ReadTemplate("First");
    Field(*style, TITLE).SetScreenTitle("Edited");
    // After 1500 the read is still skipped and the edit stays; at 1501 the record is read and the
    // edit is lost.
    ManualClock::Advance(1500);
    ASSERT_TRUE(style->m_Read("First", true, true));
    EXPECT_EQ(style->m_GetTitle(), "Edited");
    ManualClock::Advance(1);
    ASSERT_TRUE(style->m_Read("First", true, true));
    EXPECT_EQ(style->m_GetTitle(), "One");

    ASSERT_TRUE(style->m_Read("Second", true, true));
    EXPECT_EQ(style->m_GetTitle(), "Two");
    // The defaults taken for Unknown replace what was read, so Second must be read again although
    // the clock has not moved.
    ASSERT_TRUE(style->m_Read("Unknown", true, true) && style->m_Read("Second", true, true));
    EXPECT_EQ(style->m_GetTitle(), "Two");
}

TEST_F(StyleRecord, WritingOverAnotherTemplateGivesThatOneARecordOfItsOwn)
{
    StoreTitled("First", "One");
    StoreTitled("Second", "Two");
    const DBRecord replaced = RecordOf("Second");

    const StylePtr style = ReadTemplate("First");
    Field(*style, TITLE).SetScreenTitle("Copy");
    // The true allows writing over another template. From here on the style belongs to Second, so
    // the write without a name goes there and First keeps its title.
    ASSERT_TRUE(style->m_Write("Second", true));
    Field(*style, TITLE).SetScreenTitle("Copy again");
    ASSERT_TRUE(style->m_Write({}));

    EXPECT_EQ(StoredTitle("First"), "One");
    EXPECT_EQ(StoredTitle("Second"), "Copy again");
    Bytes content;
    EXPECT_EQ(replaced.Read(content), DBStatus::NoRecord);
}

TEST_F(StyleRecord, AFailedWriteLeavesTheStoredTemplateAndCanBeRepeated)
{
    StoreTitled("Taken", "Other");
    const StylePtr style = StoreTitled("Mine", "Before");
    const Bytes before = StoredRecord("Mine");
    const RecNum number = style->GetSpecifiedStyle()->GetStyleRecNum();
    Field(*style, TITLE).SetScreenTitle("After");

    // A failure may come at the record or at the template list; either way the old bytes must stay
    // in place.
    for (const auto what : {FailingWrites::Of::Records, FailingWrites::Of::TemplateList}) {
        const FailingWrites failing(what);
        EXPECT_FALSE(style->m_Write("Mine"));
        EXPECT_FALSE(style->m_Write("Mine", true));
    }
    // No write failure is in force here: the name belongs to another template and the overwrite
    // flag is not given.
    EXPECT_FALSE(style->m_Write("Taken"));

    // A record that cannot be packed.
    Field(*style, STATICTEXTFOOTER).SetScreenTitle(std::string(70000, 'x'));
    EXPECT_EQ(style->WriteRecord(), kNoRecord);
    EXPECT_FALSE(style->m_Write("Mine"));
    EXPECT_EQ(StoredRecord("Mine"), before);

    Field(*style, STATICTEXTFOOTER).SetScreenTitle({});
    ASSERT_TRUE(style->m_Write("Mine"));
    EXPECT_EQ(StoredTitle("Mine"), "After");
    EXPECT_EQ(StoredTitle("Taken"), "Other");
    // The number is still the one from before the failures, so the successful write went to the
    // same record.
    EXPECT_EQ(CCustomStyle::Named("Mine").GetStyleRecNum(), number);
}

TEST_F(StyleRecord, NothingIsWrittenWhileAnotherUserHoldsALock)
{
    const StylePtr style = StoreTitled("Shared", "Before");
    Field(*style, TITLE).SetScreenTitle("After");
    // Each pass has an OtherUser of its own, so the lock on the one template is gone before the
    // whole list is locked.
    for (const bool wholeList : {false, true}) {
        OtherUser other;
        wholeList ? other.LockTemplateList() : other.LockTemplate("Shared");
        EXPECT_FALSE(style->m_Write("Shared"));
        EXPECT_FALSE(style->m_Write("Shared", true));
    }
    EXPECT_EQ(StoredTitle("Shared"), "Before");
}

TEST_F(StyleRecord, ARecordThatIsCutAnywhereIsRefused)
{
    StoreTitled("Cut", "Whole");
    const Bytes whole = StoredRecord("Cut");
    // The step grows with the cut, giving 1, 2, 3, 5, 7, 10, 14 and so on, so small cuts are tried
    // closely and large ones sparsely.
    for (std::size_t missing = 1; missing <= whole.size(); missing += 1 + missing / 3) {
        ASSERT_TRUE(RecordOf("Cut").Write(ByteView(whole).first(whole.size() - missing)));
        // Defaults are allowed here, but they stand in only for an unknown name and not for a
        // damaged record.
        EXPECT_FALSE(InvoiceStyle().m_Read("Cut", true, true)) << missing;
        EXPECT_THAT(StoredRecord("Cut"), SizeIs(whole.size() - missing));
    }
}

TEST_F(StyleRecord, VerifyFindsUnreadableRecordsAndUnknownFieldsAndCanResetThem)
{
    StoreTitled("Unreadable", "Mine");
    ASSERT_TRUE(RecordOf("Unreadable").Write(Bytes(20, std::byte{7})));
    const StylePtr foreign = NewTemplate();
    static constexpr FieldTraits kUnknown{.id = MEMO};
    foreign->GetFieldManager().Add<FieldOf<FormField, kUnknown>>();
    StoreTemplate(*foreign, "Foreign");

    for (const char* name : {"Unreadable", "Foreign"}) {
        CCustomStyle element = CCustomStyle::Named(name);
        const Bytes damaged = StoredRecord(name);
        const LogRecorder log;
        // Without the reset, verifying only logs the record number and leaves the bytes alone;
        // with it, the record becomes a default invoice that passes the next check.
        EXPECT_FALSE(InvoiceStyle(&element).VerifyRecord(false));
        EXPECT_THAT(log.lines, Contains(HasSubstr("record " + std::to_string(element.GetStyleRecNum()))));
        EXPECT_EQ(StoredRecord(name), damaged);

        EXPECT_TRUE(InvoiceStyle(&element).VerifyRecord(true));
        EXPECT_TRUE(InvoiceStyle(&element).VerifyRecord(false));
        EXPECT_EQ(StoredTitle(name), "Invoice");
    }
    EXPECT_THAT(messages.texts, IsEmpty());
}

class StyleLocks : public StyleRecord
{
protected:
    // Shows what is waiting, expects exactly one message and empties the recorder, so each call
    // covers only what happened since the last one.
    std::string Told()
    {
        ShowDelayedMessages();
        EXPECT_THAT(messages.texts, SizeIs(1));
        return CatStrings(std::exchange(messages.texts, {}), '\n');
    }

    // Stored while the fixture is being constructed, after its base classes, so the company has to
    // be open by then.
    StylePtr style = StoreTitled("Shared", "Invoice");
};

TEST_F(StyleLocks, ARefusalNamesTheHolderAndLeavesNoLock)
{
    {
        OtherUser other("Pat");
        other.LockTemplate("Shared");
        EXPECT_FALSE(style->m_LockStyle(nullptr));
        EXPECT_THAT(Told(), HasSubstr("Pat"));
    }
    {
        OtherUser other("Sam");
        other.LockTemplateList();
        EXPECT_FALSE(style->m_LockStyleNList(nullptr));
        EXPECT_THAT(Told(), HasSubstr("Sam"));
        // The pair is taken whole or not at all: when the list cannot be had, no lock on the
        // template may be left behind.
        EXPECT_FALSE(style->GetSpecifiedStyle()->IsWriteLocked());
    }

    ASSERT_TRUE(style->m_LockStyleNList(nullptr));
    EXPECT_TRUE(style->m_Write("Shared", true));
    OtherUser other;
    // The write has not given up the list lock; it stays until the release below.
    other.Does([] { EXPECT_FALSE(ListLockScope(GetCustomStyleListPtr()).IsLocked()); });
    style->m_ReleaseStyleNListLock();
    other.Does([] { EXPECT_TRUE(ListLockScope(GetCustomStyleListPtr()).IsLocked()); });
}

TEST_F(StyleLocks, ATemplateThatWasChangedOrDeletedElsewhereCannotBeLocked)
{
    OtherUser other;
    other.Does([] { StoreTitled("Shared", "Theirs"); });
    // The style was written before the other user's change, so it is out of date and neither a
    // lock nor a write is granted.
    EXPECT_FALSE(style->m_LockStyle(nullptr));
    EXPECT_THAT(Told(), HasSubstr("changed"));
    EXPECT_FALSE(style->m_Write({}));

    other.Does([] { EXPECT_TRUE(CCustomStyle::Named("Shared").DeleteElement()); });
    EXPECT_FALSE(style->m_LockStyle(nullptr));
    EXPECT_THAT(Told(), HasSubstr("deleted"));
}

TEST_F(StyleLocks, EachRefusalIsToldWithItsOwnMessage)
{
    // One way to be refused: a label for failure messages, a call that returns true when the lock
    // was refused, and the message it must lead to.
    struct Case
    {
        const char* refusal;
        std::function<bool()> refused;
        LockMessage told;
    };
    const StylePtr other = StoreTitled("Other", "Invoice");
    // The order counts: the cases share one company, and Shared is deleted last because earlier
    // ones need it.
    const Case cases[] = {
        {"template in use",
         [&] {
             OtherUser pat;
             pat.LockTemplate("Shared");
             return !style->m_LockStyle(nullptr);
         },
         LockMessage::ItemInUse},
        {"list in use",
         [&] {
             OtherUser pat;
             pat.LockTemplateList();
             return !style->m_LockStyleNList(nullptr);
         },
         LockMessage::ListInUse},
        {"list changed",
         [&] {
             OtherUser().Does([] { StoreTitled("Theirs", "Invoice"); });
             const bool refused = other->m_OnFormLock(nullptr) == 1;
             other->m_ReleaseStyleNListLock();
             return refused;
         },
         LockMessage::ListChanged},
        {"template changed",
         [&] {
             OtherUser().Does([] { StoreTitled("Shared", "Theirs"); });
             return !style->m_LockStyle(nullptr);
         },
         LockMessage::ItemChanged},
        {"template deleted",
         [&] {
             OtherUser().Does([] { EXPECT_TRUE(CCustomStyle::Named("Shared").DeleteElement()); });
             return !style->m_LockStyle(nullptr);
         },
         LockMessage::Deleted},
    };
    for (const Case& refusal : cases) {
        const MessageScript told;
        EXPECT_TRUE(refusal.refused()) << refusal.refusal;
        EXPECT_THAT(told.Entries(), IsEmpty()) << "A refusal is told after the event";
        ShowDelayedMessages();
        EXPECT_THAT(told.Entries(), ElementsAre(StringEntry{kLockMessages, refusal.told})) << refusal.refusal;
        EXPECT_THAT(told.Shown(), Each(Field(&ShownMessage::kind, MessageKind::Warning)));
        messages.texts.clear();
    }
}

TEST_F(StyleLocks, WhereNoLockCanBeHadTheTemplateCountsAsLockedAndTheListAsInUse)
{
    // Something of the lock file's name that is no file keeps every lock of that company from being had.
    const std::filesystem::path path = TheCompany().Folder() / "Unlockable.vtc";
    VTCompanyFile::Create(path, [] { StoreTitled("Shared", "Invoice"); });
    // Made after Shared is stored, as a write is refused once locks cannot be had.
    std::filesystem::create_directory(path.string() + "-locks");
    const VTCompanyFile company(path);
    const StylePtr shared = ReadTemplate("Shared");

    // The call succeeds although no lock is held, so a true here does not prove that the template
    // is write locked.
    EXPECT_TRUE(shared->m_LockStyle(nullptr));
    EXPECT_FALSE(shared->GetSpecifiedStyle()->IsWriteLocked());
    EXPECT_EQ(shared->m_OnFormLock(nullptr), 1);
    ShowDelayedMessages();
    EXPECT_THAT(messages.texts, IsEmpty()) << "only a list in use is told";

    EXPECT_FALSE(shared->m_LockStyleNList(nullptr));
    EXPECT_THAT(Told(), HasSubstr("Another user"));
    EXPECT_FALSE(shared->m_Write("Shared", true));
}

TEST_F(StyleLocks, AChangedListRefusesTheFirstSaveAndHasTheNameCheckedAgain)
{
    OtherUser().Does([] { StoreTitled("Theirs", "Invoice"); });
    // The refusal also takes in the new state of the list, so the next try returns 0 and holds the
    // list lock until it is released.
    EXPECT_EQ(style->m_OnFormLock(nullptr), 1);
    EXPECT_THAT(Told(), HasSubstr("changed"));
    EXPECT_NE(style->m_GetStyleName(), "Shared");

    EXPECT_EQ(style->m_OnFormLock(nullptr), 0);
    style->m_ReleaseStyleNListLock();

    const StylePtr standard = NewTemplate();
    standard->SetIsPreDefinedFlag(true);
    StoreTemplate(*standard, "Standard");
    OtherUser().Does([] { StoreTitled("Theirs too", "Invoice"); });
    EXPECT_EQ(standard->m_OnFormLock(nullptr), 1);
    EXPECT_THAT(Told(), HasSubstr("changed"));
    EXPECT_EQ(standard->m_GetStyleName(), "Standard") << "a standard template keeps its name";
    standard->m_ReleaseStyleNListLock();
}

} // namespace
