/*
 * Turns the arguments of one Trace call into a tag and message parts, then hands them to the
 * developer log and the console. Both outlets get the same parsed line, but only the log asks
 * HideConsole.
 */
#include "game/Trace.h"

#include <charconv>
#include <cmath>

#include "game/HideConsole.h"
#include "runtime/core/Log.h"

namespace mirel {

std::string TraceArg::numberText(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    if (n == 0) return "0";  // also -0
    char buffer[64];
    // With no format given, to_chars writes the shortest text that reads back as the same double:
    // 3.0 gives "3", 0.1 gives "0.1".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, n);
    if (ec != std::errc()) return std::to_string(n);
    return std::string(buffer, end);
}

namespace {
bool isTag(const TraceArg& arg) {
    const std::string& s = arg.text;
    return arg.isText && s.size() >= 2 && s[0] == '|' && s[1] == '|' && s[s.size() - 2] == '|' && s.back() == '|';
}
}  // namespace

TraceLine parseTrace(const std::vector<TraceArg>& args) {
    TraceLine line;
    auto first = args.begin();
    if (first != args.end() && isTag(*first)) {
        // "||MFW||" has 7 characters, so substr(1, 5) leaves "|MFW|"; a bare "||" leaves an empty
        // tag, which prints like an untagged line.
        line.printedTag = first->text.substr(1, first->text.size() - 2);
        ++first;
    }
    for (auto it = first; it != args.end(); ++it) line.parts.push_back(it->text);
    return line;
}

std::string TraceLine::text() const {
    std::string out = printedTag;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += ' ';
        out += parts[i];
    }
    return out;
}

void traceArgs(const std::vector<TraceArg>& args) {
    const TraceLine line = parseTrace(args);
    if (!HideConsole.hides(line.printedTag)) rt::log(line.text());
    // A copy, so a console that takes itself down while showing stays callable.
    if (auto show = TraceConsole::show) show(line.printedTag, line.parts);
}

}  // namespace mirel
