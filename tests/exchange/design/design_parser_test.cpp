/*
 * Checks the design parser by writing XML texts to a temporary file, parsing them and reading the
 * results back through the getters. One parser serves a whole test, so a later parse starts from
 * the state an earlier one left behind. That is how the tests tell a result that was kept from one
 * that was cleared.
 */
#include "exchange/design/design_xml_parser.h"
#include "support/design_service.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class DesignParser : public testing::Test
{
protected:
    bool Parse(const std::string& document)
    {
        // The file name contains a conversion specifier, so a path that was used as a printf
        // format would no longer lead to the file.
        design.SetXMLFilePath(m_Folder.Write("100%s.xml", document));
        return design.Parse();
    }

    DesignXMLParser design;

private:
    TempFolder m_Folder;
};

TEST_F(DesignParser, FindsElementsAtAnyDepthAndListsLabelsFirst)
{
    // Numbers are read leniently: " 12.5px" gives 12, "x" gives 0, a width beyond int is held at
    // INT_MAX, and the missing height gives -1.
    ASSERT_TRUE(Parse(DesignWith(R"(<dataField fieldName="phone" left=" 12.5px" top="x" width="99999999999"/>
        <a><b><label labelFor="title" text="Größe"/><image imageId="7" zorder="top" height="5"/></b></a>
        <logo imageId="1"/><logo imageId="2"/>)",
                                 3)));

    const auto& fields = design.GetFieldInformationList();
    ASSERT_EQ(fields.size(), 2U);
    // The label follows the data field in the document and sits two levels deeper, yet it comes
    // first in the list.
    EXPECT_TRUE(fields[0].isLabel);
    EXPECT_EQ(fields[0].text, "Größe");
    EXPECT_EQ(std::tuple(fields[1].left, fields[1].top, fields[1].width, fields[1].height),
              std::tuple(12, 0, INT_MAX, -1));
    EXPECT_EQ(design.GetImageInformationList().at(0).zorder, "top");
    EXPECT_EQ(design.GetLogoID(), "");
    EXPECT_EQ(design.GetGridStyleID(), 3);
    EXPECT_EQ(design.GetGridBorderColor(), "#FF8000");

    // Without a file there is nothing to read, and the design read before stays.
    design.SetXMLFilePath("");
    EXPECT_FALSE(design.Parse());
    EXPECT_EQ(design.GetFieldInformationList().size(), 2U);
    EXPECT_EQ(design.GetGridStyleID(), 3);
}

TEST_F(DesignParser, RefusesWhatIsNotOneWholeDesignAndKeepsNothingOfTheOneBefore)
{
    std::string deep;
    // So many open elements would exhaust the stack of a reader that calls itself for each level.
    for (int level = 0; level < 100'000; ++level)
        deep += "<a>";
    const std::string documents[] = {"",
                                     DesignWith().substr(0, 200),
                                     DesignWith("<table/>"),
                                     DesignWith(deep),
                                     DesignWith("&unknown;"),
                                     "<design/>",
                                     "<!DOCTYPE d [<!ENTITY e 'text'>]>" + DesignWith("&e;")};
    for (const std::string& document : documents) {
        // A good design goes first in every round, so the empty list below shows that the refused
        // text cleared it.
        ASSERT_TRUE(Parse(DesignWith("<label labelFor='title'/>")));
        EXPECT_FALSE(Parse(document)) << document.substr(0, 60);
        EXPECT_TRUE(design.GetFieldInformationList().empty());
        // The table's border is only replaced by the table of the next whole design.
        EXPECT_EQ(design.GetGridBorderColor(), "#FF8000");
        EXPECT_EQ(design.GetGridBorderThickness(), "2");
    }
}

} // namespace
