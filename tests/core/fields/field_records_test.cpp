/*
 * Checks how the fields of a template are written to tagged records and read back, in the present
 * layout and in the first version. Helpers build record bodies by hand and nest them as a template
 * does, so that a test can fix single bytes, old layouts and broken records. SmallTemplate does
 * the full round trip of fields and fonts. The later tests cover refusal, unknown fields and
 * damage, where reading may fail but must not leave wrong font counts behind.
 */
#include "host/base/settings.h"
#include "host/company/upgrade.h"
#include "small_template.h"
#include "support/recorders.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using InnerRecords = std::vector<std::pair<UTag, SerializedRecordBuffer>>;

// Writes the values one after another. The type of each argument picks how it is stored, which is
// why callers spell out std::int16_t or short instead of passing a plain int.
template <typename... Values>
SerializedRecordBuffer Body(const Values&... values)
{
    SerializedRecordBuffer body;
    (body << ... << values);
    return body;
}

// The first version ends its texts with a zero, while the present one streams a string_view.
void AppendZeroEnded(SerializedRecordBuffer& body, std::string_view text)
{
    body.WriteBytes(std::as_bytes(std::span(text)));
    body << '\0';
}

/// A base record of the first version, whose entries lie at x 100 and whose state says locked and visible.
SerializedRecordBuffer OldBase(bool printed, std::string_view title)
{
    SerializedRecordBuffer body = Body(std::int16_t{printed}, std::int16_t{1});
    AppendZeroEnded(body, title);
    for (int entry = 0; entry < 2; ++entry) {
        // The edges are stored as left, right, top, bottom, so these read back as the rectangle
        // {100, 20, 300, 40}.
        body << std::int16_t{77} << 100 << 300 << 20 << 40;
        // The loop variable's type makes each of these a 16-bit value.
        for (const std::int16_t word : {2, 1, 4, 7, 0x302, 1, 0, 3, 0, 5})
            body << word;
        body << FONTMGR_NIL << std::int16_t{3};
    }
    body << 5u;
    return body;
}

// Wraps the records as a template nests them: the records of one field, inside a record tagged
// with the field's id, inside the part tagged {1, 0}. No font part is involved.
bool ReadField(SmallTemplate& form, STYLE_FIELDS id, const InnerRecords& records)
{
    UTagBufWriter inner;
    for (const auto& [tag, body] : records)
        inner.AddRecord(tag, body);
    UTagBufWriter fields;
    fields.AddRecord({static_cast<std::int16_t>(id), 0}, inner);
    UTagBufWriter record;
    record.AddRecord({1, 0}, fields);
    UTagBufReader reader(record.Content());
    return form.ReadFields(reader);
}

// Changes fields of the different kinds away from their defaults (box, column, logo, footer, image
// and text), so that a kind whose own record is lost in a round trip shows up.
void Customize(SmallTemplate& form)
{
    CPrintResInfo placed;
    placed.SetRect({1, 2, 3, 4});
    placed.SetFillColor({5, 6, 7});
    placed.SetHJust(HJUST::Right);
    form[TERMS].AddLabelField(placed, "Zahlungsziel für");
    form[TERMS].SetLockedState(true);
    form[QTY].SetIsPrinted(false);
    form[QTY].SetScreenTitle("Hours");
    form.Column(ITEM).SetOrder(3);
    // 125 with one decimal is 12.5.
    form.Column(ITEM).SetWidth(BalType::Quantity(125, 1));
    form[LOGO].SetScreenTitle("logo.png");
    form[STATICTEXTFOOTER].SetScreenTitle("Two\nlines");
    form[IMAGE].SetIsPrinted(false);
    form.fields.GetFieldAs<FormTextField>(TEXT)->AddTextField(placed, "Thank you");
    form.SetDataFont(TEXT, Font("Serif"));
}

TEST(FieldRecords, EveryKindComesBackAsItWasWritten)
{
    SmallTemplate form;
    Customize(form);
    SmallTemplate read;
    ASSERT_TRUE(read.Read(form.Write()));

    // Entry 1, because the field already had a label of its own at 0.
    EXPECT_EQ(read[TERMS].GetTitle(1), "Zahlungsziel für");
    EXPECT_EQ(read[TERMS].GetLabelRes(1), form[TERMS].GetLabelRes(1));
    EXPECT_TRUE(read[TERMS].GetLockedState());
    EXPECT_FALSE(read[QTY].GetIsPrinted());
    EXPECT_EQ(read[QTY].GetScreenTitle(), "Hours");
    EXPECT_EQ(read.Column(ITEM).GetOrder(), 3);
    EXPECT_EQ(read.Column(ITEM).GetWidth().ToString(), "12.5");
    EXPECT_EQ(read[LOGO].GetScreenTitle(), "logo.png");
    EXPECT_EQ(read[STATICTEXTFOOTER].GetSampleText(), "Two\nlines");
    EXPECT_EQ(read[TEXT].GetTitle(1), "Thank you");
    EXPECT_EQ(read.fonts.GetUseCount(0), 2);
    // Writing again must give the same bytes, which also covers what the checks above do not name.
    EXPECT_EQ(read.Write(), form.Write());
}

// Pins the bytes of the present version, so that a change to the layout fails here even if writing
// and reading still agree with each other.
TEST(FieldRecords, TheStoredLayoutIsFixed)
{
    const GlueColorTag blue{0, 0, 0xFFFF};
    // The 6 reads back as on screen, visible and not locked. The two ones are the numbers of
    // entries, and the title follows them.
    SerializedRecordBuffer base = Body(std::uint8_t{6}, std::uint8_t{1}, std::uint8_t{1}, std::string_view("Net"));
    // Both entries get the same values. 10, 30, 20, 40 come back as {10, 20, 30, 40}, since left
    // and right are stored ahead of top and bottom.
    for (int entry = 0; entry < 2; ++entry)
        base << 10 << 30 << 20 << 40 << 2 << 0 << 4 << 4 << 0x102 << 8 << 0 << -1 << 3 << blue << true << blue;
    SmallTemplate form;
    ASSERT_TRUE(ReadField(form, TERMS, {{{0, 1}, base}}));

    const CPrintResInfo data = form[TERMS].GetDataRes(0);
    EXPECT_EQ(data.GetRect(), (D_RECT{10, 20, 30, 40}));
    EXPECT_EQ(std::tuple(data.GetHJust(), data.GetDataType(), data.GetFormat(), data.GetBorder()),
              std::tuple(HJUST::Right, CF_DATA_TYPE::Date, 0x102u, FieldBorder::kBottom));
    EXPECT_EQ(data.GetFontPrinterIndex(), 3);
    // The two entries are stored alike, yet the data entry reads with the default layer and the
    // label with 0.
    EXPECT_EQ(data.GetLayer(), kDefaultLayer);
    EXPECT_EQ(form[TERMS].GetLabelRes(0).GetLayer(), 0u);
    EXPECT_TRUE(form[TERMS].GetIsOnScreen() && form[TERMS].GetIsVisible() && !form[TERMS].GetLockedState());
}

TEST(FieldRecords, ReadsTheFirstVersions)
{
    SmallTemplate form;
    // The second number of a tag is the version, here 0. Tag 0 is the base record, 2 the column's
    // and 3 the logo's.
    ASSERT_TRUE(ReadField(form, ITEM, {{{0, 0}, OldBase(true, "Part")}, {{2, 0}, Body(short{4}, short{5000}, 12u)}}));
    const CPrintResInfo data = form[ITEM].GetDataRes(0);
    EXPECT_EQ(data.GetRect(), (D_RECT{100, 20, 300, 40}));
    // The old format 0x302 is converted while reading and comes out as 0x502.
    EXPECT_EQ(data.GetFormat(), 0x502u);
    EXPECT_EQ(data.GetFillColor(), GlueColorRefToColor(kWhite));
    EXPECT_EQ(form[ITEM].GetScreenTitle(), "Part");
    EXPECT_EQ(form.Column(ITEM).GetOrder(), 4);
    // The stored 5000 comes out as a width of 12.5.
    EXPECT_EQ(form.Column(ITEM).GetWidth(), BalType::Quantity(125, 1));

    SerializedRecordBuffer fileName;
    AppendZeroEnded(fileName, "old.bmp");
    ASSERT_TRUE(ReadField(form, LOGO, {{{0, 0}, OldBase(false, "")}, {{3, 0}, fileName}}));
    EXPECT_EQ(form[LOGO].GetScreenTitle(), "old.bmp");
    EXPECT_TRUE(!form[LOGO].GetIsPrinted() && form[LOGO].GetIsOnScreen() && form[LOGO].GetLockedState());
}

TEST(FieldRecords, RefusesWhatItCannotRead)
{
    const std::uint8_t none = 0;
    // A valid base record without entries, so that each case below fails for the one reason it
    // names.
    const auto bare = Body(none, none, none, std::string_view("Title"));
    const struct
    {
        const char* what;
        STYLE_FIELDS id;
        InnerRecords records;
        std::size_t messages;
    } cases[] = {
        {"fewer entries than counted", TERMS, {{{0, 1}, Body(none, none, std::uint8_t{2}, std::string_view("T"))}}, 0},
        {"a later version", TERMS, {{{0, 2}, bare}}, 1},
        {"no base record", TERMS, {}, 0},
        {"no column record", ITEM, {{{0, 1}, bare}}, 0},
        {"another kind's record", ITEM, {{{0, 1}, bare}, {{3, 1}, Body(std::string_view("logo.png"))}}, 0},
        {"a short column record", ITEM, {{{0, 1}, bare}, {{2, 1}, Body(short{1})}}, 0},
        {"an old name without its end", LOGO, {{{0, 1}, bare}, {{3, 0}, Body('a', 'b')}}, 0},
    };
    for (const auto& each : cases) {
        // A new recorder and a new form for each case, so that messages and fields do not carry
        // over. Just the later version is worth a message to the user; the other cases are refused
        // silently.
        const MessageRecorder messages;
        SmallTemplate form;
        EXPECT_FALSE(ReadField(form, each.id, each.records)) << each.what;
        EXPECT_EQ(messages.texts.size(), each.messages) << each.what;
    }
}

TEST(FieldRecords, AFieldOverCapacityIsNotWritten)
{
    SmallTemplate form;
    form[TERMS].SetScreenTitle(std::string(30000, 'x'));
    UTagBufWriter writer;
    // The write fails as a whole, and the writer must be left without a half-written record.
    EXPECT_FALSE(form.fields.Write(writer));
    EXPECT_TRUE(writer.Content().empty());
}

TEST(FieldRecords, UnknownFieldsAreSkippedCountedAndMentioned)
{
    SmallTemplate newer;
    // Two fields that a plain SmallTemplate does not have, one column and one box.
    newer.fields.AddEach<TestField<FormColumnField, ITEMTYPE>, TestField<FormBoxField, REP>>();
    const auto messagesOfReading = [&](bool quiet) {
        const MessageRecorder messages;
        SmallTemplate form;
        // Unknown fields do not make the read fail; they are counted as problem fields.
        EXPECT_TRUE(form.Read(newer.Write(), quiet));
        EXPECT_EQ(form.fields.GetNumProblemFields(), 2);
        return messages.texts;
    };
    EXPECT_THAT(messagesOfReading(false), ElementsAre(HasSubstr("holds 2 field")));
    EXPECT_THAT(messagesOfReading(true), IsEmpty());

    // With both settings on, even a quiet read mentions the fields. They must come after the two
    // checks above, which rely on them being off.
    OverrideSetting(IniFile::Remote, "Upgrade", "isNewUpgradeFlow", "on");
    OverrideSetting(IniFile::Remote, "Upgrade", "isUpgradeFlowEnabled", "on");
    EXPECT_THAT(messagesOfReading(true), ElementsAre(HasSubstr("2 field(s) are not known")));
    // While data files are being converted, nothing is mentioned, even by a read that is not
    // quiet.
    const DataFileUpdateScope converting;
    EXPECT_THAT(messagesOfReading(false), IsEmpty());
}

TEST(FieldRecords, SurvivesEveryCutAndEveryDamagedByte)
{
    const MessageRecorder messages;
    SmallTemplate form;
    Customize(form);
    const Bytes stored = form.Write();
    for (std::size_t place = 0; place < stored.size(); ++place) {
        // A record cut short at any length, including zero bytes, must be refused.
        EXPECT_FALSE(SmallTemplate().Read(ByteView(stored).first(place))) << place;
        // The masks flip the lowest bit, the highest bit and all bits of one byte.
        for (const std::byte damage : {std::byte{0x01}, std::byte{0x80}, std::byte{0xFF}}) {
            Bytes damaged = stored;
            damaged[place] ^= damage;
            SmallTemplate read;
            // Damage may go unnoticed, for instance inside a title. What was read must then still
            // be consistent and fit to be written and read again.
            if (read.Read(damaged)) {
                EXPECT_TRUE(read.FontCountsAreRight()) << place;
                EXPECT_TRUE(SmallTemplate().Read(read.Write())) << place;
            }
        }
    }
}

} // namespace
