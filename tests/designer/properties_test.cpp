/*
 * Drives the designer's properties dialog with scripted input and checks the outcome in the style,
 * in the stored template and on a printed page. A script is registered before the double-click or
 * menu choice that opens the dialog, because the dialog runs inside that call. Results are mostly
 * read once the designer has closed, from the fixture's style or from a template read afresh.
 * Entry rectangles are in page units, 36000 to the inch, while the designer's own rectangles are
 * in pixels, 80 to the inch at full zoom.
 */
#include "designer/designer_fixture.h"

#include "designer/ctrl_properties.h"
#include "host/company/external_files.h"

#include <QImage>

namespace {

using namespace PropertiesControl;
using testing::ElementsAre;

constexpr int kRightJustified = 702;
constexpr int kCentred = 703;
constexpr int kTopJustified = 706;
constexpr int kLeftSide = 801;
constexpr int kTopSide = 802;
constexpr int kRightSide = 803;
constexpr int kBottomSide = 804;
constexpr int kMediumCorners = 807;
constexpr int kDashed = 811;
constexpr int kTwoPoints = 816;
constexpr int kFill = 901;

class DesignerProperties : public DesignerFixture
{
protected:
    /// Puts a picture of one colour at 96 pixels an inch into the pictures folder, and gives its path.
    static std::string MakePicture(const std::string& name, int width, int height, QRgb color = 0xFF00C000)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        std::string path = CExternalFiles::MakeDirectory() + name;
        image.save(QString::fromStdString(path));
        return path;
    }

    void AddPicture(const std::string& name)
    {
        CPrintResInfo entry;
        // An inch square, so that a picture fitted into it can be told from a box left untouched.
        entry.SetRect({180000, 72000, 216000, 108000});
        m_Style->GetFieldManager().GetFieldAs<FormImageField>(IMAGE)->AddImageField(entry, name);
    }

    void Edit(Designer& designer, const BaseCtrl& ctrl, const std::function<void(ScriptedForm&)>& script,
              int button = FormButton::kOk)
    {
        // The script has to be in place before the double-click, which opens the dialog. With
        // kCancel as the button, whatever the script entered is dropped.
        OnDialog(DesignerWindow::kProperties, script, button);
        designer.Play(MouseScript().DoubleClick(Coord::ToWindow(Designer::Centre(ctrl))));
    }
};

TEST_F(DesignerProperties, StoresTitleJustificationAndBorderAsOneAction)
{
    Design([&](Designer& designer) {
        const FldCtrl& label = designer.Label(TERMS);
        // A copy, since the control's own entry changes with the edit and could not serve for
        // comparison.
        const CPrintResInfo before = *label.GetPrintResInfo();
        Edit(designer, label, [](ScriptedForm&) {});
        // A visit that changes nothing must not add an empty step to the history.
        EXPECT_FALSE(designer.IsEnabled(EditorControl::kUndo));

        Edit(designer, label, [](ScriptedForm& dialog) {
            EXPECT_THAT(dialog.Tabs(), ElementsAre(kTextTab, kBorderTab, kBackgroundTab));
            EXPECT_FALSE(dialog.IsVisible(kTextEdit) || dialog.IsVisible(kAlignDecimals));
            dialog.Type(kLabelEdit, "Payable");
            dialog.SetChecked(kIndent);
            dialog.SelectTab(kBorderTab);
            // The right and bottom sides are cleared explicitly, so the stored border does not
            // depend on what the label had before.
            for (const int side : {kLeftSide, kTopSide, kRightSide, kBottomSide})
                dialog.SetChecked(side, side == kLeftSide || side == kTopSide);
            for (const int radio : {kMediumCorners, kDashed, kTwoPoints})
                dialog.Click(radio);
        });
        // One undo has to take back the text, the justification and the border together. The redo
        // further down restores them for the check of the stored template.
        designer.Undo();
        EXPECT_TRUE(*label.GetPrintResInfo() == before);
        EXPECT_EQ(label.GetText(), "Terms");
        designer.Redo();

        Edit(designer, designer.Data(RATE), [](ScriptedForm& dialog) {
            dialog.Click(kRightJustified);
            dialog.SetChecked(kAlignDecimals);
        });
        Edit(
            designer, designer.Data(RATE),
            [&](ScriptedForm& dialog) {
                EXPECT_TRUE(dialog.IsChecked(kRightJustified) && dialog.IsChecked(kAlignDecimals));
                // Centring rules out decimal alignment, so it clears that box and disables it.
                // This visit ends in Cancel, so neither the centring nor the font may reach the
                // field.
                dialog.Click(kCentred);
                EXPECT_FALSE(dialog.IsChecked(kAlignDecimals) || dialog.IsEnabled(kAlignDecimals));
                m_User.OnFontDialog("Liberation Mono", 30);
                dialog.Click(kFont);
            },
            FormButton::kCancel);
    });

    const StylePtr stored = ReadDefaultTemplate();
    EXPECT_EQ(Field(*stored, TERMS).GetTitle(0), "Payable");
    EXPECT_EQ(Field(*stored, TERMS).GetLabelRes(0).GetHJust(), HJUST::Indent);
    EXPECT_EQ(Field(*stored, TERMS).GetLabelRes(0).GetBorder(), 0x21105u);
    // Right justification with aligned decimals is stored as the single value Decimal. It also
    // shows that the cancelled centring left no trace.
    EXPECT_EQ(Field(*stored, RATE).GetDataRes(0).GetHJust(), HJUST::Decimal);
    EXPECT_NE(FontOf(*stored, RATE, EntrySide::Data).lfFont.faceName, "Liberation Mono");
}

TEST_F(DesignerProperties, TheBorderIsStoredAsTheSidesCornersPatternAndThicknessThatTheDialogShows)
{
    // Bits that no choice of the dialog stands for.
    Field(*m_Style, TERMS).ChangeEntries(EntrySide::Label, [](CPrintResInfo& entry) {
        entry.SetBorder(FieldBorder::kLeft | FieldBorder::kDashed | 0x80 | 0x80000);
    });
    Design([&](Designer& designer) {
        // Only the title is retyped, yet the border is built anew from what the dialog shows, so
        // the two extra bits fall away while the left side and the dashes stay.
        Edit(designer, designer.Label(TERMS), [](ScriptedForm& dialog) { dialog.Type(kLabelEdit, "Payable"); });
    });
    EXPECT_EQ(Field(*ReadDefaultTemplate(), TERMS).GetLabelRes(0).GetBorder(),
              FieldBorder::kLeft | FieldBorder::kDashed);
}

TEST_F(DesignerProperties, AnotherPictureIsFittedIntoTheBoxAndCancellingTheChoiceKeepsTheOld)
{
    MakePicture("old.png", 10, 10);
    AddPicture("old.png");
    const std::string wide = MakePicture("wide.png", 800, 400);
    // Growing the file to 2097152 bytes makes it 2048 KB, enough to bring up the note. The padding
    // follows the image data, so the picture itself is unchanged.
    std::filesystem::resize_file(wide, 0x200000);

    Design([&](Designer& designer) {
        Edit(designer, designer.Data(IMAGE), [&](ScriptedForm& dialog) {
            EXPECT_THAT(dialog.Tabs(), ElementsAre(kImageTab));
            // An empty answer stands for a file dialog that was cancelled.
            m_User.OnFileDialog(std::nullopt);
            dialog.Click(kBrowse);
            EXPECT_EQ(dialog.Text(kImageName), "old.png");
            EXPECT_FALSE(dialog.IsVisible(kImageNote));

            m_User.OnFileDialog(wide);
            dialog.Click(kBrowse);
            EXPECT_THAT(dialog.Text(kImageSize), testing::HasSubstr("2,048.00"));
            EXPECT_TRUE(dialog.IsVisible(kImageNote));
        });
    });
    EXPECT_EQ(Field(*m_Style, IMAGE).GetTitle(0), "wide.png");
    // The picture is twice as wide as high: its width fills the 36000 units of the box, its height
    // becomes 18000, and 72000 + 18000 gives the bottom edge of 90000.
    EXPECT_EQ(Field(*m_Style, IMAGE).GetDataRes(0).GetRect(), (D_RECT{180000, 72000, 216000, 90000}));
}

TEST_F(DesignerProperties, ANewPictureTakesItsNaturalSizeTimesTheScaleThatFitsItCutToWholeUnits)
{
    struct Case
    {
        int width, height, dotsPerInch;
        D_RECT fitted;
        // Default member initialisers run in the order of declaration, so the numbers used here
        // must be declared above the name.
        std::string name = std::to_string(width) + "x" + std::to_string(height) + "-" + std::to_string(dotsPerInch);
    };
    // The box is an inch square at 180000, 72000.
    const Case cases[] = {
        {147, 49, 96, {180000, 72000, 216000, 83999}}, // 36000 x 12000, less what the scale's rounding takes
        {20, 40, 96, {180000, 72000, 187500, 87000}},  // smaller than the box: its natural size
        {24, 12, 48, {180000, 72000, 198000, 81000}},
        // A name that differs only in case is the same picture to the dialog, which leaves the box as it is.
        {147, 49, 96, {180000, 72000, 216000, 108000}, "24X12-48"},
    };
    MakePicture("old.png", 10, 10);
    AddPicture("old.png");
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.width << " x " << test.height << " at " << test.dotsPerInch);
        // The turn before may have shrunk the box, so it is set back to a full inch before the
        // next picture is fitted.
        Field(*m_Style, IMAGE).ChangeEntries(EntrySide::Data, [](CPrintResInfo& entry) {
            entry.SetRect({180000, 72000, 216000, 108000});
        });
        QImage image(test.width, test.height, QImage::Format_RGB32);
        image.fill(0xFF00C000);
        // Qt keeps the resolution as whole dots per metre, so 96 an inch becomes 3780 and 48
        // becomes 1890.
        image.setDotsPerMeterX(static_cast<int>(std::lround(test.dotsPerInch / 0.0254)));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        const std::string path = CExternalFiles::MakeDirectory() + test.name + ".png";
        ASSERT_TRUE(image.save(QString::fromStdString(path)));
        Design([&](Designer& designer) {
            Edit(designer, designer.Data(IMAGE), [&](ScriptedForm& dialog) {
                m_User.OnFileDialog(path);
                dialog.Click(kBrowse);
            });
        });
        EXPECT_EQ(Field(*m_Style, IMAGE).GetTitle(0), test.name + ".png");
        EXPECT_EQ(Field(*m_Style, IMAGE).GetDataRes(0).GetRect(), test.fitted);
    }
}

TEST_F(DesignerProperties, EachKindOfControlShowsItsOwnTextBoxInAWindowOfOneLayout)
{
    MakePicture("seal.png", 10, 10);
    AddPicture("seal.png");
    Design([&](Designer& designer) {
        // Both are filled by the first dialog, which opens inside ChooseFromMenu, so the loop can
        // compare with them only after that call.
        RECT tabs;
        RECT ok;
        OnDialog(DesignerWindow::kProperties, [&](ScriptedForm& dialog) {
            EXPECT_TRUE(!dialog.IsVisible(kLabelEdit) && dialog.IsVisible(kTextEdit));
            tabs = dialog.Rect(kTabs);
            ok = dialog.Rect(FormButton::kOk);
        });
        ChooseFromMenu(designer, "Text Box");

        // The tall box's room stays, whichever box shows.
        for (const auto& [ctrl, line] : {std::pair<const BaseCtrl*, bool>(&designer.Label(TERMS), true),
                                         {&designer.Data(RATE), false},
                                         {&designer.Data(IMAGE), false}}) {
            Edit(designer, *ctrl, [&](ScriptedForm& dialog) {
                EXPECT_EQ(dialog.IsVisible(kLabelEdit), line) << ctrl->GetDescription();
                EXPECT_FALSE(dialog.IsVisible(kTextEdit)) << ctrl->GetDescription();
                EXPECT_EQ(dialog.Rect(kTabs), tabs) << ctrl->GetDescription();
                EXPECT_EQ(dialog.Rect(FormButton::kOk), ok) << ctrl->GetDescription();
            });
        }
    });
}

TEST_F(DesignerProperties, APictureNameThatLeavesTheFolderIsNeitherDrawnNorOpened)
{
    // The picture is written one folder up in the colour that the pane is searched for, so a
    // refusal cannot be put down to a missing file.
    MakePicture("../secret.png", 96, 96);
    AddPicture("../secret.png");
    Field(*m_Style, IMAGE).ChangeEntries(EntrySide::Data, [&](CPrintResInfo& entry) {
        // The data type is set by way of the record form: the entry is saved to a record, the type
        // is changed there, and the record is loaded back.
        CF_FIELD record;
        entry.SaveCFFAttributes(record);
        record.dataType = CF_DATA_TYPE::Image;
        entry.LoadCFFAttributes(record);
    });
    EXPECT_FALSE(Design([&](Designer& designer) {
        EXPECT_FALSE(IsIn(0x00C000u, designer.Pane()));
        designer.Select(designer.Data(IMAGE));
        m_User.OnMessage("could not be loaded");
        designer.Click(EditorControl::kProperties);
    }));
}

/// The rectangle around the pixels of a colour.
RECT AreaOf(const QImage& image, QRgb color)
{
    // Right and bottom are exclusive: a single match at (3, 5) gives {3, 5, 4, 6}. Alpha is masked
    // off, so the colour has to be passed as plain RGB.
    RECT area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) == color)
                area = UnionRect(area, {x, y, x + 1, y + 1});
        }
    }
    return area;
}

MATCHER_P2(IsNear, expected, tolerance, "")
{
    // Lying within the grown rectangle limits how far an edge may stick out, and enclosing the
    // shrunk one limits how far it may fall short, so each edge is held to the tolerance.
    return Encloses(expected.Inflated(tolerance, tolerance), arg) &&
           Encloses(arg, expected.Inflated(-tolerance, -tolerance));
}

TEST_F(DesignerProperties, EverythingPrintsWhereTheDesignerShowedIt)
{
    constexpr QRgb kFillPaint = 0xFFE080;
    constexpr QRgb kPicturePaint = 0x00C000;
    const std::string pictureFile = MakePicture("seal.png", 48, 24);
    RECT billTo;
    RECT quantity;
    RECT note;
    RECT picture;
    ASSERT_TRUE(Design([&](Designer& designer) {
        designer.DragBy(Designer::Centre(designer.Data(BILLTO)), 102, 11);
        designer.DragBy(Designer::HandleOf(designer.Data(BILLTO), TrackerHit::Left), 30, 0);
        // Rectangles are noted after the last drag of each control, since these final places are
        // what the paper is measured against.
        billTo = designer.Data(BILLTO).Rect();

        const FldCtrl& cell = designer.Data(QTY);
        designer.Select(cell);
        designer.DragBy({cell.right, Designer::Centre(cell).y}, -40, 0);
        designer.Select(cell);
        // The centre is read anew, because narrowing the column has moved it.
        designer.DragBy({Designer::Centre(cell).x, cell.top}, 0, 30);
        quantity = cell.Rect();

        OnDialog(DesignerWindow::kProperties, [&](ScriptedForm& dialog) {
            dialog.Type(kTextEdit, "Thanks");
            dialog.Click(kTopJustified);
            m_User.OnFontDialog("Liberation Serif", 14);
            dialog.Click(kFont);
            dialog.SelectTab(kBorderTab);
            for (const int side : {kLeftSide, kTopSide, kRightSide, kBottomSide})
                dialog.SetChecked(side);
            dialog.Click(kMediumCorners);
            dialog.SelectTab(kBackgroundTab);
            dialog.SetChecked(kFill);
            m_User.OnColorDialog(kFillPaint);
            dialog.Click(kFillColor);
        });
        ChooseFromMenu(designer, "Text Box");
        designer.DragBy(Designer::Centre(designer.Selected()), -100, 150);
        note = designer.Selected().Rect();

        // Adding an image opens both the file dialog and the properties, so both answers are lined
        // up before the menu choice.
        m_User.OnFileDialog(pictureFile);
        OnDialog(DesignerWindow::kProperties, [](ScriptedForm&) {});
        ChooseFromMenu(designer, "Image");
        designer.DragBy(Designer::Centre(designer.Selected()), 200, 200);
        picture = designer.Selected().Rect();
        // 48 pixels at 96 to the inch are half an inch, which is 40 of the designer's pixels.
        EXPECT_EQ(picture.Width(), 40);
        EXPECT_THAT(designer.Pane(), testing::IsSupersetOf({kFillPaint, kPicturePaint}));
    }));

    const std::filesystem::path pdf = TheCompany().Folder().Path() / "designed.pdf";
    // Printing from the template read afresh tests what was stored, not what the designer still
    // held in memory.
    const PrintedPage page = PrintToPages(*ReadDefaultTemplate(), *Invoice(), pdf).at(0);
    // Turns the designer's 80 pixels an inch into 72 points an inch: 40 pixels become 36 points.
    const auto points = [](int pixels) { return pixels * 72.0 / 80; };
    // Text stands a little inside its frame, so words are compared with the frame's edges within
    // this many points.
    constexpr double kPadding = 7;
    EXPECT_NEAR(page.Word("Birch").left, points(billTo.left), kPadding);
    EXPECT_NEAR(page.Word("Birch").top, points(billTo.top), kPadding);
    EXPECT_NEAR(page.Word("Quantity").right, points(quantity.right), kPadding);
    EXPECT_NEAR(page.Word("Line1").top, points(quantity.top), kPadding);
    EXPECT_NEAR(page.Word("Thanks").top, points(note.top), kPadding);
    EXPECT_THAT(page.Word("Thanks").font, testing::HasSubstr("LiberationSerif"));
    EXPECT_NEAR(page.Word("Thanks").fontSize, 14, 0.5);

    // At 80 pixels to the inch the sheet has the designer's own scale, so the rectangles noted
    // above apply without conversion.
    const QImage sheet = RenderFirstPage(pdf, 80);
    EXPECT_THAT(AreaOf(sheet, kFillPaint), IsNear(note, 2));
    // The rounded corner leaves the paper white here, although the fill reaches the frame along
    // its sides.
    EXPECT_EQ(sheet.pixel(note.left + 2, note.top + 2) & RGB_MASK, 0xFFFFFFu);
    EXPECT_THAT(AreaOf(sheet, kPicturePaint), IsNear(picture, 1));
}

} // namespace
