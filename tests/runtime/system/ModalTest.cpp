/*
 * Tests modal dialogs, which block the caller until there is an answer. runModal asks the host's
 * handler if one is set, otherwise takes the next scripted answer, and throws if there is neither.
 * A dialog counts as open until its call ends, by a return or by an exception. Handler and script
 * are shared state, so a test that leaves either behind would affect the next.
 */
#include <string>
#include <vector>

#include "SystemFixture.h"
#include "runtime/core/Error.h"
#include "runtime/system/Modal.h"

namespace {

using rt::ModalAnswer;

class Modal : public SystemTest {};

const rt::ModalDialog kPrint{"print", "Print", "Print this picture?"};

TEST_F(Modal, HeadlessDialogsTakeTheScriptedAnswersInOrder) {
    rt::scriptModalAnswer(ModalAnswer::Ok);
    rt::scriptModalAnswer(ModalAnswer::Cancel);
    // Answers are used up in the order they were scripted, whatever kind of dialog asks.
    EXPECT_EQ(rt::scriptedModalAnswers(), 2u);
    EXPECT_EQ(rt::runModal(kPrint), ModalAnswer::Ok);
    EXPECT_EQ(rt::runModal({"save", "Save", ""}), ModalAnswer::Cancel);
    EXPECT_EQ(rt::scriptedModalAnswers(), 0u);
}

TEST_F(Modal, ADialogWithNoScriptedAnswerIsAnError) {
    try {
        (void)rt::runModal(kPrint);
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "no answer scripted for the modal dialog \"print\"");
    }
    // The failed call must not leave the dialog marked as open.
    EXPECT_FALSE(rt::modalOpen());
}

TEST_F(Modal, NoTickRunsWhileTheHostsHandlerWaitsForThePlayer) {
    auto& clock = rt::Clock::instance();
    int fired = 0;
    // A delay of 0 fires on the next tick, so fired would show any tick that ran while the handler
    // was waiting.
    rt::delay(nullptr, 0, [&] { ++fired; });
    std::vector<std::string> seen;
    rt::setModalHandler([&](const rt::ModalDialog& d) {
        seen.push_back(d.kind + ":" + d.message);
        EXPECT_TRUE(rt::modalOpen());
        EXPECT_EQ(clock.ticks(), 0);
        EXPECT_EQ(fired, 0);
        return ModalAnswer::Cancel;
    });
    rt::scriptModalAnswer(ModalAnswer::Ok);  // the handler, not the queue, answers
    EXPECT_EQ(rt::runModal(kPrint), ModalAnswer::Cancel);
    EXPECT_FALSE(rt::modalOpen());
    EXPECT_EQ(seen, (std::vector<std::string>{"print:Print this picture?"}));
    // The scripted Ok is still queued, and answers the last dialog once the handler is gone.
    EXPECT_EQ(rt::scriptedModalAnswers(), 1u);

    clock.tick();
    EXPECT_EQ(fired, 1);
    rt::setModalHandler(nullptr);
    EXPECT_EQ(rt::runModal(kPrint), ModalAnswer::Ok);
}

TEST_F(Modal, AHandlerThatThrowsClosesTheDialog) {
    rt::setModalHandler([](const rt::ModalDialog&) -> ModalAnswer { throw rt::Error("window lost"); });
    EXPECT_THROW((void)rt::runModal(kPrint), rt::Error);
    EXPECT_FALSE(rt::modalOpen());
}

TEST_F(Modal, TheControlModesWordsNameTheAnswers) {
    EXPECT_EQ(rt::parseModalAnswer("ok"), ModalAnswer::Ok);
    EXPECT_EQ(rt::parseModalAnswer("cancel"), ModalAnswer::Cancel);
    // The words are matched exactly, case included, and anything else gives no value rather than a
    // Cancel.
    EXPECT_EQ(rt::parseModalAnswer("OK"), std::nullopt);
    EXPECT_EQ(rt::parseModalAnswer(""), std::nullopt);
    EXPECT_STREQ(rt::modalAnswerName(ModalAnswer::Ok), "ok");
    EXPECT_STREQ(rt::modalAnswerName(ModalAnswer::Cancel), "cancel");
}

TEST_F(Modal, EveryDialogThatClosesIsCounted_AnswersAvailableOnlyWithAHandlerOrAScript) {
    EXPECT_FALSE(rt::modalAnswerAvailable());
    EXPECT_FALSE(rt::modalDialogsShown());
    // The count is compared with its value at this point, as it need not start at zero. The two
    // added are the runModal call and the ModalScope.
    const auto before = rt::modalsClosed();
    rt::scriptModalAnswer(ModalAnswer::Ok);
    EXPECT_TRUE(rt::modalAnswerAvailable());
    (void)rt::runModal(kPrint);
    {
        // A dialog of the system's own (a save dialog), open while the object lives.
        const rt::ModalScope open;
        EXPECT_TRUE(rt::modalOpen());
    }
    EXPECT_FALSE(rt::modalOpen());
    EXPECT_EQ(rt::modalsClosed(), before + 2);
    rt::setModalHandler([](const rt::ModalDialog&) { return ModalAnswer::Cancel; });
    EXPECT_TRUE(rt::modalAnswerAvailable());
    EXPECT_TRUE(rt::modalDialogsShown());
}

}  // namespace
