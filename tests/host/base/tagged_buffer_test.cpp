/*
 * Writes a stream with one record nested in another, then reads it back whole, cut short, and
 * after a body outgrew its limit. SampleStream puts the same body in a plain record and in a
 * nested one, so the tests that use it rely on one known order.
 */
#include "host/base/tagged_buffer.h"

#include <gtest/gtest.h>

namespace {

UTagBufWriter SampleStream()
{
    SerializedRecordBuffer body;
    body << std::int16_t{-2} << "Grüße" << BalType::Quantity(-1250, 3) << GlueColorRefToColor(kWhite);
    UTagBufWriter inner;
    inner.AddRecord({7, 1}, body);
    UTagBufWriter outer;
    outer.AddRecord({1, 0}, body);
    outer.AddRecord({2, 9}, inner);
    return outer;
}

TEST(TaggedBuffer, NestedRecordsComeBackPastAnUnreadBody)
{
    UTagBufReader outer(SampleStream().Content());
    UTagBufReader inner;
    SerializedRecordBuffer body;
    UTag tag;
    // Two tags are fetched in a row, so the first record's body is skipped without having been
    // read.
    ASSERT_TRUE(outer.GetNextTag(tag) && outer.GetNextTag(tag));
    EXPECT_EQ(tag.version, 9);
    ASSERT_TRUE(outer.GetNextRecord(inner) && inner.GetNextTag(tag) && inner.GetNextRecord(body));

    std::int16_t number = 0;
    Util::TString text;
    BalType quantity;
    GlueColorTag color;
    body >> number >> text >> quantity >> color;
    EXPECT_TRUE(body.Good());
    EXPECT_EQ(number, -2);
    EXPECT_EQ(text, "Grüße");
    EXPECT_EQ(quantity.ToString(), "-1.250");
    EXPECT_TRUE(quantity.IsQuantity());
    EXPECT_EQ(color.blue, 0xFFFF);

    EXPECT_FALSE((body >> number).Good());
    EXPECT_FALSE(outer.GetNextTag(tag));
    EXPECT_FALSE(outer.IsDamaged());
}

TEST(TaggedBuffer, ACutStreamNeverYieldsItsLastRecord)
{
    const UTagBufWriter stream = SampleStream();
    // The second record is cut in each pass. Its tag must stay hidden even when just the last byte
    // of its body is gone.
    for (std::size_t size = 0; size < stream.Content().size(); ++size) {
        UTagBufReader reader(stream.Content().first(size));
        UTag tag;
        EXPECT_FALSE(reader.GetNextTag(tag) && reader.GetNextTag(tag)) << size;
    }
}

TEST(TaggedBuffer, ABodyOverItsCapacityIsNotWritten)
{
    // The two values need 4 + 2 = 6 bytes, one more than the capacity.
    SerializedRecordBuffer body(5);
    body << std::int32_t{1} << std::int16_t{2};
    UTagBufWriter writer;
    EXPECT_FALSE(writer.AddRecord({}, body));
    EXPECT_TRUE(writer.Content().empty());
}

} // namespace
