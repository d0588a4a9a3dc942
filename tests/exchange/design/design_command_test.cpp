/*
 * Drives a design onto a company's forms through the command and its windows, through the
 * controller that makes and saves the copies, and through the program run with arguments. The
 * source template stays as it was; the design goes to a copy, which becomes the default of its
 * kind. So the fixture keeps a byte snapshot of the stored templates to compare with, and looks
 * the default up anew each time. Window scripts must be registered with ScriptedUser before the
 * call that opens the window. After the program has run, the company is reopened before its
 * changes are read.
 */
#include "application/pdf_export.h"
#include "core/form_style.h"
#include "core/style_create_proc.h"
#include "designer/designer_ids.h"
#include "designer/form_editor.h"
#include "exchange/design/apply_design_command.h"
#include "exchange/design/customization_controller.h"
#include "exchange/design/design_status.h"
#include "exchange/design/design_xml_parser.h"
#include "exchange/template_selection_window.h"
#include "forms/sales/invoice_style.h"
#include "host/base/files.h"
#include "host/company/external_files.h"
#include "host/company/ledger.h"
#include "host/company/preferences.h"
#include "host/company/stored_values.h"
#include "host/windows/form_window.h"
#include "support/customize_fixture.h"
#include "support/design_service.h"
#include "support/form_printing.h"
#include "support/pictures.h"
#include "support/run_program.h"
#include "support/scripted_user.h"
#include "support/style_fixture.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <QBuffer>
#include <QImage>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Command = ApplyDesignToTemplatesCommand;

constexpr int kTable = 107;
constexpr int kClearAll = 109;
constexpr int kShowAll = 110;
constexpr int kPreview = 111;
constexpr int kFontWarning = 113;
constexpr int kDesignAppliedWindow = 11300;
constexpr unsigned kHeaderFill = 0x000080;

class DesignCommand : public CompanyFixture
{
protected:
    DesignCommand()
    {
        UseCompany(SmallCompanyData(), Templates::Defaults);
        Command::InitMod();
        // The name holds a space and an ampersand, so it has to be escaped in a query: Execute
        // writes it as a%20b%26c. Neither font family is to be found, which gives the selection
        // window two names for its warning.
        service.AddDesign("a b&c", DesignWith("<label labelFor='title' fontFamily='Nowhere'/>"
                                              "<label labelFor='fax' fontFamily='Absent'/>"));
        // The snapshot comes last, once the company is open, and is the state that an abandoned
        // run must leave.
        before = StoredTemplates();
    }

    // Maps each template's name to the bytes of its record, so a comparison finds a change in any
    // field as well as a template added or removed.
    static std::map<std::string, Bytes> StoredTemplates()
    {
        std::map<std::string, Bytes> templates;
        for (const CCustomStyle& element : ListCustomStyles())
            templates[element.GetName()] = StoredRecord(element.GetName());
        return templates;
    }

    // Looked up at each call, since a successful run makes the copy the default; a value taken
    // before the run still names the source.
    static CCustomStyle DefaultInvoice() { return ELStyleGetDefaultForView(TViewType::Invoice); }

    // The list of forms has an empty name, an unknown one and Invoice twice in different case, and
    // the command still has to succeed.
    static Result Execute()
    {
        return ExecuteCommand(
            CCommandAndArgs("vtw:apply_design_to_templates?imprintID=a%20b%26c&formList=,Invoice,Odd,invoice"));
    }

    static Result ApplyToDefaultInvoice()
    {
        return Command::Run("a b&c", "Invoice", Command::Choice::DefaultTemplates);
    }

    DesignService service;
    std::map<std::string, Bytes> before;
};

TEST_F(DesignCommand, TheCopyCarriesTheDesignAndTakesItsSourcesPlace)
{
    const CCustomStyle source = DefaultInvoice();
    // Gives the source a second use besides being the default, to see that the copy takes over
    // that one too.
    PrefsTag::SetStyle(TemplateUse::InvPackingSlip, source);
    ScriptedUser user;
    user.OnWindow(TemplateSelectionWindow::kApplyDesignList, [&](ScriptedForm& window) {
        EXPECT_EQ(window.Cell(kTable, 0, 1), "x");
        EXPECT_EQ(window.Cell(kTable, 0, 3), source.GetName() + " (default)");
        EXPECT_THAT(window.Text(kFontWarning), HasSubstr("(Absent and Nowhere)"));
        EXPECT_THAT(window.Pixels(window.Rect(kPreview)), Contains(kHeaderFill));
        window.Click(kClearAll);
        EXPECT_FALSE(window.IsEnabled(FormButton::kOk));
        window.ToggleCell(kTable, 0, 1);
        window.Click(kShowAll);
        EXPECT_FALSE(window.IsEnabled(kShowAll));
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());
        window.Click(FormButton::kOk);
    });
    user.OnWindow(kDesignAppliedWindow, [](ScriptedForm& window) {
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());
        window.Click(FormButton::kOk);
    });
    EXPECT_EQ(Execute(), kOk);
    // The preview and the copy both need the design, yet one download serves them.
    EXPECT_EQ(service.Requests("design"), 1);

    const CCustomStyle copy = DefaultInvoice();
    // The prefix can push the name past the limit, in which case it is cut at kMaxStyleNameLength.
    EXPECT_EQ(copy.GetName(), ("MyDesign " + source.GetName()).substr(0, kMaxStyleNameLength));
    EXPECT_EQ(PrefGetPrefHandle()->GetStyle(TemplateUse::InvPackingSlip), copy);
    EXPECT_TRUE(ReadStyle(copy)->GetHasBeenToLayoutEditor());
    auto others = StoredTemplates();
    // Without the copy, what is left must equal the snapshot byte for byte, the source included.
    others.erase(copy.GetName());
    EXPECT_EQ(others, before);
    EXPECT_EQ(DBPreferences::GetCompanyDBPreference("FORMS_CUST_APPLYSTATUS"), "T");

    // The notice is kept by kind of form, so cash sales, which took no design, have none; clearing
    // ends it for invoices.
    EXPECT_TRUE(Command::MaybeShowDesignChangedMessage(TViewType::Invoice));
    EXPECT_FALSE(Command::MaybeShowDesignChangedMessage(TViewType::CashSale));
    Command::ClearShowDesignChangedMessage(TViewType::Invoice);
    EXPECT_FALSE(Command::MaybeShowDesignChangedMessage(TViewType::Invoice));
}

TEST_F(DesignCommand, TheSampleDesignsPrintCleanlyOnEveryKindOfForm)
{
    service.AddPicture("logo", 96, 96, kHeaderFill);
    service.AddPicture("band", 1088, 40, kHeaderFill);
    for (const auto& [file, font] :
         {std::pair{"harbour.xml", "LiberationSans-Bold"}, {"ledger.xml", "LiberationSerif-Bold"}}) {
        // Each design starts from the sample company again, so the copies made for the first are
        // not the templates of the second.
        UseSampleCompany();
        service.AddDesign(file, SampleDesign(file));
        ASSERT_EQ(RunVtforms({"apply-design", TheCompany().Path(), file, "--url", service.Url(), "--yes"}).errors, "");
        // The program changed the company's files on its own, so the open company must be read
        // again before the defaults are looked up.
        TheCompany().Reopen();

        const std::filesystem::path pdf = TheCompany().Folder() / "form.pdf";
        const auto expectDesigned = [&pdf, face = font](const std::string& form) {
            const PrintedPages pages = ReadPages(pdf);
            EXPECT_THAT(LayoutProblems(pages), IsEmpty()) << form;
            EXPECT_THAT(pages.at(0).Word("Description").font, HasSubstr(face)) << form;
        };
        for (const TViewType view :
             {TViewType::Invoice, TViewType::CashSale, TViewType::CreditMemo, TViewType::Estimate,
              TViewType::SalesOrder, TViewType::PurchaseOrder, TViewType::BuildAssembly}) {
            const CCustomStyle copy = ELStyleGetDefaultForView(view);
            EXPECT_THAT(copy.GetName(), testing::StartsWith("MyDesign"));
            const RecNum first[] = {ListTransactions(view).front()};
            ExportPdf({copy.GetStyleView(), first, copy, pdf});
            expectDesigned(file + (": " + copy.GetName()));
        }
        // Otherwise a statement run that wrote nothing would leave the last form's pages to be
        // checked in its place.
        std::filesystem::remove(pdf);
        RunVtforms({"statements", TheCompany().Path(), "--from", "2026-03-01", "--to", "2026-03-31", "-o", pdf});
        expectDesigned(file + std::string(": statement"));
    }
}

/// How many of the pixels have the colour (0xRRGGBB), but for rounding.
std::ptrdiff_t CountOfColour(const std::vector<std::uint32_t>& pixels, unsigned color)
{
    // Each of the red, green and blue parts may be off by 2: for 0x14506B a blue of 0x69 to 0x6D,
    // or 105 to 109, still counts.
    constexpr int kRounding = 2;
    return std::ranges::count_if(pixels, [color](std::uint32_t pixel) {
        return std::ranges::all_of(std::array{16, 8, 0}, [&](int shift) {
            // The parts are made int before the subtraction, as an unsigned difference below zero
            // would wrap to a huge number.
            return std::abs(int(pixel >> shift & 0xFF) - int(color >> shift & 0xFF)) <= kRounding;
        });
    });
}

TEST_F(DesignCommand, ABandOfOneColourShowsInItsColourOnEveryScreen)
{
    constexpr unsigned kBand = 0x14506B;
    service.AddPalettePicture("band", 1700, 62, kBand);
    service.AddDesign("banded", DesignWith("<image name='Band' imageId='band' left='0' top='0' width='306000' "
                                           "height='11250' zorder='bottom'/>"));
    // The band runs across the page, so a screen that draws its colour shows at least two rows of it.
    const auto expectBand = [](const ScriptedForm& window, const RECT& area, const std::string& screen) {
        EXPECT_GE(CountOfColour(window.Pixels(area), kBand), 2 * area.Width()) << screen;
        ExpectTidy(window, screen);
    };

    ScriptedUser user;
    user.OnWindow(TemplateSelectionWindow::kApplyDesignList, [&](ScriptedForm& window) {
        expectBand(window, window.Rect(kPreview), "apply-design-band");
        window.Click(FormButton::kOk);
    });
    user.OnWindow(kDesignAppliedWindow, [](ScriptedForm& window) { window.Click(FormButton::kOk); });
    ASSERT_EQ(Command::Run("banded", "Invoice", Command::Choice::ByUser), kOk);
    const StylePtr copy = ReadStyle(DefaultInvoice());
    const Util::TString& name = Field(*copy, copy->GetImageFieldID()).GetTitle(0);
    ASSERT_EQ(name, "D - Band.jpg");
    // Under its name is a PNG file of one bit a pixel over a palette.
    constexpr std::size_t kBitDepth = 24;
    // A PNG file opens with an 8-byte signature and the 4-byte length and 4-byte type of its first
    // chunk. Width and height fill bytes 16 to 23, so the bit depth is at 24 and the colour type
    // at 25.
    constexpr std::size_t kColourType = 25;
    constexpr char kPalette = 3;
    const std::string stored = ContentOf(CExternalFiles::GetDirectory(ExternalDirectory::Pictures) + name);
    ASSERT_GT(stored.size(), kColourType);
    EXPECT_EQ(stored.substr(1, 3), "PNG");
    EXPECT_EQ(stored[kBitDepth], 1);
    EXPECT_EQ(stored[kColourType], kPalette);

    user.OnWindow(CustomizeWindow::kBasic, [&](ScriptedForm& window) {
        expectBand(window, window.Rect(WindowControl::kPreview), "customization-band");
        window.Click(FormButton::kCancel);
    });
    // Opens the customization window, as the call at the end opens the designer; both scripts
    // cancel, so the copy is only looked at.
    copy->m_BasicCustomization(nullptr, nullptr, nullptr, {});
    user.OnWindow(DesignerWindow::kEditor, [&](ScriptedForm& window) {
        expectBand(window, FormWinGetRefCon<CFormEditor>(window.Window())->GetScrollRect(), "designer-band");
        window.Click(FormButton::kCancel);
    });
    StyleEditTag edit;
    copy->GetStyleData(edit);
    copy->SpawnLayoutEditor(nullptr, &edit);
}

TEST_F(DesignCommand, TheSelectionEditsTheCallersListOneEntryAtATimeAndKeepsItsPreviews)
{
    const RecNum invoice = DefaultInvoice().GetRecNum();
    std::vector<RecNum> checked;
    // The window keeps using the caller's list, so that list must outlive it. It is empty here and
    // holds the default invoice at the end, though the test never adds it.
    TemplateSelectionWindow selection(TemplateSelectionWindow::kApplyDesignList, checked, "Invoice", nullptr, nullptr,
                                      nullptr);
    std::vector<RecNum> twice{invoice, invoice};
    selection.SetSelectedForms(&twice);
    ScriptedUser user;
    user.OnWindow(TemplateSelectionWindow::kApplyDesignList, [&](ScriptedForm& window) {
        EXPECT_THAT(window.Pixels(window.Rect(kPreview)), Contains(0xFFFFFFU));
        // A copy of the selection starts without previews, while the original must not lose its
        // own.
        TemplateSelectionWindow copy = selection;
        EXPECT_NE(selection.GetTableData().at(0).preview, nullptr);
        EXPECT_EQ(copy.GetTableData().at(0).preview, nullptr);

        // One toggle takes away one entry: {invoice, invoice} becomes {invoice}, so a template is
        // still chosen and OK stays enabled.
        window.ToggleCell(kTable, 0, 1);
        EXPECT_EQ(twice, std::vector{invoice});
        EXPECT_TRUE(window.IsEnabled(FormButton::kOk));
        window.Click(FormButton::kCancel);
    });
    selection.ShowWindow();
    EXPECT_EQ(checked, std::vector{invoice});
}

TEST_F(DesignCommand, EachRowIsPreviewedWhenItIsActivatedAndOnlyOnce)
{
    std::vector<RecNum> checked;
    TemplateSelectionWindow selection(TemplateSelectionWindow::kApplyDesignList, checked, "Invoice", nullptr, nullptr,
                                      nullptr);
    ScriptedUser user;
    user.OnWindow(TemplateSelectionWindow::kApplyDesignList, [&](ScriptedForm& window) {
        ASSERT_GT(window.RowCount(kTable), 1);
        // The address is kept to show later that going back to the row reuses this object; equal
        // pixels alone would also come from a preview made again.
        const CFormStyle* first = selection.GetTableData().at(0).preview.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(selection.GetTableData().at(1).preview, nullptr);
        const std::vector<std::uint32_t> shown = window.Pixels(window.Rect(kPreview));
        window.SelectRow(kTable, 1);
        EXPECT_NE(selection.GetTableData().at(1).preview, nullptr);
        EXPECT_NE(window.Pixels(window.Rect(kPreview)), shown);
        window.SelectRow(kTable, 0);
        EXPECT_EQ(selection.GetTableData().at(0).preview.get(), first);
        EXPECT_EQ(window.Pixels(window.Rect(kPreview)), shown);
        window.Click(FormButton::kCancel);
    });
    selection.ShowWindow();
}

TEST_F(DesignCommand, CancelChangesNoTemplate)
{
    ScriptedUser user;
    user.OnWindow(TemplateSelectionWindow::kApplyDesignList,
                  [](ScriptedForm& window) { window.Click(FormButton::kCancel); });
    // Cancelling is an outcome the user chose, so the command reports success.
    EXPECT_EQ(Execute(), kOk);
    EXPECT_EQ(StoredTemplates(), before);
    EXPECT_EQ(DBPreferences::GetCompanyDBPreference("FORMS_CUST_APPLYSTATUS"), "F");
}

TEST_F(DesignCommand, ACopyOfACopyIsNumbered)
{
    // Each round copies the default, which is the copy of the round before. The space at the end
    // of each start matters: MyDesign with a space does not match MyDesign02.
    for (const char* start : {"MyDesign ", "MyDesign02 ", "MyDesign03 "}) {
        ASSERT_EQ(ApplyToDefaultInvoice(), kOk);
        EXPECT_THAT(DefaultInvoice().GetName(), testing::StartsWith(start));
    }
}

TEST_F(DesignCommand, ADesignedCopyThatCannotBeSavedIsRemoved)
{
    struct ControllerOnAFullDisk : CFormCustomizationController
    {
        using CFormCustomizationController::CFormCustomizationController;

        Result SaveAllStyleTemplates() override
        {
            // Writes fail only while this object lives, that is during the save. Making the copy
            // before it and removing the copy after it work as usual.
            const FailingWrites failing;
            return CFormCustomizationController::SaveAllStyleTemplates();
        }
    };
    DesignXMLParser design(TheCompany().Folder().Write("design.xml", DesignWith()));
    ASSERT_TRUE(design.Parse());
    std::vector<RecNumType> copies;
    ControllerOnAFullDisk controller(&design, &copies);
    const RecNum invoice = DefaultInvoice().GetRecNum();
    // A copy may not take the name of its source, and a record number that stands for a new record
    // has nothing to copy. Only the third entry is put on the list.
    EXPECT_EQ(controller.AddElementToStyleIDList({invoice, DefaultInvoice().GetName()}), DesignStatus::kInvalidName);
    EXPECT_EQ(controller.AddElementToStyleIDList({kNewRecord, "Copy"}), DesignStatus::kInvalidRecord);
    EXPECT_EQ(controller.AddElementToStyleIDList({invoice, "Copy"}), kOk);

    EXPECT_EQ(controller.ApplyNewDesignToVTForms(), DesignStatus::kNotSaved);
    // The copy had been made by the time the save failed, so equality means that it was removed
    // again.
    EXPECT_EQ(StoredTemplates(), before);
}

TEST_F(DesignCommand, EachChosenTemplateGivesOnePairOfCopyAndSourceInTheOrderChosen)
{
    DesignXMLParser design(TheCompany().Folder().Write("design.xml", DesignWith()));
    ASSERT_TRUE(design.Parse());
    const CCustomStyle sources[] = {ELStyleGetDefaultForView(TViewType::CashSale), DefaultInvoice()};
    std::vector<RecNumType> copies;
    CFormCustomizationController controller(&design, &copies);
    for (const CCustomStyle& source : sources)
        ASSERT_EQ(controller.AddElementToStyleIDList({source.GetRecNum(), "Designed " + source.GetName()}), kOk);

    EXPECT_EQ(controller.ApplyNewDesignToVTForms(), kOk);
    // A run empties the list of chosen templates, also when it fails, as the test with another
    // user's locks shows.
    EXPECT_EQ(controller.GetStyleIDListSize(), 0U);
    ASSERT_EQ(copies.size(), std::size(sources));
    for (std::size_t place = 0; place < copies.size(); ++place) {
        EXPECT_EQ(copies[place].source, sources[place].GetRecNum());
        EXPECT_EQ(CCustomStyle(copies[place].copy).GetName(), "Designed " + sources[place].GetName());
    }
    EXPECT_EQ(DefaultInvoice().GetRecNum(), copies[1].copy);
    EXPECT_EQ(ELStyleGetDefaultForView(TViewType::CashSale).GetRecNum(), copies[0].copy);
}

TEST_F(DesignCommand, WhatAnotherUserHoldsStopsTheRunBeforeAnyCopyIsLeft)
{
    // A lock on the template itself and a lock on the whole list stop the run in different ways,
    // so they give different results.
    const std::pair<std::function<void(OtherUser&)>, Result> cases[] = {
        {[](OtherUser& other) { other.LockTemplate(DefaultInvoice().GetName()); }, DesignStatus::kTemplateLocked},
        {[](OtherUser& other) { other.LockTemplateList(); }, DesignStatus::kNotCopied},
    };
    DesignXMLParser design(TheCompany().Folder().Write("design.xml", DesignWith()));
    ASSERT_TRUE(design.Parse());
    for (const auto& [hold, expected] : cases) {
        // Made inside the loop, so that each round has only its own lock.
        OtherUser other;
        hold(other);
        std::vector<RecNumType> copies;
        CFormCustomizationController controller(&design, &copies);
        ASSERT_EQ(controller.AddElementToStyleIDList({DefaultInvoice().GetRecNum(), "Copy"}), kOk);
        EXPECT_EQ(controller.ApplyNewDesignToVTForms(), expected);
        EXPECT_EQ(controller.GetStyleIDListSize(), 0U);
        EXPECT_THAT(copies, IsEmpty());
        EXPECT_EQ(StoredTemplates(), before);
    }
}

int outsideInvoicesMade = 0;

/// A kind of form from outside whose procedure makes one template object and then no more.
CFormStyle* MakesOnlyOneInvoice(StyleMsgType message, void* object, FeatureType feature)
{
    // The count goes up only for Create, because && stops at the first test for any other message.
    // The first Create finds 0 and passes, the second finds 1 and gets null.
    if (message == StyleMsgType::Create && outsideInvoicesMade++ > 0)
        return nullptr;
    return CreateStyleProc<InvoiceStyle>(message, object, feature);
}

TEST_F(DesignCommand, ACopyWhoseTemplateObjectCannotBeMadeIsNotCopied)
{
    constexpr auto kOutsideKind = static_cast<CustomFormType>(41);
    StyleProcRegister(MakesOnlyOneInvoice, kOutsideKind);
    // The counter is global, so it is set back before the first object is made.
    outsideInvoicesMade = 0;
    const CCustomStyle invoice = DefaultInvoice();
    const std::unique_ptr<CCustomStyle> outside = DuplicateStyleReturnStyle(&invoice, kOutsideKind);
    ASSERT_NE(outside, nullptr);
    // The duplicate comes back locked for writing; the lock is given up so that the run does not
    // stop at a locked template instead.
    outside->ReleaseWriteLock();
    DesignXMLParser design(TheCompany().Folder().Write("design.xml", DesignWith()));
    ASSERT_TRUE(design.Parse());
    std::vector<RecNumType> copies;
    CFormCustomizationController controller(&design, &copies);
    ASSERT_EQ(controller.AddElementToStyleIDList({outside->GetRecNum(), "Copy"}), kOk);

    EXPECT_EQ(controller.ApplyNewDesignToVTForms(), DesignStatus::kNotCopied);
    EXPECT_THAT(copies, IsEmpty());
}

/// A PNG file whose first chunk is damaged, as libpng finds while it reads the header.
std::string DamagedPicture()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, "PNG");
    std::string bytes = file.data().toStdString();
    constexpr std::size_t kInsideTheHeader = 14;
    // The signature fills bytes 0 to 7 and the length 8 to 11, so byte 14 is the third letter of
    // the type IHDR, which becomes IHxR. The signature stays whole, and the file still looks like
    // a PNG at first sight.
    bytes[kInsideTheHeader] = 'x';
    return bytes;
}

TEST_F(DesignCommand, ADesignThatDoesNotFitItsCopiesLeavesThemPlainAndNamesThem)
{
    service.AddPicture("logo", 40, 40, kHeaderFill);
    service.AddDesign("empty", "");
    service.AddDesign("text", "a picture, honestly");
    service.AddDesign("damaged", DamagedPicture());
    service.AddDesign("huge", std::string(21 << 20, 'x'));
    const auto logo = [](const std::string& id) {
        return "<logo name='Logo' imageId='" + id + "' left='100' top='100' width='9000' height='9000'/>";
    };
    const auto picture = [](const std::string& name, const std::string& id) {
        return "<image name='" + name + "' imageId='" + id + "' left='0' top='0' width='9000' height='900'/>";
    };
    const std::string withoutLogo = "as the logo of the design could not be downloaded as a picture;";
    const std::string doesNotFit = "could not be applied to the templates; their plain copies were kept as ";
    // Each case has the imprint, its design and a part of the message expected. In the case
    // outside the picture itself is good, but DesignWith gets ../D as its third argument. In the
    // case number, 99999999999 does not fit in a 32-bit int, whose largest value is 2147483647.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"missing", DesignWith(logo("nothing")), withoutLogo},
        {"empty", DesignWith(logo("empty")), withoutLogo},
        {"text", DesignWith(logo("text")), withoutLogo},
        {"damaged", DesignWith(logo("damaged")), withoutLogo},
        {"huge", DesignWith(logo("huge")), withoutLogo},
        {"stalled", DesignWith(logo(DesignService::kEndless)), withoutLogo},
        {"outside", DesignWith(logo("logo"), 1, "../D"), withoutLogo},
        {"folder", DesignWith(picture("a/b", "logo")), "as the picture \"a/b\" of the design could not be downloaded"},
        {"band", DesignWith(picture("Band", "nothing")), "as the picture \"Band\" of the design could not be"},
        {"field", DesignWith("<label labelFor='e-mail' operation='update'/>"), doesNotFit},
        {"number", DesignWith("<label labelFor='title' left='99999999999' operation='update'/>"), doesNotFit},
    };
    for (const auto& [imprint, design, says] : cases) {
        SCOPED_TRACE(imprint);
        service.AddDesign(imprint, design);
        TheCompany().Reopen();
        // Taken in each round, because the plain copies of the earlier cases stay in the company.
        const std::map<std::string, Bytes> earlier = StoredTemplates();
        const ProgramResult result =
            RunVtforms({"apply-design", TheCompany().Path(), imprint, "--url", service.Url(), "--yes"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.errors, HasSubstr(says));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;

        TheCompany().Reopen();
        std::map<std::string, Bytes> kept = StoredTemplates();
        for (const auto& [name, record] : earlier) {
            // A template that is gone would be inserted here with an empty record and fail the
            // comparison. Erasing each known name leaves just the copies that this run added.
            EXPECT_EQ(kept[name], record) << name;
            kept.erase(name);
        }
        std::size_t named = 0;
        // Counts the quoted names in the message; ++at steps past the quote just found, or find
        // would return the same place for ever.
        for (std::size_t at = 0; (at = result.errors.find("\"MyDesign", at)) != std::string::npos; ++at)
            ++named;
        EXPECT_EQ(kept.size(), named);
        for (const auto& [name, record] : kept) {
            EXPECT_THAT(result.errors, HasSubstr('"' + name + '"'));
            // False marks a plain copy; a design that was applied sets the flag, as the first test
            // checks.
            EXPECT_FALSE(ReadTemplate(name)->GetHasBeenToLayoutEditor()) << name;
        }
    }

    // A word that a design does not know leaves the entries as they are.
    service.AddDesign("word", DesignWith(logo("logo") + "<label labelFor='title' operation='explode'/>"));
    const ProgramResult applied =
        RunVtforms({"apply-design", TheCompany().Path(), "word", "--url", service.Url(), "--yes"});
    EXPECT_EQ(applied.exitCode, 0);
    EXPECT_EQ(applied.errors, "");
}

TEST_F(DesignCommand, TheProgramSaysWhyItFailedAndChangesNothing)
{
    // The first 100 characters end before the document is closed, so it is no longer well formed.
    service.AddDesign("broken", DesignWith().substr(0, 100));
    service.AddDesign("entities", "<!DOCTYPE d [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + DesignWith("&e;"));
    OtherUser other;
    // Held until the test ends, so that even a good design cannot be applied; the imprint a b&c
    // and the last run below get as far as this lock.
    other.LockTemplate(DefaultInvoice().GetName());

    const std::pair<const char*, const char*> cases[] = {{"unknown", "not be downloaded"},
                                                         {DesignService::kEndless, "not be downloaded"},
                                                         {"broken", "not a design"},
                                                         {"entities", "not a design"},
                                                         {"a b&c", "another user"}};
    for (const auto& [imprint, reason] : cases) {
        const std::string document = Util::GetWorkingFilesDirectory() + "Design.xml";
        Util::VTDeleteFile(document);
        const ProgramResult result =
            RunVtforms({"apply-design", TheCompany().Path(), imprint, "--url", service.Url(), "--yes"});
        EXPECT_EQ(result.exitCode, 1) << imprint;
        EXPECT_THAT(result.errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
        if (reason == cases[0].second) {
            EXPECT_TRUE(std::filesystem::is_empty(Util::GetWorkingFilesDirectory())) << imprint;
        }
    }

    // No service at the address, and no private folder to take the document.
    EXPECT_THAT(
        RunVtforms({"apply-design", TheCompany().Path(), "x", "--url", "http://127.0.0.1:1/designs", "--yes"}).errors,
        HasSubstr("not be downloaded"));
    service.AddDesign("good", DesignWith());
    // The shared folder is there for this one run and ends with the lambda, so the later run with
    // the same imprint can get the document.
    const ProgramResult unsaved = [&] {
        const SharedTemporaryFolder shared;
        return RunVtforms({"apply-design", TheCompany().Path(), "good", "--url", service.Url(), "--yes"});
    }();
    EXPECT_THAT(unsaved.errors, HasSubstr("not be downloaded"));

    EXPECT_EQ(StoredTemplates(), before);
    EXPECT_THAT(RunVtforms({"apply-design", TheCompany().Path(), "x", "--yes"}).errors, HasSubstr("--url"));
    EXPECT_THAT(RunVtforms({"apply-design", TheCompany().Path(), "good", "--url", service.Url(), "--yes"}).errors,
                HasSubstr("another user"))
        << "the design itself can be had";
}

} // namespace
