/*
 * Stores log lines in one process-wide sink, where an index marks how many have been handed out.
 */
#include "runtime/core/Log.h"

#include <cstdio>

namespace rt {

namespace {
struct Sink {
    std::vector<std::string> lines;
    std::size_t taken = 0;
    bool echo = true;
};
Sink& sink() {
    static Sink s;
    return s;
}
}  // namespace

void log(const std::string& line) {
    auto& s = sink();
    s.lines.push_back(line);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
}

const std::vector<std::string>& logLines() { return sink().lines; }

// With 5 lines and 3 taken, this returns the last 2 and sets the index to 5.
std::vector<std::string> takeNewLog() {
    auto& s = sink();
    std::vector<std::string> out(s.lines.begin() + static_cast<std::ptrdiff_t>(s.taken), s.lines.end());
    s.taken = s.lines.size();
    return out;
}

void forgetTakenLog() {
    auto& s = sink();
    s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(s.taken));
    // The remaining lines move to the front, so the index restarts there.
    s.taken = 0;
}

void clearLog() {
    sink().lines.clear();
    sink().taken = 0;
}

void setLogEcho(bool echo) { sink().echo = echo; }

}  // namespace rt
