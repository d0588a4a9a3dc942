/*
 * Checks the JSON written for a template, mostly by exporting it, parsing the text and comparing
 * single values. Page and Items export anew at each call, so they show the style as the test has
 * changed it so far. Further tests call the writers for single fields and cells, the Base64
 * functions and the command line program directly. The writers share cell tables that live outside
 * the style, which a test has to clear before relying on them.
 */
#include "exchange/json/json_entries.h"
#include "host/company/company_file.h"
#include "host/company/external_files.h"
#include "support/run_program.h"
#include "support/style_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Qt's parser lets control characters through, which JSON does not.
QJsonValue ParseStrictly(const std::string& document)
{
    bool inString = false;
    for (std::size_t i = 0; i < document.size(); ++i) {
        // The cast matters where char is signed: the bytes of "é" would be negative there and
        // count as control characters.
        EXPECT_FALSE(inString && static_cast<unsigned char>(document[i]) < ' ') << "at byte " << i;
        inString ^= document[i] == '"';
        // A backslash also skips the byte after it, so an escaped quote does not end the string
        // and an escaped backslash does not hide the quote that follows.
        i += document[i] == '\\' ? 1 : 0;
    }
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(document), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Qt gives an undefined value for a missing key, and looking further into that gives undefined
    // again. A wrong path therefore ends in an empty text or array instead of a crash.
    return parsed["destemplate"];
}

std::string TextOf(const QJsonValue& value)
{
    return value.toString().toStdString();
}

class JsonExport : public StyleFixture
{
protected:
    QJsonValue Page()
    {
        // The export takes the name by reference and leaves it escaped, so it needs a variable of
        // its own.
        Util::TString name = "N";
        return ParseStrictly(style->ExportTemplateToJSON(name))["formtype"]["page"];
    }

    std::vector<QJsonValue> Items(const char* fieldType)
    {
        std::vector<QJsonValue> items;
        for (const QJsonValue item : Page()["body"]["field"].toArray())
            if (item["fieldtype"] == fieldType)
                items.push_back(item);
        return items;
    }

    StylePtr style = NewTemplate();
};

TEST_F(JsonExport, NoTextBreaksTheDocument)
{
    // The text combines an apostrophe, quotes, a backslash, a line break, a control character, a
    // two-byte letter and a byte that is not valid UTF-8.
    const std::string awkward = "Bob's \"x\": \\\n\x01é\xFF";
    Field(*style, BILLTO).SetScreenTitle(awkward);
    // No value is compared for this column title. It is covered by the strict parse, which fails
    // if the title breaks the document.
    Field(*style, DESC).SetScreenTitle(awkward);
    style->GetFieldManager().GetFieldAs<FormTextField>(TEXT)->AddTextField({}, awkward);

    // The apostrophe is doubled and the invalid byte becomes U+FFFD, while the rest survives the
    // round trip. The text field below also loses its line break.
    EXPECT_EQ(TextOf(Items("BILLTO").at(0)["text"]), "Bob''s \"x\": \\\n\x01é\uFFFD");
    EXPECT_EQ(TextOf(Items("TEXT").at(0)["text"]), "Bob''s \"x\": \\\x01é\uFFFD");
    Util::TString name = "6\" \\";
    EXPECT_EQ(TextOf(ParseStrictly(style->ExportTemplateToJSON(name))["templateinfo"]["temmplatename"]), "6\" \\");
    // The caller's name comes back in its escaped form, with a backslash before the quote and
    // before the backslash.
    EXPECT_EQ(name, R"(6\" \\)");
}

TEST_F(JsonExport, PrintedColumnsAreTheTablesCellsFromLeftToRight)
{
    // Both edges belong to the rectangle: from -9 to 90 is a width of 100, and from 0 to 49 is a
    // height of 50.
    Field(*style, DESC).ChangeEntries(EntrySide::Label, [](CPrintResInfo& entry) { entry.SetRect({-9, 0, 90, 49}); });
    // A negative height is exported without its sign, so -12 becomes size "12".
    SetFont(*style, DESC, EntrySide::Label, {{.height = -12, .weight = LOGFONTA::kBoldWeight, .faceName = "Arial"}});
    Field(*style, CONAME).SetIsPrinted(false);
    Field(*style, BILLTO).SetIsPrinted(false);

    const QJsonValue labels = Page()["body"]["table"]["row"][0];
    const QJsonValue first = labels["cell"][0];
    EXPECT_THAT((std::vector{TextOf(first["fieldtype"]), TextOf(first["rect"]["width"]), TextOf(labels["height"]),
                             TextOf(first["font"]["size"]), TextOf(first["font"]["bold"])}),
                ElementsAre("DESC", "100", "50", "12", "TRUE"));
    // DESC is missing here because it is a table cell, BILLTO because it is not printed. CONAME is
    // listed even though it is not printed.
    EXPECT_EQ(Items("DESC").size() + Items("BILLTO").size(), 0U);
    EXPECT_EQ(Items("CONAME").size(), 1U);
    EXPECT_TRUE(FontCountsMatchEntries(*style));
}

TEST_F(JsonExport, TheWritersRecordCellsByFieldWithDefaultsAndNameTheLogoByItsPicture)
{
    // Cells recorded earlier would otherwise be found in the tables and hide the defaults expected
    // at the end.
    ClearCellTables();
    FormField* field = &Field(*style, DESC);
    Util::TString out;
    // With false the field is recorded as a cell and no text is written. The lookup of DESC below
    // finds what this call stored.
    style->WriteFormattedString(field, out, false);
    EXPECT_EQ(out, "");
    FormField* logo = &Field(*style, LOGO);
    // The logo's screen title holds the name of its picture, and the writer puts the path of the
    // pictures folder before it.
    logo->SetScreenTitle("logo.png");
    style->WriteFormattedString(logo, out, true);
    EXPECT_EQ(TextOf(QJsonDocument::fromJson(QByteArray::fromStdString(out)).object()["text"]),
              GetImagesFolderPath(true) + "logo.png");

    const auto cell = [](STYLE_FIELDS id) {
        Util::TString written;
        WriteCellFormattedString(id, "Label", written);
        return QJsonDocument::fromJson(QByteArray::fromStdString(written)).object();
    };
    const QJsonObject recorded = cell(DESC);
    EXPECT_EQ(std::pair(TextOf(recorded["value"]), TextOf(recorded["fieldtype"])),
              std::pair(Field(*style, DESC).GetTitle(0), std::string("DESC")));
    // SHIPVIA was not recorded, so it gets an empty value and the default font and border.
    const QJsonObject other = cell(SHIPVIA);
    EXPECT_THAT((std::vector{TextOf(other["value"]), TextOf(other["fieldtype"]), TextOf(other["font"]["name"]),
                             TextOf(other["font"]["size"]), TextOf(other["borderformat"]["borderstyle"]),
                             TextOf(other["borderformat"]["borderrcolor"])}),
                ElementsAre("", "SHIPVIA", "Arial", "9", "475007", "128"));
}

TEST_F(JsonExport, OnlyFilesOfThePicturesFolderAreEmbedded)
{
    // The length is given because the first byte is a null, which would otherwise end the text at
    // once.
    const std::string bytes("\0\xFFpicture", 9);
    WriteWholeFile(CExternalFiles::MakeDirectory() + "logo.png", bytes, WrittenFile::Picture);
    WriteWholeFile(CExternalFiles::MakeDirectory() + "../private", "private");
    EXPECT_TRUE(Page()["templatelogo"].isUndefined());

    Field(*style, LOGO).SetIsPrinted(true);
    // An empty name and a path out of the folder both have to give an image without content,
    // although the second file exists.
    for (const auto& [name, content] :
         {std::pair<std::string, std::string>{"logo.png", bytes}, {"", ""}, {"../private", ""}}) {
        Field(*style, LOGO).SetScreenTitle(name);
        // Each round adds one more image field, so the last item is the one with the current name.
        style->GetFieldManager().GetFieldAs<FormImageField>(IMAGE)->AddImageField({}, name);
        for (const QJsonValue& image : {Page()["templatelogo"]["image"], Items("IMAGE").back()["type"][0]["image"]})
            EXPECT_EQ(QByteArray::fromBase64(image["value"].toString().toLatin1()).toStdString(), content) << name;
    }
}

TEST_F(JsonExport, PicturesAreLookedForBesideTheCompanyAndEncodedWhole)
{
    const std::filesystem::path company = GetVTCurDataFSSpec();
    const Util::TString folder = company.stem().string() + " - Images/";
    EXPECT_EQ(GetImagesFolderPath(false), folder);
    EXPECT_EQ(GetImagesFolderPath(true), (company.parent_path() / folder).string());
    EXPECT_EQ(GetImagesFolderPath(true), CExternalFiles::GetDirectory());

    // Lengths from 0 to 4 cover both forms of padding and none. The last text also needs the
    // characters "/" and "+".
    const std::pair<std::string, std::string> encodings[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {std::string("\0\xFF\xFE\x01", 4), "AP/+AQ=="}};
    for (const auto& [bytes, text] : encodings)
        EXPECT_EQ(Base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), text);
    WriteWholeFile(CExternalFiles::MakeDirectory() + "three", "abc", WrittenFile::Picture);
    EXPECT_EQ(ReadImageFileAsBase64(GetImagesFolderPath(true) + "three"), "YWJj");
    // A missing file gives the same empty text as an empty one, so a caller cannot tell them
    // apart.
    EXPECT_EQ(ReadImageFileAsBase64(GetImagesFolderPath(true) + "none"), "");
}

TEST_F(JsonExport, TheProgramWritesEveryTemplate)
{
    UseSampleCompany();
    for (const CCustomStyle& element : ListCustomStyles()) {
        const ProgramResult result = RunVtforms({"json", TheCompany().Path(), element.GetName()});
        EXPECT_FALSE(ParseStrictly(result.output)["formtype"]["page"]["body"]["field"].toArray().isEmpty())
            << element.GetName();
    }
    EXPECT_EQ(RunVtforms({"json", TheCompany().Path(), "No such"}).exitCode, 1);
}

} // namespace
