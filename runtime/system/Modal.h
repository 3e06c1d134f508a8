#pragma once
// Modal dialogs (the print and save dialogs): runModal() returns only once the
// player has answered.
//
// The call is synchronous and the runtime has one thread, so while a dialog is
// open no tick, timer, delay, tween or game input runs: the host's loop is
// itself waiting under the call. The window host's handler shows the dialog
// over the last drawn frame and pumps only the window's own events until the
// player answers; it must not tick or dispatch input (modalOpen() is true
// meanwhile, for it to check).
//
// Without a handler (headless runs, tests) the answer is taken from the
// scripted queue; an empty queue is a scripting mistake and throws Error.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct ModalDialog {
    std::string kind;  // "print", "save"
    std::string title;
    std::string message;
};

enum class ModalAnswer { Ok, Cancel };
// "ok" / "cancel" (the control mode's words); std::nullopt for anything else.
[[nodiscard]] std::optional<ModalAnswer> parseModalAnswer(std::string_view word);
[[nodiscard]] const char* modalAnswerName(ModalAnswer answer);

ModalAnswer runModal(const ModalDialog& dialog);
[[nodiscard]] bool modalOpen();
// Whether runModal() has an answer to give: a handler is installed or an
// answer is scripted. Callers for whom no answer means "no" ask first.
[[nodiscard]] bool modalAnswerAvailable();
// Whether a host shows dialogs to a player (a handler is installed).
[[nodiscard]] bool modalDialogsShown();

// How many dialogs (of either kind) have closed since the program started; a
// host that watches it knows a dialog was open since it last looked.
[[nodiscard]] std::uint64_t modalsClosed();

// Marks a dialog of another kind (a save-file dialog of the system) as open
// for as long as the object lives, so modalOpen() is true meanwhile.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// The window host installs the handler that shows the dialog; null goes back
// to the scripted queue.
using ModalHandler = std::function<ModalAnswer(const ModalDialog&)>;
void setModalHandler(ModalHandler handler);

// Answers for the dialogs to come, first in first used (headless, tests).
void scriptModalAnswer(ModalAnswer answer);
[[nodiscard]] std::size_t scriptedModalAnswers();
void clearModalAnswers();

}  // namespace rt
