#pragma once
// The game's one logging call.
//
//   Trace("||MFW||", "save", 3)   writes   |MFW|save 3
//
// A first argument that is a text beginning and ending with two bars is the
// tag: it leaves the message, and the line starts with the tag less one bar at
// each end (the printed tag), glued to the other arguments joined by blanks.
// Lines whose printed tag HideConsole hides stay out of the developer log
// (rt::log); every line, hidden or not, goes to the developer console while
// one is installed in TraceConsole::show.
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mirel {

// One argument of Trace in text form; whether it was a text decides whether it
// can be a tag (a number never is).
struct TraceArg {
    std::string text;
    bool isText = false;

    TraceArg(const char* s) : text(s ? s : "null"), isText(s != nullptr) {}
    TraceArg(std::string s) : text(std::move(s)), isText(true) {}
    TraceArg(std::string_view s) : text(s), isText(true) {}
    TraceArg(bool b) : text(b ? "true" : "false") {}
    TraceArg(char c) : text(1, c), isText(true) {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::same_as<N, bool> && !std::same_as<N, char>) TraceArg(N n)
        : text(numberTextOf(n)) {}
    TraceArg(const std::exception& e) : text(e.what()) {}
    // Objects with a text form (events, for one).
    template <class T>
    requires requires(const T& t) {
        { t.toString() } -> std::convertible_to<std::string>;
    }
    TraceArg(const T& t) : text(t.toString()) {}
    template <class T>
    requires requires(const T& t) {
        { t.toString() } -> std::convertible_to<std::string>;
    }
    TraceArg(const std::shared_ptr<T>& p) : text(p ? std::string(p->toString()) : std::string("null")) {}

    // Whole numbers without a decimal point, others in their shortest form,
    // "NaN", "Infinity", "-Infinity".
    [[nodiscard]] static std::string numberText(double n);

private:
    template <class N>
    [[nodiscard]] static std::string numberTextOf(N n) {
        if constexpr (std::is_integral_v<N>) return std::to_string(n);
        else return numberText(static_cast<double>(n));
    }
};

// Writes one line from the arguments, already in text form.
void traceArgs(const std::vector<TraceArg>& args);

template <class... A>
void Trace(const A&... args) {
    traceArgs(std::vector<TraceArg>{TraceArg(args)...});
}

// The hook through which Trace reaches the developer console. The console sets
// `show` when it starts and clears it when it is taken down; while it is empty
// Trace only writes the developer log. `type` is the printed tag, `arg` the
// message parts with the tag removed (the console joins them itself).
struct TraceConsole {
    using Show = std::function<void(const std::string& type, const std::vector<std::string>& arg)>;
    static inline Show show;
};

// The pieces of one call, as Trace reads them (also for the console's tests).
struct TraceLine {
    std::string printedTag;                  // "" for an untagged line
    std::vector<std::string> parts;          // the message parts, the tag removed
    [[nodiscard]] std::string text() const;  // the developer log's line
};
[[nodiscard]] TraceLine parseTrace(const std::vector<TraceArg>& args);

}  // namespace mirel
