// Fonts, colours and the logo.
#include "support/customize_fixture.h"

#include "host/company/external_files.h"

#include <QImage>
#include <gmock/gmock.h>

namespace {

using FormButton::kCancel;
using FormButton::kOk;

// Has no alpha byte, so a pixel read from a QImage, such as 0xFFFF0000, is masked with 0xFFFFFF
// before it is compared with this.
constexpr QRgb kRed = 0xFF0000;

// Gives the tests one file name in two places, the folder of the company's pictures and a folder
// elsewhere. As each picture has a single colour, one pixel tells which of the two files lies in
// the pictures folder after a choice.
class Appearance : public CustomizeFixture
{
protected:
    // Creates missing folders first, since saving does not. QImage::save is given no format and
    // takes it from the suffix of the path, so the path needs one such as .png. The path is
    // returned so that a call can stand as the argument of OnFileDialog.
    static std::string WritePicture(const std::filesystem::path& path, QRgb color)
    {
        std::filesystem::create_directories(path.parent_path());
        QImage picture(400, 400, QImage::Format_RGB32);
        // QColor ignores the alpha byte of a QRgb, so 0xFF0000 fills the picture with opaque red.
        picture.fill(QColor(color));
        EXPECT_TRUE(picture.save(QString::fromStdString(path)));
        return path;
    }

    std::filesystem::path Outside() { return TheCompany().Folder().Path() / "elsewhere" / "logo.png"; }
    // Nothing is put between folder and name, so this counts on GetDirectory ending in a
    // separator.
    static std::filesystem::path Inside() { return CExternalFiles::GetDirectory() + "logo.png"; }
    static QRgb ColorInside() { return QImage(QString::fromStdString(Inside())).pixel(0, 0) & 0xFFFFFF; }

    /// The name that the picture choice answers for this file.
    std::string Select(const std::string& path)
    {
        m_User.OnFileDialog(path);
        // Starts from a name that is neither empty nor valid, so that a refused choice has to
        // clear it. Were it left as it is, the choice would answer false with a name still set,
        // and the comparison below would fail.
        Util::TString name = "../outside.png";
        const bool chosen = CFormStyle::DoImageSelection(name, nullptr);
        EXPECT_EQ(chosen, !name.empty());
        return name;
    }
};

TEST_F(Appearance, LogoSchemeAndTitleFontShowInThePreviewAndOnPaper)
{
    m_User.OnFileDialog(WritePicture(Outside(), kRed));
    // The picture lies outside the pictures folder, so the choice asks before it copies the file.
    // Only after that does Inside() exist, whose size is read below.
    m_User.OnMessage("will be copied");
    m_User.OnFontDialog("Liberation Serif", 26, true);
    InBasic([](ScriptedForm& window) {
        EXPECT_FALSE(window.IsEnabled(CompanyControl::kSelectLogo));
        window.Click(CompanyControl::kUseLogo);
        EXPECT_EQ(window.Text(CompanyControl::kLogoFileName), "logo.png");
        // The window shows whole kilobytes, rounded to the nearest: 1600 bytes are 1.5625, which
        // gives "File size: 2 KB".
        const double kilobytes = static_cast<double>(std::filesystem::file_size(Inside())) / 1024;
        EXPECT_EQ(window.Text(CompanyControl::kLogoFileSize),
                  "File size: " + std::to_string(std::lround(kilobytes)) + " KB");
        auto preview = PreviewOf(window);
        EXPECT_GT(std::count(preview.begin(), preview.end(), kRed), 100);

        window.Choose(CompanyControl::kColorScheme, "Blue");
        window.Click(CompanyControl::kApplyColorScheme);
        // Compares the pixels from before the scheme with the present ones and keeps the present
        // ones in preview, so that the font check below sees the effect of the font alone and not
        // that of the scheme.
        EXPECT_TRUE(std::exchange(preview, PreviewOf(window)) != PreviewOf(window));
        window.Choose(FormatControl::kFontChoice, "Title");
        window.Click(FormatControl::kChangeFont);
        EXPECT_TRUE(preview != PreviewOf(window));
        ExpectTidy(window, "basic");
        window.Click(kOk);
    });

    const StylePtr style = ReadTemplate(kMine);
    EXPECT_TRUE(FontCountsMatchEntries(*style));
    EXPECT_EQ(GlueColorToColorRef(FontOf(*style, DESC, EntrySide::Data).color), MakeColor(0, 0, 128));
    // Has to come before the count of stored pictures, which reads the PDF that this printing
    // leaves at PdfPath().
    const PrintedPage page = PrintInvoice();
    EXPECT_THAT(page.Word("Invoice").font, testing::HasSubstr("Serif"));
    EXPECT_NEAR(page.Word("Invoice").fontSize, 26, 0.5);
    EXPECT_EQ(CountStoredPictures(PdfPath()), 1);
    EXPECT_GT(page.Word("Alder").left, 36 + 70);
}

// The two windows differ in what stores a scheme. In the setup window choosing one and pressing OK
// is enough; in the basic window even an applied scheme is dropped by Cancel, and the later OK of
// the additional window must not bring it back.
TEST_F(Appearance, ASchemeIsStoredByTheSetupWindowButNotAfterItWasCancelled)
{
    // Reads the template again on each call, so the answer is the stored colour and not that of an
    // object a window has worked on.
    const auto textColor = [](const char* name) {
        return GlueColorToColorRef(FontOf(*ReadTemplate(name), DESC, EntrySide::Data).color);
    };
    StorePredefined("Standard");
    InSetup(
        [](ScriptedForm& window) {
            window.SelectTab(FieldTab::kCompany);
            window.Choose(CompanyControl::kColorScheme, "Green");
            window.Click(kOk);
        },
        "Standard");
    EXPECT_EQ(textColor("Standard"), MakeColor(0, 128, 0));

    const COLORREF before = textColor(kMine);
    // The answers are set up in the order in which the windows come: the additional window leads
    // to the basic one, and is there again to be closed with OK once the basic one was cancelled.
    // FormsCustomizationProcess below starts the chain, so all three have to be ready before it.
    Presses(CustomizeWindow::kAdditional, WindowControl::kBasicCustomization);
    m_User.OnWindow(CustomizeWindow::kBasic, [](ScriptedForm& window) {
        window.Choose(CompanyControl::kColorScheme, "Green");
        window.Click(CompanyControl::kApplyColorScheme);
        window.Click(kCancel);
    });
    Presses(CustomizeWindow::kAdditional, kOk);
    FormsCustomizationProcess("AdvancedHeader", CCustomStyle::Named(kMine), nullptr);
    EXPECT_EQ(textColor(kMine), before);
}

// One style object goes through three windows here, so what the basic window left in it is what
// the additional window starts from. The stored template is read separately to see that the colour
// was saved too.
TEST_F(Appearance, AChosenSchemeStaysWithTheTemplateAndColoursFieldsSwitchedOnLater)
{
    const StylePtr style = ReadTemplate(kMine);
    // The click on the print box below inverts it. Were the field printed already, the click would
    // switch it off and the test would prove nothing.
    ASSERT_FALSE(style->IsFieldPrinted(SHIPTO));
    m_User.OnWindow(CustomizeWindow::kBasic, [](ScriptedForm& window) {
        window.Choose(CompanyControl::kColorScheme, "Green");
        window.Click(CompanyControl::kApplyColorScheme);
        window.Click(kOk);
    });
    EXPECT_EQ(style->m_BasicCustomization(nullptr, nullptr, nullptr, {}), kOk);

    m_User.OnWindow(CustomizeWindow::kAdditional, [](ScriptedForm& window) {
        window.Click(RowOf(SHIPTO).print);
        // The pixels are not looked at; the call has the preview drawn with the new field in it
        // before OK.
        PreviewOf(window);
        window.Click(kOk);
    });
    style->m_AdvancedCustomization(nullptr, nullptr, {});
    EXPECT_TRUE(FontCountsMatchEntries(*style));
    EXPECT_EQ(GlueColorToColorRef(FontOf(*ReadTemplate(kMine), SHIPTO, EntrySide::Data).color), MakeColor(0, 128, 0));

    // Opens on the scheme applied before, then chooses another one without applying it and
    // cancels. The style has to keep Green.
    m_User.OnWindow(CustomizeWindow::kBasic, [](ScriptedForm& window) {
        EXPECT_EQ(window.Text(CompanyControl::kColorScheme), "Green");
        window.Choose(CompanyControl::kColorScheme, "Blue");
        window.Click(kCancel);
    });
    style->m_BasicCustomization(nullptr, nullptr, nullptr, {});
    EXPECT_EQ(style->GetColorScheme(), static_cast<short>(ColorScheme::Green));
}

/// The colour of a printed word: that of its darkest pixel, which no edge has blended with the paper.
QRgb InkOf(const QImage& page, const PageWord& word, int pixelsPerInch)
{
    // The edges of a word are in points, while the image is addressed in pixels. At 300 pixels per
    // inch the scale is about 4.17, so a word from top 100 to bottom 112 covers the rows 416 to
    // 465. The resolution passed in has to be the one that the page was rendered at, and the word
    // has to lie on the page, as QImage::pixel has no defined result outside the image.
    constexpr double kPointsPerInch = 72;
    const double scale = pixelsPerInch / kPointsPerInch;
    // Starts as white, which is also the answer for an area with nothing printed in it. In green
    // text the full ink 0x008000 has a qGray of 128 * 16 / 32 = 64, whereas an edge pixel halfway
    // to white, 0x80C080, has 160, so the ink wins.
    QRgb ink = 0xFFFFFF;
    for (int y = int(word.top * scale); y < int(word.bottom * scale); ++y)
        for (int x = int(word.left * scale); x < int(word.right * scale); ++x)
            if (const QRgb pixel = page.pixel(x, y); qGray(pixel) < qGray(ink))
                ink = pixel;
    // Drops the alpha byte, so that 0xFF008000 becomes 0x008000 and can be compared with a plain
    // colour.
    return ink & 0xFFFFFF;
}

TEST_F(Appearance, AFieldSwitchedOnAfterTheSchemeGetsTheLabelsFontAndColour)
{
    constexpr int kPixelsPerInch = 300;
    const auto applyScheme = [](ScriptedForm& window) {
        window.Choose(CompanyControl::kColorScheme, "Green");
        window.Click(CompanyControl::kApplyColorScheme);
    };
    // Each switches the field on after the scheme was applied, where the preview shows it.
    const struct
    {
        STYLE_FIELDS id;
        const char* label;
        Script basic;
        // Set only for a field that is switched on in the additional window; the basic script does
        // the whole work for the other case.
        std::optional<Script> additional;
    } cases[] = {
        {PHONE, "Phone",
         [&](ScriptedForm& window) {
             applyScheme(window);
             window.Click(CompanyControl::kPhone);
             PreviewOf(window);
             window.Click(kOk);
         },
         std::nullopt},
        {SHIPTO, "Ship",
         [&](ScriptedForm& window) {
             applyScheme(window);
             window.Click(kOk);
         },
         [](ScriptedForm& window) {
             window.Click(RowOf(SHIPTO).print);
             PreviewOf(window);
             window.Click(kOk);
         }},
    };
    for (const auto& [id, label, basic, additional] : cases) {
        SCOPED_TRACE(label);
        UsePreferences("{}");
        const StylePtr style = ReadTemplate(kMine);
        // The scripts click the field's box once, which switches the field on only if it was off.
        // ASSERT ends the whole test here, not just this round.
        ASSERT_FALSE(style->IsFieldPrinted(id));
        m_User.OnWindow(CustomizeWindow::kBasic, basic);
        style->m_BasicCustomization(nullptr, nullptr, nullptr, {});
        if (additional) {
            m_User.OnWindow(CustomizeWindow::kAdditional, *additional);
            style->m_AdvancedCustomization(nullptr, nullptr, {});
        }

        const StylePtr stored = ReadTemplate(kMine);
        EXPECT_TRUE(FontCountsMatchEntries(*stored));
        // BILLTO serves as the yardstick for the late field: first by the font stored in the
        // template, then by font, size and ink of the words on paper.
        EXPECT_EQ(FontOf(*stored, id, EntrySide::Label), FontOf(*stored, BILLTO, EntrySide::Label));
        const PrintedPage page = PrintInvoice();
        // Rendered from the PDF that PrintInvoice just wrote, at the same resolution that InkOf is
        // given.
        const QImage paper = RenderFirstPage(PdfPath(), kPixelsPerInch);
        const PageWord& late = page.Word(label);
        const PageWord& other = page.Word("Bill");
        EXPECT_EQ(late.font, other.font);
        EXPECT_EQ(late.fontSize, other.fontSize);
        EXPECT_EQ(InkOf(paper, late, kPixelsPerInch), InkOf(paper, other, kPixelsPerInch));
        // Equal inks alone would also pass if the scheme had reached neither word, so the
        // yardstick is held against the scheme's own green.
        EXPECT_EQ(InkOf(paper, other, kPixelsPerInch), 0x008000U);
    }
}

// Opens three windows one after the other on the same template. The list says "(unchanged)" until
// a scheme was applied, and from then on both the basic and the setup window have to name that
// scheme.
TEST_F(Appearance, TheSchemeListsOpenOnTheSchemeThatTheColoursAre)
{
    InBasic([](ScriptedForm& window) {
        EXPECT_EQ(window.Text(CompanyControl::kColorScheme), "(unchanged)");
        window.Choose(CompanyControl::kColorScheme, "Maroon");
        window.Click(CompanyControl::kApplyColorScheme);
        window.Click(kOk);
    });
    // Closed with OK although nothing was chosen. The scheme and its colours have to outlast that,
    // as the setup window and the stored colour below show.
    InBasic([](ScriptedForm& window) {
        EXPECT_EQ(window.Text(CompanyControl::kColorScheme), "Maroon");
        PreviewOf(window);
        ExpectTidy(window, "basic-scheme");
        window.Click(kOk);
    });
    InSetup([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kCompany);
        EXPECT_EQ(window.Text(CompanyControl::kColorScheme), "Maroon");
        window.Click(kCancel);
    });
    const StylePtr style = ReadTemplate(kMine);
    EXPECT_TRUE(FontCountsMatchEntries(*style));
    EXPECT_EQ(GlueColorToColorRef(FontOf(*style, DESC, EntrySide::Data).color), MakeColor(128, 70, 70));
}

// Nothing of the run that applied the scheme is left when the company is opened again: the saved colours tell it.
TEST_F(Appearance, TheSchemeListsNameTheSavedSchemeWhenTheCompanyIsOpenedAgain)
{
    UseSampleCompany();
    const auto customize = [this](const Script& script) {
        // Looked up on each call, so that the second run, after the company was opened again,
        // works with nothing that the first one held.
        const CCustomStyle element = CCustomStyle::Named("Basic Invoice");
        m_User.OnWindow(CustomizeWindow::kBasic, script);
        Customization(Util::TString(CustomizeEntry::kBasic), nullptr, element, element.GetStyleView(), nullptr, nullptr)
            .DoCustomization();
    };
    customize([](ScriptedForm& window) {
        EXPECT_EQ(window.Text(CompanyControl::kColorScheme), "(unchanged)");
        window.Choose(CompanyControl::kColorScheme, "Maroon");
        window.Click(CompanyControl::kApplyColorScheme);
        window.Click(kOk);
    });
    // Has to lie between the two runs: without it the second could name the scheme from what is
    // still in memory.
    TheCompany().Reopen();
    customize([](ScriptedForm& window) {
        EXPECT_EQ(window.Text(CompanyControl::kColorScheme), "Maroon");
        window.Click(kCancel);
    });
    EXPECT_EQ(GlueColorToColorRef(FontOf(*ReadTemplate("Basic Invoice"), DESC, EntrySide::Data).color),
              MakeColor(128, 70, 70));
}

TEST_F(Appearance, TheCompanyPageShowsTheLogoAndACancelledChoiceClearsTheBox)
{
    // The two file dialogs are answered in this order: the first click on the box gets no file,
    // the second gets the picture. That picture already lies in the pictures folder, so no message
    // about copying is scripted.
    m_User.OnFileDialog(std::nullopt);
    m_User.OnFileDialog(WritePicture(Inside(), kRed));
    InSetup([](ScriptedForm& window) {
        const auto redPixels = [&] {
            const auto pixels = window.Pixels(window.Rect(WindowControl::kSetupTabs));
            return std::count(pixels.begin(), pixels.end(), kRed);
        };
        window.SelectTab(FieldTab::kCompany);
        window.Click(CompanyControl::kUseLogo);
        EXPECT_FALSE(window.IsChecked(CompanyControl::kUseLogo));

        window.Click(CompanyControl::kUseLogo);
        const int side = window.Rect(CompanyControl::kLogoPicture).Height();
        // The picture is square, so it is expected as a square with the height of its box. The
        // tolerance allows for the edges: with a side of 100, anything from 9200 to 10800 red
        // pixels passes.
        EXPECT_NEAR(redPixels(), side * side, side * 8);
        ExpectTidy(window, "setup-logo");
        window.Click(CompanyControl::kUseLogo);
        // Clearing the box has to take the picture off the page at once, while the window is still
        // open.
        EXPECT_EQ(redPixels(), 0);
        window.Click(kCancel);
    });
}

TEST_F(Appearance, TheLogoIsFittedToTheWholeRectangleOfItsPreview)
{
    m_User.OnFileDialog(WritePicture(Inside(), kRed));
    InSetup([](ScriptedForm& window) {
        window.SelectTab(FieldTab::kCompany);
        window.Click(CompanyControl::kUseLogo);
        const RECT preview = window.Rect(CompanyControl::kLogoPicture);
        // A square picture is limited by the shorter edge: in a box of 120 by 90 it is to be 90
        // wide.
        const int side = std::min(preview.Width(), preview.Height());

        // The frame covers the picture's edges where they reach it.
        const RECT tabs = window.Rect(WindowControl::kSetupTabs);
        // The pixels come row by row, so row n of the tab area starts at n times its width. The
        // loop notes the widest run of red and how many rows have any.
        const auto pixels = window.Pixels(tabs);
        int rows = 0;
        int widest = 0;
        for (int row = 0; row < tabs.Height(); ++row) {
            const auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(row) * tabs.Width();
            const auto red = static_cast<int>(std::count(begin, begin + tabs.Width(), kRed));
            rows += red > 0;
            widest = std::max(widest, red);
        }
        // The width has to be exact, whereas the rows may be fewer than the side, since the frame
        // may hide some at the top and bottom.
        EXPECT_EQ(widest, side);
        EXPECT_LE(rows, side);
        window.Click(kCancel);
    });
}

TEST_F(Appearance, AStoredLogoNameCannotLeadOutOfThePicturesFolder)
{
    // Both files are red, so red in the preview would give away either mistake: following the
    // stored path as it is, or falling back to its bare file name.
    WritePicture(Inside(), kRed);
    WritePicture(Outside(), kRed);
    const StylePtr style = ReadTemplate(kMine);
    Field(*style, LOGO).SetIsPrinted(true);
    // The logo's file name is kept in the field's screen title. Setting it directly goes round the
    // picture choice, which would have answered a plain name.
    Field(*style, LOGO).SetScreenTitle("../elsewhere/logo.png");
    StoreTemplate(*style, kMine);

    InBasic([](ScriptedForm& window) {
        EXPECT_FALSE(window.IsVisible(CompanyControl::kLogoFileName));
        EXPECT_THAT(PreviewOf(window), testing::Not(testing::Contains(kRed)));
        window.Click(kCancel);
    });
}

TEST_F(Appearance, APictureIsCopiedOrReplacedOnlyWithConsent)
{
    WritePicture(Outside(), kRed);
    // A refused copy leads to a second message, an empty name and no file in the pictures folder.
    m_User.OnMessage("will be copied", UserReply::Cancel);
    m_User.OnMessage("was not added");
    EXPECT_EQ(Select(Outside()), "");
    EXPECT_FALSE(exists(Inside()));

    // Blue, so that the colour tells whether the red picture from outside has replaced this one.
    WritePicture(Inside(), 0x0000FF);
    // No gives up the choice, Cancel takes the picture that is already there, and Yes replaces it.
    // Yes has to come last, since after it the blue picture is gone and the other two could no
    // longer be told from it.
    const std::tuple<UserReply, std::string, QRgb> cases[] = {
        {UserReply::No, "", 0x0000FF}, {UserReply::Cancel, "logo.png", 0x0000FF}, {UserReply::Yes, "logo.png", kRed}};
    for (const auto& [reply, name, color] : cases) {
        m_User.OnMessage("is already in", reply);
        EXPECT_EQ(Select(Outside()), name);
        EXPECT_EQ(ColorInside(), color);
    }

    const auto link = TheCompany().Folder().Path() / "link";
    // The path through the link differs from Inside() but leads to the same file. The choice has
    // to see that and take the name without a message, so none is scripted.
    std::filesystem::create_directory_symlink(Inside().parent_path(), link);
    EXPECT_EQ(Select(link / "logo.png"), "logo.png");
    EXPECT_EQ(ColorInside(), kRed);
}

TEST_F(Appearance, AGroupsFontReachesItsEntriesAndNoOthers)
{
    const StylePtr style = ReadTemplate(kMine);
    // Title and company name belong to none of the three groups changed below, so both fonts are
    // kept here to be compared at the end.
    const VTFontTAG title = FontOf(*style, TITLE, EntrySide::Label);
    const VTFontTAG company = FontOf(*style, CONAME, EntrySide::Data);

    // No warning about mixed fonts comes up, although most fields have no entries.
    m_User.OnFontDialog("Liberation Mono", 9);
    style->SetupFontData(CFormStyle::SETUPFONT_TYPE::Interactive);
    m_User.OnFontDialog("Liberation Serif", 8);
    style->SetupFontLabels(CFormStyle::SETUPFONT_TYPE::Interactive);
    m_User.OnFontDialog("Liberation Serif", 11);
    style->SetupFontSubtotal(CFormStyle::SETUPFONT_TYPE::Interactive);
    m_User.OnFontDialog("");
    style->SetupFontData(CFormStyle::SETUPFONT_TYPE::Interactive);

    EXPECT_EQ(FontOf(*style, DESC, EntrySide::Data).lfFont.faceName, "Liberation Mono");
    // The height is the negated size from the dialog: 8 is stored as -8, and 11 as -11.
    EXPECT_EQ(FontOf(*style, DESC, EntrySide::Label).lfFont.height, -8);
    EXPECT_EQ(FontOf(*style, TOTAL, EntrySide::Label).lfFont.height, -11);
    EXPECT_EQ(FontOf(*style, TITLE, EntrySide::Label), title);
    EXPECT_EQ(FontOf(*style, CONAME, EntrySide::Data), company);
    EXPECT_TRUE(FontCountsMatchEntries(*style));

    // Gives one data entry the title's font, so the data group no longer has a single font and the
    // warning has to come before the dialog.
    SetFont(*style, DATE, EntrySide::Data, title);
    m_User.OnMessage("do not all use the same font");
    m_User.OnFontDialog("");
    style->SetupFontData(CFormStyle::SETUPFONT_TYPE::Interactive);

    // With the title not printed its group has no entry left. A message comes instead of the font
    // dialog, and the answer is FONTMGR_NIL.
    Field(*style, TITLE).SetIsPrinted(false);
    m_User.OnMessage("no font to change");
    EXPECT_EQ(style->SetupFontTitle(CFormStyle::SETUPFONT_TYPE::Interactive), FONTMGR_NIL);
}

TEST_F(Appearance, TheExampleFollowsTheChosenGroup)
{
    InSetup([](ScriptedForm& window) {
        const auto example = [&] {
            const RECT tabs = window.Rect(WindowControl::kSetupTabs);
            return window.Pixels(window.Rect(FormatControl::kFontExample).Moved(tabs.left + 2, tabs.top + 30));
        };
        window.SelectTab(FieldTab::kFormat);
        const auto title = example();
        window.Choose(FormatControl::kFontChoice, "Data");
        // Nothing is confirmed in between: choosing the group has to be enough to redraw the
        // example.
        EXPECT_TRUE(example() != title);
        window.Click(kCancel);
    });
}

// These kinds have no total label of their own: the row changes nothing and answers their first font.
TEST_F(Appearance, TheTotalLabelOfAFormWithoutTotalsChangesNothing)
{
    for (const CustomFormType kind :
         {CustomFormType::Statement, CustomFormType::PaymentReceipt, CustomFormType::BillPayment}) {
        // Each round stores its kind under the same name, so the window and the reading below get
        // the template of this round.
        StoreTemplate(*NewTemplate(kind), "Without totals");
        // No font dialog comes up.
        InBasic(
            [](ScriptedForm& window) {
                window.Choose(FormatControl::kFontChoice, "Total Label");
                window.Click(FormatControl::kChangeFont);
                window.Click(kCancel);
            },
            "Without totals");
        const StylePtr style = ReadTemplate("Without totals");
        for (const auto type : {CFormStyle::SETUPFONT_TYPE::Quiet, CFormStyle::SETUPFONT_TYPE::Interactive})
            EXPECT_EQ(style->SetupFontTotal(type), 0) << static_cast<int>(kind);
        EXPECT_TRUE(FontCountsMatchEntries(*style));
    }
}

} // namespace
