/*
 * Uploads templates to a local server that plays both the sign-in service and the upload service,
 * while a scripted user fills in the windows and answers the messages. The fixture points the
 * settings at that server, and its handlers store what arrives in a list that the tests compare
 * with what should have been sent. Tests steer the answers through the fixture's fields, and
 * script windows and messages before they start the upload that will show them. Others call the
 * parser of the sign-in answer or the HTTP client directly, or run the whole program with a
 * command line.
 */
#include "core/form_style.h"
#include "core/style_registry.h"
#include "exchange/template_selection_window.h"
#include "exchange/upload/http_post.h"
#include "exchange/upload/sign_in.h"
#include "exchange/upload/upload_settings.h"
#include "exchange/upload/upload_templates.h"
#include "host/base/scope.h"
#include "host/company/external_files.h"
#include "host/company/records.h"
#include "support/company_fixture.h"
#include "support/local_server.h"
#include "support/recorders.h"
#include "support/run_program.h"
#include "support/scripted_internet_client.h"
#include "support/scripted_user.h"
#include "support/temp_folder.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

#include <future>

using httplib::Request;
using httplib::Response;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kSignInWindow = 11500;
constexpr int kUserId = 102;
constexpr int kPassword = 104;
constexpr int kResultWindow = 11600;
constexpr int kShowAll = 110;

// Holds characters that XML reserves. If the request carried them unescaped, its body would not
// parse and the sign-in handler would refuse the right password.
const std::string kRightPassword = "s3cret<&%1";
const std::string kTicket = "ticket-4711";
const std::string kToken = "abcdefghijklmnopqrstuvwxyz01";

/// The text of the first element of that name; empty when the document is not well-formed.
std::string ElementText(const std::string& document, const QString& name)
{
    QXmlStreamReader reader(QByteArray::fromStdString(document));
    QString text;
    // Reads on to the end even after the element is found, so that an error further down still
    // makes the result empty. The dot added to the text tells an element that is there but empty,
    // which gives ".", from one that is missing, which gives "". It also makes text non-empty
    // after the first hit, so later elements of that name are passed over.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name && text.isEmpty())
            text = reader.readElementText(QXmlStreamReader::IncludeChildElements) + '.';
    return reader.hasError() ? "" : text.toStdString();
}

std::string Encoded(const std::string& name)
{
    // Pictures and documents travel under names in this form. Without the padding a name of 8
    // bytes becomes 11 characters instead of 12.
    return QByteArray::fromStdString(name).toBase64(QByteArray::OmitTrailingEquals).toStdString();
}

// Given to UploadTemplates in place of nullptr, it supplies the authorization itself, so the tests
// that use it script no sign-in window.
void Authorize(Util::TString& authorization)
{
    authorization = "Bearer 7";
}

class Upload : public CompanyFixture
{
protected:
    // One upload request as the server saw it. The files are keyed by file name, so the name of
    // the form field they came in is not kept.
    struct Received
    {
        std::string id;
        std::string authorization;
        std::map<std::string, std::string> files;
    };

    Upload()
    {
        UseCompany(SmallCompanyData(), Templates::Defaults);
        m_Server.Post("/db/main", [this](const Request& request, Response& response) {
            // Both the action header and the unescaped password must be right. The expected text
            // ends in a dot because ElementText adds one.
            const bool right = request.get_header_value("TABULON-ACTION") == "API_Authenticate" &&
                               ElementText(request.body, "password") == kRightPassword + '.';
            response.status = signInStatus;
            // A set answer goes out whatever the password was, but still with the status chosen
            // above.
            if (!signInAnswer.empty())
                return response.set_content(signInAnswer, "application/xml");
            response.set_content("<tabapi><errcode>" + std::string(right ? "0" : "20") + "</errcode><ticket>" + ticket +
                                     "</ticket></tabapi>",
                                 "application/xml");
        });
        // The pattern takes the whole rest of the path as the identifier, so "a/b" is recorded
        // with its slash.
        m_Server.Post("/sb/templateUpload/v2/(.*)", [this](const Request& request, Response& response) {
            // Holds the answer back until the fixture is destroyed. A promise hands out its future
            // once, so a test may make just one request in this mode.
            if (silent)
                m_TestEnded.get_future().wait();
            Received& upload =
                received.emplace_back(Received{request.matches[1], request.get_header_value("Authorization")});
            for (const auto& [field, part] : request.files)
                upload.files[part.filename] = part.content;
            // The list already holds this request, so refusedUpload counts from 1: with 3 the
            // third upload gets "ok". Only "OK" in capitals counts as accepted.
            response.set_content(received.size() == refusedUpload ? "ok" : "OK", "text/plain");
        });
        m_Server.Start();
        // From here on sign-in and upload go to the local server, unless a test sets other
        // addresses.
        Set(UploadSetting::kSignInAddress, Url("/db/main"));
        Set(UploadSetting::kUploadAddress, Url("/sb/templateUpload/v2/"));
        Set(UploadSetting::kAppToken, kToken);
    }

    // Frees a handler that still waits in silent mode. This has to happen before the members are
    // destroyed, as the server goes first among them.
    ~Upload() override { m_TestEnded.set_value(); }

    std::string Url(const std::string& path = {}) const { return m_Server.Url(path); }

    static void Set(std::string_view key, std::string_view value)
    {
        OverrideSetting(IniFile::Debug, UploadSetting::kSection, key, value);
    }

    static CCustomStyle Invoice() { return ELStyleGetDefaultForView(TViewType::Invoice); }

    static void SignInWith(ScriptedUser& user, const std::string& password)
    {
        // Scripts one showing of the window, so a run that asks twice needs two calls. The
        // password is captured by value because the function runs during the upload, when the
        // argument of this call may be gone.
        user.OnWindow(kSignInWindow, [password](ScriptedForm& window) {
            EXPECT_THAT(window.LayoutProblems(), IsEmpty());
            window.Type(kUserId, "pat");
            window.Type(kPassword, password);
            window.Click(FormButton::kOk);
        });
    }

    /// Gives the invoice template as many pictures as it can have, and one whose name leaves the folder.
    static std::map<std::string, std::string> AddPictures()
    {
        std::map<std::string, std::string> pictures;
        const StylePtr style = ReadStyle(Invoice());
        auto* images = style->GetFieldManager().GetFieldAs<FormImageField>(IMAGE);
        images->AddImageField({}, "../outside");
        // The file really exists, but it is left out of the returned map, so a test that compares
        // the files received with that map fails if it is sent.
        WriteWholeFile(CExternalFiles::MakeDirectory() + "../outside", "private");
        // Starts at 1 because the entry above already took one of the kMaxEntries places.
        for (int count = 1; count < FormField::kMaxEntries; ++count) {
            const std::string name = std::string(70, 'n') + std::to_string(count);
            // The bytes look like the start of a multipart boundary and include a zero and a byte
            // that is not text. The length 6 is given because the string would otherwise end at
            // the zero.
            const std::string content = std::string("\r\n--\0\xFF", 6) + name;
            WriteWholeFile(CExternalFiles::MakeDirectory() + name, content, WrittenFile::Picture);
            images->AddImageField({}, name);
            pictures[Encoded(name)] = content;
        }
        // Quotes, an ampersand and angle brackets must come out escaped in the screen document.
        style->GetFieldManager().GetFieldByID(DESC)->SetScreenTitle("\"Work\" & <parts>");
        // The upload is told a record number and not this object, so the changes have to be stored
        // first.
        EXPECT_TRUE(style->m_Write(""));
        return pictures;
    }

    // Handed out by the sign-in handler. The tests of ParseLoginResponse use it as a plain output
    // instead.
    std::string ticket = kTicket;
    /// What the sign-in service answers instead of its own document.
    std::string signInAnswer;
    int signInStatus = 200;
    // The number of the upload to refuse, counted from 1; 0 refuses none.
    std::size_t refusedUpload = 0;
    bool silent = false;
    // In order of arrival. A test that runs several uploads clears it in between or counts on from
    // the old size.
    std::vector<Received> received;
    Util::TString error;

private:
    // Declared before the server and so destroyed after it, which keeps the promise alive while a
    // handler may still use it.
    std::promise<void> m_TestEnded;
    LocalServer m_Server;
};

TEST_F(Upload, AfterAWrongPasswordTheRightOneSendsBothDocumentsAndEveryPicture)
{
    const auto pictures = AddPictures();
    const LogRecorder log;
    ScriptedUser user;
    // The script follows the run: the wrong password brings a message, then the window comes back
    // for the second attempt, and the last window shows the result.
    SignInWith(user, "wrong");
    user.OnMessage("not correct");
    SignInWith(user, kRightPassword);
    user.OnWindow(kResultWindow, [](ScriptedForm& window) { window.Click(FormButton::kClose); });
    ASSERT_TRUE(UploadTemplates(nullptr, "a/b", error, Invoice().GetRecNum(), true));

    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].id, "a/b");
    EXPECT_EQ(received[0].authorization,
              "NORVANEAUTH norvane-app-token=\"" + kToken + "\",norvane-token=\"" + kTicket + '"');
    auto& files = received[0].files;
    // Extracting takes the two documents out of the map, so the comparison below covers the
    // remaining files exactly: a picture too many fails as surely as one too few.
    const std::string print = files.extract(Encoded(Invoice().GetName()) + "_print.xml").mapped();
    const std::string screen = files.extract(Encoded(Invoice().GetName()) + "_screen.xml").mapped();
    EXPECT_EQ(files, pictures);

    // One dot for each document: both are well-formed and have a form element without any text.
    EXPECT_EQ(ElementText(print, "form") + ElementText(screen, "form"), "..");
    EXPECT_THAT(print, testing::StartsWith("<form version=\"1.2\"><defaultLabelStyle fontColor=\"#"));
    EXPECT_THAT(print, HasSubstr(R"(</table><pageData name="PageSize" Size="1" Length="0" Width="0"/>)"));
    // The first key of the map belongs to the picture made with count 1, since its encoded name is
    // a prefix of the later ones that begin with the same digit. The picture outside the folder
    // has index 0, so this one is written as field 7 with index 1.
    EXPECT_THAT(print, HasSubstr("<image id=\"" + pictures.begin()->first + "\" name=\"71"));
    EXPECT_THAT(screen, HasSubstr(R"(<label name="test" text="&quot;Work&quot; &amp; &lt;parts&gt;" labelFor="22"/>)"
                                  R"(<dataField name="22d" fieldName="22"/></column>)"));

    // Checked after a failed and a successful sign-in, so the log lines of both paths are covered.
    for (const std::string& secret : {kRightPassword, kTicket, kToken})
        EXPECT_THAT(log.lines, Each(Not(HasSubstr(secret))));
    // Whatever the run wrote to the folder for temporary files must be gone once it has ended.
    EXPECT_TRUE(std::filesystem::is_empty(GetTempPathA()));
}

TEST_F(Upload, TheFullFormStartsWithEveryTemplateChosenThoughItShowsOnlyTheDefaults)
{
    const CCustomStyle invoice = Invoice();
    // Adds an invoice template that is not a default, so that the list shows fewer rows than there
    // are templates.
    DuplicateStyleReturnStyle(&invoice, CustomFormType::Invoice);
    std::size_t rows = 0;
    ScriptedUser user;
    user.OnWindow(TemplateSelectionWindow::kUploadList,
                  [](ScriptedForm& window) { window.Click(FormButton::kCancel); });
    // Cancelling ends the run with false but without an error text, so a caller cannot take false
    // alone as something to report.
    EXPECT_FALSE(UploadTemplates(nullptr, "", error, kNoRecord, false));
    EXPECT_EQ(error, "");

    user.OnWindow(TemplateSelectionWindow::kUploadList, [&rows](ScriptedForm& window) {
        EXPECT_TRUE(window.IsEnabled(kShowAll));
        rows = static_cast<std::size_t>(window.RowCount(107));
        EXPECT_THAT(window.LayoutProblems(), IsEmpty());
        window.Click(FormButton::kOk);
    });
    SignInWith(user, kRightPassword);
    user.OnWindow(kResultWindow, [](ScriptedForm& window) { window.Click(FormButton::kClose); });
    EXPECT_TRUE(UploadTemplates(nullptr, "id", error, kNoRecord, false));
    // Fewer rows than templates, yet as many uploads as templates: those not shown were chosen as
    // well.
    EXPECT_LT(rows, ListCustomStyles().size());
    EXPECT_EQ(received.size(), ListCustomStyles().size());
}

TEST_F(Upload, AnAnswerWithoutAnErrorSignsInWithOrWithoutATicket)
{
    // A missing error number counts as none, which is why even a plain HTML page signs in if it is
    // well-formed. The last answer lacks its closing tag and fails although its code is 0.
    const std::tuple<const char*, bool, int> cases[] = {{"<a><ticket>t</ticket></a>", true, 0},
                                                        {"<a><errcode>0</errcode><userid>u</userid></a>", true, 0},
                                                        {"<a><errcode>22</errcode><ticket>t</ticket></a>", false, 22},
                                                        {"<html><body/></html>", true, 0},
                                                        {"<a><ticket>t</ticket>", false, 0}};
    for (const auto& [answer, signsIn, expectedCode] : cases) {
        Util::TString userId;
        // Starts at a value that no row expects, so the 0 in the results is known to have been set
        // by the call.
        int code = -1;
        EXPECT_EQ(ParseLoginResponse(answer, ticket, userId, code) == kOk, signsIn) << answer;
        EXPECT_EQ(code, expectedCode) << answer;
    }
}

TEST_F(Upload, TheTextsOfTheSignInAnswerAreTakenAsTheyStand)
{
    Util::TString userId;
    int code = -1;
    EXPECT_EQ(ParseLoginResponse("<a><ticket> t\n</ticket><userid>\tu </userid></a>", ticket, userId, code), kOk);
    EXPECT_EQ(ticket, " t\n");
    EXPECT_EQ(userId, "\tu ");
    // The text of an element is all the text inside it, whatever markup it holds.
    EXPECT_EQ(ParseLoginResponse("<a><ticket>ab<i>c<b>d</b></i>e</ticket><userid><u/>u<v>s</v></userid></a>", ticket,
                                 userId, code),
              kOk);
    EXPECT_EQ(ticket, "abcde");
    EXPECT_EQ(userId, "us");
    // An error number with space around it is not the "0" of no error.
    EXPECT_EQ(ParseLoginResponse("<a><errcode> 0 </errcode><ticket>t</ticket></a>", ticket, userId, code), kFailure);
    // The number still reads as 0 although the call fails, so a caller has to go by the result and
    // not by the code.
    EXPECT_EQ(code, 0);
}

TEST_F(Upload, TheSignInAnswerDecidesWhetherTheRunGoesOnAndWhatTheUserIsTold)
{
    // A null told means that no message is expected, and an empty address means the one of the
    // local server.
    struct Case
    {
        std::string answer;
        int status;
        const char* told;
        const char* error;
        std::string address;
        bool sharedTemporaryFolder = false;
    };
    const std::string signedIn = "<tabapi><errcode>0</errcode><ticket>t</ticket></tabapi>";
    // An error number or a broken document ends the run without a word, while a refused request, a
    // missing private folder and an unreachable service are each told to the user. The answer in
    // the last three rows is a good one, so the failure must come from the status, the folder or
    // the address.
    const Case cases[] = {
        {"<tabapi><errcode>7</errcode><ticket>t</ticket></tabapi>", 200, nullptr, ""},
        {"<html><body>Sign in</body>", 200, nullptr, ""},
        {signedIn, 503, "refused the request", "The service refused the request."},
        {signedIn, 200, "no private folder", "There is no private folder for temporary files.", {}, true},
        {signedIn, 200, "could not be reached", "The service could not be reached.", "http://127.0.0.1:1/db/main"},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.error);
        signInAnswer = refusal.answer;
        signInStatus = refusal.status;
        Set(UploadSetting::kSignInAddress, refusal.address.empty() ? Url("/db/main") : refusal.address);
        // A folder for temporary files that others may enter is not used.
        std::optional<SharedTemporaryFolder> shared;
        if (refusal.sharedTemporaryFolder)
            shared.emplace();
        ScriptedUser user;
        SignInWith(user, kRightPassword);
        if (refusal.told)
            user.OnMessage(refusal.told);
        // The text lives in the fixture, so without this an error from one row could be taken for
        // that of the next.
        error.clear();
        EXPECT_FALSE(UploadTemplates(nullptr, "", error, Invoice().GetRecNum(), true));
        EXPECT_EQ(error, refusal.error);
        // The shared folder lasts just for the upload: it is removed before the folder for
        // temporary files is checked and before the next row.
        shared.reset();
        EXPECT_TRUE(std::filesystem::is_empty(GetTempPathA())) << "no answer is left behind";
    }
    EXPECT_THAT(received, IsEmpty());

    // An answer without a ticket signs in all the same; the upload then goes without one.
    signInAnswer = "<tabapi><errcode>0</errcode><userid>pat</userid></tabapi>";
    signInStatus = 200;
    // Needed because the last row left the address at a port where nothing answers.
    Set(UploadSetting::kSignInAddress, Url("/db/main"));
    ScriptedUser user;
    SignInWith(user, kRightPassword);
    user.OnWindow(kResultWindow, [](ScriptedForm& window) { window.Click(FormButton::kClose); });
    EXPECT_TRUE(UploadTemplates(nullptr, "id", error, Invoice().GetRecNum(), true));
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].authorization, "NORVANEAUTH norvane-app-token=\"" + kToken + "\",norvane-token=\"\"");

    // A ticket with markup in it is all the text inside it.
    received.clear();
    signInAnswer = "<tabapi><errcode>0</errcode><ticket>ab<i>c</i>d</ticket></tabapi>";
    SignInWith(user, kRightPassword);
    user.OnWindow(kResultWindow, [](ScriptedForm& window) { window.Click(FormButton::kClose); });
    EXPECT_TRUE(UploadTemplates(nullptr, "id", error, Invoice().GetRecNum(), true));
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].authorization, "NORVANEAUTH norvane-app-token=\"" + kToken + "\",norvane-token=\"abcd\"");
}

TEST_F(Upload, TheTicketAndTheAppTokenAreSentAsTheyAreUnlessOneWouldBreakOutOfItsHeaderLine)
{
    // An empty ticket or token is still sent, as an empty value between its quotes. A line break
    // in either one stops the run after the sign-in and before any upload request is made.
    const std::tuple<std::string, std::string, bool> cases[] = {{kToken, "a\",other=\"b", true},
                                                                {kToken, "", true},
                                                                {"", kTicket, true},
                                                                {kToken, "a\nX-Other: 1", false},
                                                                {"a\r\nX-Other: 1", kTicket, false}};
    for (const auto& [token, given, sent] : cases) {
        // Token and ticket reach the header by different ways: the token from the settings, the
        // ticket from the answer of the sign-in handler.
        Set(UploadSetting::kAppToken, token);
        ticket = given;
        received.clear();
        ScriptedUser user;
        SignInWith(user, kRightPassword);
        // The outcome also decides the script: a finished run shows the result window, a stopped
        // one a message.
        if (sent)
            user.OnWindow(kResultWindow, [](ScriptedForm& window) { window.Click(FormButton::kClose); });
        else
            user.OnMessage("could not be uploaded");
        EXPECT_EQ(UploadTemplates(nullptr, "", error, Invoice().GetRecNum(), true), sent) << token << given;
        // ASSERT, because the next lines read the first element of the list.
        ASSERT_EQ(received.size(), sent ? 1U : 0U) << token << given;
        if (sent) {
            EXPECT_EQ(received[0].authorization,
                      "NORVANEAUTH norvane-app-token=\"" + token + "\",norvane-token=\"" + given + '"');
        }
    }
}

TEST_F(Upload, WithoutABaseAddressTheIdentifierIsTheWholeAddress)
{
    // With nothing to put it after, the identifier is used as an address, and the server still
    // finds "id" at the end of the path.
    Set(UploadSetting::kUploadAddress, "");
    EXPECT_TRUE(UploadTemplates(Authorize, Url("/sb/templateUpload/v2/id"), error));
    ASSERT_EQ(received.size(), ListCustomStyles().size());
    EXPECT_EQ(received[0].id, "id");
}

TEST_F(Upload, EveryTemplateOfARunGoesToTheAddressThatTheRunBeganWith)
{
    // The authorization is asked for before each template, after the address has been made.
    const auto authorizeAndMoveTheService = [](Util::TString& authorization) {
        authorization = "Bearer 7";
        // Takes effect from the first template on. If the address were read again for the second
        // one, that upload would go to a port where nothing answers and the run would fail.
        Set(UploadSetting::kUploadAddress, "http://127.0.0.1:1/");
    };
    // With a single template the test would prove nothing, as the address is moved only after it
    // has been made.
    ASSERT_GT(ListCustomStyles().size(), 1U);
    EXPECT_TRUE(UploadTemplates(authorizeAndMoveTheService, "id", error));
    EXPECT_EQ(received.size(), ListCustomStyles().size());
    EXPECT_EQ(error, "");
}

TEST_F(Upload, AllTheTemplatesAreTheOnesThatTheListShows)
{
    const CCustomStyle invoice = Invoice();
    const std::unique_ptr<CCustomStyle> hidden = DuplicateStyleReturnStyle(&invoice, CustomFormType::Invoice);
    hidden->SetIsHidden(true);
    ASSERT_TRUE(hidden->Save());
    const std::size_t shown = ListCustomStyles({}, EdListViewIter::Hidden::Skip).size();
    // Proves that the new template is the only hidden one. That is also why the other tests may
    // count uploads against ListCustomStyles() without arguments, which includes hidden templates.
    ASSERT_EQ(shown + 1, ListCustomStyles().size());

    EXPECT_TRUE(UploadTemplates(Authorize, "id", error));
    ASSERT_EQ(received.size(), shown);
    const std::string hiddenPrint = Encoded(hidden->GetName()) + "_print.xml";
    // The count alone could hide a swap, so the name of the hidden template is looked for in each
    // upload too.
    for (const Received& upload : received)
        EXPECT_FALSE(upload.files.contains(hiddenPrint));

    // The full form starts with every template of the list chosen, and only those.
    received.clear();
    ScriptedUser user;
    user.OnWindow(TemplateSelectionWindow::kUploadList, [](ScriptedForm& window) { window.Click(FormButton::kOk); });
    SignInWith(user, kRightPassword);
    user.OnWindow(kResultWindow, [](ScriptedForm& window) { window.Click(FormButton::kClose); });
    EXPECT_TRUE(UploadTemplates(nullptr, "id", error, kNoRecord, false));
    EXPECT_EQ(received.size(), shown);
}

TEST_F(Upload, WithoutAnUploadIdentifierNothingIsSentAndNothingIsSaid)
{
    // The company's identifier is made on its first upload, and cannot be stored here.
    const FailingWrites failing(FailingWrites::Of::StoredValues);
    ScriptedUser user;
    SignInWith(user, kRightPassword);
    // The empty identifier makes the run fall back on the company's own. A call that names an
    // identifier would not test this.
    EXPECT_FALSE(UploadTemplates(nullptr, "", error, Invoice().GetRecNum(), true));
    EXPECT_EQ(error, "");
    EXPECT_THAT(received, IsEmpty());
}

// Does not use the fixture, so no company is open. The text set before the call has to come back
// empty, which shows that the run clears it even when it cannot start.
TEST(UploadWithoutACompany, FailsAndSaysNothing)
{
    const MessageRecorder messages;
    Util::TString error = "before";
    EXPECT_FALSE(UploadTemplates(Authorize, "id", error));
    EXPECT_EQ(error, "");
    EXPECT_THAT(messages.ids, IsEmpty());
}

TEST_F(Upload, ThePasswordIsNotSentInTheClearToAnotherMachine)
{
    // Plain http to another machine is refused with a message about https. Plain http to this
    // machine is let through, as the unreachable address in the sign-in test shows: that run gets
    // as far as trying to connect.
    Set(UploadSetting::kSignInAddress, "http://service.invalid/db/main");
    ScriptedUser user;
    SignInWith(user, kRightPassword);
    user.OnMessage("https");
    EXPECT_FALSE(UploadTemplates(nullptr, "", error, Invoice().GetRecNum(), true));
}

TEST_F(Upload, ATemplateThatIsGoneOrUnreadableFailsTheRun)
{
    const MessageRecorder messages;
    // No template has this record number.
    EXPECT_FALSE(UploadTemplates(Authorize, "id", error, 9999, true));
    // Here the record exists, but its content can no longer be read as a template.
    DBRecord(DBRecordType::Template, Invoice().GetStyleRecNum()).Write(Bytes(7));
    EXPECT_FALSE(UploadTemplates(Authorize, "id", error, Invoice().GetRecNum(), true));
    EXPECT_THAT(error, HasSubstr("could not be uploaded"));
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(Upload, ASilentServerTimesOut)
{
    silent = true;
    // Short enough to keep the test quick. The handler cannot answer before the fixture is
    // destroyed, so the limit is reached however slow the machine is.
    const ScopedValue limit(HTTPPostTimeLimit(), std::chrono::milliseconds(50));
    Util::TString answer;
    EXPECT_EQ(HTTPPost(Url("/sb/templateUpload/v2/id"), "x", "", answer, "text/plain"), ICError::TimedOut);
    // The error text takes the place of the server's answer, so callers must look at the returned
    // code to tell the two apart.
    EXPECT_THAT(answer, HasSubstr("in time"));
}

TEST_F(Upload, AFailingStepOfTheClientEndsTheRequestUnderItsNameWithItsCode)
{
    using enum ICStep;
    // The order in which a complete request asks for its steps; the expected lists below are cut
    // from it.
    const std::vector<ICStep> steps{Initialize,  OpenInet, NeedsInternetSetup, RunInternetSetupEx, Connect,
                                    SetHTTPInfo, Initiate, Callback,           CloseInet};
    // The first row lets no step fail and has no log name. A failing RunInternetSetupEx is logged
    // as ICOpenInet, because it belongs to the opening of the session. Callback has a test of its
    // own below.
    const std::tuple<ICStep, ICError, const char*> cases[] = {
        {NeedsInternetSetup, ICError::None, nullptr},  {Initialize, ICError::NotReady, "ICInitialize"},
        {OpenInet, ICError::NotReady, "ICOpenInet"},   {RunInternetSetupEx, ICError::BadArgument, "ICOpenInet"},
        {Connect, ICError::NoAnswer, "ICConnect"},     {SetHTTPInfo, ICError::BadArgument, "ICSetHTTPInfo"},
        {Initiate, ICError::NotStarted, "ICInitiate"}, {CloseInet, ICError::BadArgument, "ICCloseInet"},
    };
    for (const auto& [failing, code, logged] : cases) {
        SCOPED_TRACE(logged ? logged : "none");
        received.clear();
        const LogRecorder log;
        ScriptedInternetClient client;
        // This answer makes the client go through RunInternetSetupEx as well, so that step can be
        // made to fail.
        client.Answer(NeedsInternetSetup, ICError::None);
        client.Answer(failing, code);
        Util::TString answer = "before";
        EXPECT_EQ(HTTPPost(Url("/sb/templateUpload/v2/id"), "x", "", answer, "text/plain"), code);

        // No step after the failing one runs, but a session that was opened is closed.
        const bool complete = failing == NeedsInternetSetup || failing == CloseInet;
        std::vector<ICStep> asked(steps.begin(), complete ? steps.end() : std::ranges::find(steps, failing) + 1);
        // If Connect fails, the list is the five steps up to Connect and then CloseInet. After a
        // failing Initialize or OpenInet there is no session to close.
        if (!complete && failing != Initialize && failing != OpenInet)
            asked.push_back(CloseInet);
        EXPECT_EQ(client.asked, asked);
        EXPECT_EQ(received.size(), complete ? 1U : 0U);
        EXPECT_TRUE(std::filesystem::is_empty(GetTempPathA()));
        if (!logged) {
            EXPECT_EQ(answer, "OK");
            continue;
        }
        EXPECT_EQ(answer, ICGetErrorString(code));
        EXPECT_THAT(log.lines, testing::Contains(Util::Format("%s ERROR %d: %s", logged, static_cast<int>(code),
                                                              ICGetErrorString(code).c_str())));
        EXPECT_THAT(log.lines, testing::Contains("Error IC version of HTTPPost()"));
    }
}

TEST_F(Upload, ARequestThatEndsWithoutARecordIsAnsweredWithNothingAndOneWithAnErrorFailsWithIt)
{
    const std::tuple<ICError, ICError, Util::TString> cases[] = {
        {ICError::None, ICError::None, ""},
        {ICError::Refused, ICError::Refused, ICGetErrorString(ICError::Refused)},
    };
    for (const auto& [end, result, text] : cases) {
        ScriptedInternetClient client;
        // Replaces the end of the request itself, so the server receives nothing in either row.
        client.Answer(ICStep::Callback, end);
        Util::TString answer = "before";
        EXPECT_EQ(HTTPPost(Url("/sb/templateUpload/v2/id"), "x", "", answer, "text/plain"), result);
        EXPECT_EQ(answer, text);
    }
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(Upload, AnEmptyAnswerIsAWholeOneAndAnyBytesArriveAsSent)
{
    LocalServer echo;
    echo.Post("/echo", [](const Request& request, Response& response) {
        response.set_content(request.body, request.get_header_value("Content-Type"));
    });
    echo.Start();
    // The length 5 is given because of the zero, at which the text would otherwise end after one
    // character.
    const std::string bytes("a\0\r\n\xFF", 5);
    for (const std::string& body : {std::string(), bytes}) {
        // Must be replaced even by an empty answer, which shows that no bytes is a result and not
        // a missing one.
        Util::TString answer = "before";
        EXPECT_EQ(HTTPPost(echo.Url("/echo"), body, "X-One: 1\n", answer, "application/octet-stream"), ICError::None);
        EXPECT_EQ(answer, body);
    }
    EXPECT_TRUE(std::filesystem::is_empty(GetTempPathA()));
}

TEST_F(Upload, NoServiceIsBuiltInSoTheProgramAsksForItsAddress)
{
    // No address is given on the command line, and the ones that the fixture set do not count for
    // this run.
    const ProgramResult result = RunVtforms({"upload", TheCompany().Path()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr("address is not set"));
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(Upload, AnUnattendedRunStopsAtTheFirstRefusalAndSaysSo)
{
    const CCustomStyle invoice = Invoice();
    // Makes sure that there are more than three templates, so a run that went on after the third
    // refusal would be noticed.
    for (int count = 0; count < 4; ++count)
        DuplicateStyleReturnStyle(&invoice, CustomFormType::Invoice);
    // The address is just the root of the server. The uploads still arrive at the handler's path,
    // so the program adds that path itself.
    const std::vector<std::string> command{"upload", TheCompany().Path(), "--url", Url(), "--id", "42"};
    unsetenv("VTFORMS_UPLOAD_AUTH");
    EXPECT_THAT(RunVtforms(command).errors, HasSubstr("VTFORMS_UPLOAD_AUTH"));

    setenv("VTFORMS_UPLOAD_AUTH", "Bearer 7", 1);
    refusedUpload = 3;
    const ProgramResult refused = RunVtforms(command);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.errors, HasSubstr("could not be uploaded"));
    // Two accepted uploads and the refused one; nothing follows it. It also shows that the run
    // without the variable sent nothing.
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(received[0].authorization, "Bearer 7");

    EXPECT_EQ(RunVtforms(command).exitCode, 0);
    // The list is not cleared, so this run starts with upload 4 and never meets the refused number
    // 3 again.
    EXPECT_EQ(received.size(), 3 + ListCustomStyles().size());
}

} // namespace
