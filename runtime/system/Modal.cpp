/*
 * Gets the answer to a dialog from an installed handler or, without one, from a queue of scripted
 * answers. All functions share one static state, so a handler serves every later dialog until it
 * is replaced. A scope object counts a dialog as open while it is being answered and as closed
 * afterwards.
 */
#include "runtime/system/Modal.h"

#include <deque>

#include "runtime/core/Error.h"

namespace rt {

namespace {

struct State {
    ModalHandler handler;
    std::deque<ModalAnswer> scripted;
    int open = 0;  // dialogs being answered (a handler may open another)
    std::uint64_t closed = 0;
};
State& state() {
    static State s;
    return s;
}

ModalAnswer answerFromScript(const ModalDialog& dialog) {
    auto& queue = state().scripted;
    if (queue.empty()) throw Error("no answer scripted for the modal dialog \"" + dialog.kind + "\"");
    const ModalAnswer answer = queue.front();
    queue.pop_front();
    return answer;
}

}  // namespace

std::optional<ModalAnswer> parseModalAnswer(std::string_view word) {
    if (word == "ok") return ModalAnswer::Ok;
    if (word == "cancel") return ModalAnswer::Cancel;
    return std::nullopt;
}

const char* modalAnswerName(ModalAnswer answer) { return answer == ModalAnswer::Ok ? "ok" : "cancel"; }

ModalScope::ModalScope() { ++state().open; }
ModalScope::~ModalScope() {
    --state().open;
    ++state().closed;
}

std::uint64_t modalsClosed() { return state().closed; }

ModalAnswer runModal(const ModalDialog& dialog) {
    // The destructor does the counting down, so a throwing handler or an empty queue still leaves
    // the open count right.
    const ModalScope opened;
    // A copy: the handler may replace itself while it runs.
    const ModalHandler handler = state().handler;
    return handler ? handler(dialog) : answerFromScript(dialog);
}

bool modalOpen() { return state().open > 0; }
// A handler is enough by itself, since runModal() does not look at the queue while one is
// installed.
bool modalAnswerAvailable() { return state().handler || !state().scripted.empty(); }
bool modalDialogsShown() { return static_cast<bool>(state().handler); }

void setModalHandler(ModalHandler handler) { state().handler = std::move(handler); }

void scriptModalAnswer(ModalAnswer answer) { state().scripted.push_back(answer); }
std::size_t scriptedModalAnswers() { return state().scripted.size(); }
void clearModalAnswers() { state().scripted.clear(); }

}  // namespace rt
