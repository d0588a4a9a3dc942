/*
 * Checks the resource parser on small texts, then walks the string lists and messages that the
 * program really loads. The first part fixes how rows are read; the second finds entries that
 * clash or do not load.
 */
#include "base/resource_parser.h"
#include "core/style_registry.h"
#include "host/base/messages.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives the rows of the first section; text without any section makes at(0) throw.
Resource Parse(std::string_view content)
{
    Resource rows;
    ParseRows(SplitSections(content, "sample.res").at(0), rows);
    return rows;
}

TEST(Resources, RowsHoldCellsAttributesAndContinuedTexts)
{
    // The hash inside quotes is text and the one outside starts a note. The row that begins with a
    // plus adds its text to the last cell and its attribute to the same row.
    const Resource rows =
        Parse("# Heading\n[items 5]\n-3 0x10 tip=\"a # b\" \"say \\\"x\\\"\\n\" # note\n + \"more\" w=2\n");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_THAT(rows[0].cells, ElementsAre("-3", "0x10", "say \"x\"\nmore"));
    // That is -3 + 16 + 2, so hexadecimal is read as well.
    EXPECT_EQ(rows[0].Number(0) + rows[0].Number(1) + rows[0].NumberAttribute("w"), 15);
    EXPECT_EQ(rows[0].Attribute("tip"), "a # b");
}

TEST(Resources, ADamagedOneNamesItsFileAndLine)
{
    EXPECT_THAT([] { Parse("[strings 1]\n\n1 \"open"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("sample.res:3")));
}

TEST(Resources, NoStringOrMessageIsDefinedTwice)
{
    for (const HINSTANCE module : {GetVTWinInstance(), GetStyleInstance()}) {
        for (const int list : ListResources(module, "strings")) {
            std::set<int> indexes;
            // Inserting an index that the set already holds gives false, and the row's origin then
            // says where the repeat is.
            for (const ResourceRow& row : *FindResource(module, "strings", list))
                EXPECT_TRUE(indexes.insert(row.Number(0)).second) << row.origin;
        }
    }
    for (const int id : ListResources(GetVTWinInstance(), "message")) {
        const Resource& rows = *FindResource(GetVTWinInstance(), "message", id);
        EXPECT_EQ(std::ranges::count_if(rows, [](const ResourceRow& row) { return row.Text(0) == "text"; }), 1) << id;
        EXPECT_NO_THROW(LoadMessage(id, MessageKind::Warning));
    }
}

} // namespace
