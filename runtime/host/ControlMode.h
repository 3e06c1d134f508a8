#pragma once
// The control mode: the headless host driven by one command a line, each
// answered with exactly one JSON line, {"ok":true,...} or {"error":"..."}, the
// error naming the command. Nothing else is written to the answer stream (the
// developer log goes to standard error). docs/CONTROL.md describes every
// command and answer.
//
// No tick runs unless a command asks for one; input is dispatched at once, at
// the last tick's time. A malformed line is answered with an error and the
// next line is served. A failure of the document's own start (a start-up
// error, see HeadlessHost) is answered like any error, then ends the run:
// run() rethrows it after writing the answer. A command that fails on its own
// before the start is over (no such menu entry, a shot into a missing folder)
// is only answered.
#include <exception>
#include <iosfwd>
#include <string>
#include <string_view>

namespace rt {

class HeadlessHost;

class ControlMode {
public:
    explicit ControlMode(HeadlessHost& host) : host_(host) {}

    // The answer to one line, without its line end.
    [[nodiscard]] std::string answer(std::string_view line);

    // Serves lines until `quit`, the end of the input or an exit signal; the
    // store is flushed at each of those ends. Returns the exit status: 0, or
    // 128 + the signal's number.
    int run(std::istream& in, std::ostream& out);

    [[nodiscard]] bool quitRequested() const { return quit_; }
    // The start-up error that ended the run, if any.
    [[nodiscard]] std::exception_ptr startupError() const { return startupError_; }

private:
    HeadlessHost& host_;
    bool quit_ = false;
    std::exception_ptr startupError_;
};

}  // namespace rt
