/*
 * Shows messages through the library's calls and inspects what MessageScript recorded: list entry,
 * kind, text and answer. Several tests run twice, once with no user, where a question takes its
 * safe answer or a scripted one, and once with a ScriptedUser who meets boxes. Both passes have to
 * record the same messages.
 */
#include "host/base/messages.h"

#include "host/base/resources.h"
#include "host/company/delayed_messages.h"
#include "support/message_script.h"
#include "support/scripted_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using namespace testing;

namespace {

// List numbers and entries go in pairs: 692 is looked up in list 2000, and 206 in list 54.
constexpr int kCustomizeMessages = 2000;
constexpr int kEmptyName = 692;
constexpr int kResetQuestions = 54;
constexpr int kResetTemplate = 206;

/// Every way that the library has of showing a message from a string list, and one of a plain text.
void ShowEachKind()
{
    WarnMsgO(GetVTWinInstance(), kCustomizeMessages, kEmptyName);
    VTConfirmMsgO(kResetQuestions, kResetTemplate);
    // This one is held back until ShowDelayedMessages, which is why that call has to precede the
    // plain warning for the order that the test expects.
    DelayedEdListInUseMsg("Pat", GetCustomStyleListPtr(), InUseType::Element);
    ShowDelayedMessages();
    VTWarnMsgO("Plain");
}

TEST(Messages, NameTheirListEntryAndKindWithOrWithoutABox)
{
    for (const bool windows : {false, true}) {
        std::optional<ScriptedUser> user;
        if (windows) {
            // The user is told in advance which messages will come, each by a part of its text, in
            // the order of ShowEachKind.
            user.emplace();
            user->OnMessage("enter a name");
            user->OnMessage("Reset this template", UserReply::Ok);
            user->OnMessage("Pat is working on this template");
            user->OnMessage("Plain");
        }
        const MessageScript messages;
        ShowEachKind();

        // The plain text comes from no list, so its entry is the default one.
        EXPECT_THAT(messages.Entries(), ElementsAre(StringEntry{kCustomizeMessages, kEmptyName},
                                                    StringEntry{kResetQuestions, kResetTemplate},
                                                    StringEntry{kLockMessages, LockMessage::ItemInUse}, StringEntry{}));
        const auto& shown = messages.Shown();
        ASSERT_EQ(shown.size(), 4U);
        EXPECT_EQ(shown[0].text, HostString(kCustomizeMessages, kEmptyName));
        EXPECT_EQ(shown[0].module, GetVTWinInstance());
        EXPECT_EQ(shown[1].kind, MessageKind::Question);
        // Without a box the question takes its safe answer, Cancel; the user said OK.
        EXPECT_EQ(shown[1].answer, static_cast<int>(windows ? Answer::Yes : Answer::No));
        EXPECT_EQ(shown[2].text, "Pat is working on this template. You can change it when they have finished.");
        EXPECT_EQ(shown[3].kind, MessageKind::Warning);
    }
}

TEST(Messages, StandardErrorShowsAMessageOnOneLineWithWhatItRepeatsEscaped)
{
    // The leading colons are needed because the using directive also brings in testing::Message.
    const ::Message message = NoticeMessage(
        MessageKind::Warning, "A picture of this name is already in /tmp/a\x1b]0;b\a\u202e/.\n\nReplace it?\r\n");
    EXPECT_EQ(TerminalLine(message), "A picture of this name is already in /tmp/a\\x1b]0;b\\x07\\u202e/. Replace it?");
}

TEST(Messages, TheScriptAnswersTheNextQuestionsInTurnThroughTheBoxOrInPlaceOfTheSafeAnswer)
{
    for (const bool windows : {false, true}) {
        std::optional<ScriptedUser> user;
        if (windows)
            user.emplace();
        MessageScript messages;
        // Answers are used up in this order. If the notice below took one, the first question
        // would get Yes instead of Cancel.
        messages.AnswerNext(Answer::Cancel);
        messages.AnswerNext(Answer::Yes);
        messages.AnswerNext(Answer::No);
        // A notice takes no answer: it is no question.
        if (windows)
            user->OnMessage("Plain");
        VTWarnMsgO("Plain");
        EXPECT_EQ(YesNoCancelMsgO("Title", "Record the changes?"), Answer::Cancel);
        EXPECT_TRUE(VTConfirmMsgO(kResetQuestions, kResetTemplate));
        EXPECT_FALSE(VTConfirmMsgO(kResetQuestions, kResetTemplate));
        EXPECT_THAT(messages.Ids(), Each(0));
        if (windows) {
            // The script answered the three questions, so the notice alone reached the user.
            EXPECT_THAT(user->Messages(), ElementsAre("Plain"));
        }
    }
}

TEST(Messages, TheScriptRefusesAnAnswerThatTheQuestionDoesNotOffer)
{
    MessageScript messages;
    messages.AnswerNext(Answer::Cancel);
    // Starts as true so that the last check proves that the refused answer came back as false.
    bool confirmed = true;
    // Passes only if the call records exactly one non-fatal failure holding this text, so the
    // complaint does not fail this test itself.
    EXPECT_NONFATAL_FAILURE(confirmed = VTConfirmMsgO(kResetQuestions, kResetTemplate), "no button that answers 2");
    EXPECT_FALSE(confirmed);
}

} // namespace
