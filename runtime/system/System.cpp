/*
 * Answers questions about the running program and its machine from one State object, where an
 * override wins if set and a default or the system answers otherwise. localTime either reads the
 * machine's clock or adds the virtual Clock's elapsed time to the stored start, so setStartTime
 * has to admit real dates only. The frame meter keeps its recent timestamps in the same State.
 * resetSystemServices replaces that State as a whole and then clears the link, script, modal,
 * viewer and print services through their own functions.
 */
#include "runtime/system/System.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/system/Links.h"
#include "runtime/system/Modal.h"
#include "runtime/system/PageScript.h"
#include "runtime/system/PrintJob.h"
#include "runtime/system/Viewer.h"

namespace rt {

namespace {

// The member defaults are also the reset values, because resetSystemServices assigns a fresh
// State.
struct State {
    std::optional<std::string> version;
    TimeSource timeSource = TimeSource::Virtual;
    LocalTime start = kDefaultStartTime;
    std::deque<WallTime> frames;  // the frames of the last wall second, oldest first
    std::optional<std::string> language;
    std::optional<std::string> domain;
};
// Built on first use, so it exists even when another file's static initialiser calls in here.
State& state() {
    static State s;
    return s;
}

bool validTime(const LocalTime& t) {
    using namespace std::chrono;
    // date.ok() knows month lengths and leap years: 29 February passes for 2012 and fails for
    // 2013.
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    return t.month >= 1 && t.day >= 1 && date.ok() && t.hours >= 0 && t.hours < 24 && t.minutes >= 0 &&
           t.minutes < 60 && t.seconds >= 0 && t.seconds < 60 && t.milliseconds >= 0 && t.milliseconds < 1000;
}

// Calendar arithmetic on the start: local time here has no time zone or
// daylight saving, it is the start's wall clock running on.
LocalTime addMilliseconds(const LocalTime& t, std::int64_t ms) {
    using namespace std::chrono;
    // The parts are summed on one time line and split again, so carries need no code of their own:
    // 27 July 09:00 plus 54,000,000 ms (15 hours) comes out as 28 July 00:00. The date must be
    // valid, which setStartTime ensures.
    const sys_days date{year{t.year} / month{static_cast<unsigned>(t.month)} / day{static_cast<unsigned>(t.day)}};
    const sys_time<milliseconds> at = date + hours{t.hours} + minutes{t.minutes} + seconds{t.seconds} +
                                      milliseconds{t.milliseconds} + milliseconds{ms};
    // floor rounds down even before 1970, so the time of day left over is never negative.
    const sys_days day0 = floor<days>(at);
    const year_month_day ymd{day0};
    const hh_mm_ss clock{at - day0};
    LocalTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hours = static_cast<int>(clock.hours().count());
    out.minutes = static_cast<int>(clock.minutes().count());
    out.seconds = static_cast<int>(clock.seconds().count());
    out.milliseconds = static_cast<int>(clock.subseconds().count());
    return out;
}

LocalTime realLocalTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // The whole seconds go through the C library for the time zone, and the part cut off here
    // returns below as 0 to 999 milliseconds.
    const auto whole = floor<seconds>(now);
    const std::time_t t = system_clock::to_time_t(whole);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalTime out;
    // The C library counts years from 1900 and months from 0.
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hours = tm.tm_hour;
    out.minutes = tm.tm_min;
    out.seconds = std::min(tm.tm_sec, 59);  // a leap second shows as :59
    out.milliseconds = static_cast<int>(duration_cast<milliseconds>(now - whole).count());
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// ---- Version ---------------------------------------------------------------

std::string runtimeVersion() { return state().version.value_or(kRuntimeVersion); }
void setRuntimeVersion(std::optional<std::string> version) { state().version = std::move(version); }

// ---- Machine ---------------------------------------------------------------

std::string osName() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

void setTimeSource(TimeSource source) { state().timeSource = source; }
TimeSource timeSource() { return state().timeSource; }

void setStartTime(const LocalTime& start) {
    // Checked before the assignment, so a refused time leaves the earlier start in place. Setting
    // a start does not rewind the Clock: localTime adds all the time elapsed so far to the new
    // start.
    if (!validTime(start)) throw ArgumentError("not a valid local time for the start");
    state().start = start;
}
LocalTime startTime() { return state().start; }

LocalTime localTime() {
    if (state().timeSource == TimeSource::Real) return realLocalTime();
    return addMilliseconds(state().start, Clock::instance().now() / kUnitsPerMs);
}

std::uint64_t memoryInUse() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t totalPages = 0;
    std::uint64_t residentPages = 0;
    // Both fields count pages; the total is read only to get to the resident count behind it.
    if (!(statm >> totalPages >> residentPages)) return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    // 2,560 resident pages of 4,096 bytes give 10,485,760. The fallback covers sysconf returning
    // -1.
    return residentPages * static_cast<std::uint64_t>(pageSize > 0 ? pageSize : 4096);
}

void countFrame(WallTime at) {
    auto& frames = state().frames;
    frames.push_back(at);
    // A frame exactly one second old is dropped: after frames at 0.0, 0.5 and 1.0 seconds, two
    // remain. Only the front is tested, so frames must be counted in time order.
    const WallTime windowStart = at - std::chrono::seconds{1};
    while (!frames.empty() && frames.front() <= windowStart) frames.pop_front();
}

// Old frames are dropped only by countFrame, so the rate holds its last value when drawing stops,
// until a reset.
double measuredFrameRate() { return static_cast<double>(state().frames.size()); }
void resetFrameRate() { state().frames.clear(); }

// ---- Language --------------------------------------------------------------

std::string languageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // Tested before lower-casing, so only these exact spellings count as no language.
    if (base.empty() || base == "C" || base == "POSIX") return "xu";
    const std::size_t bar = base.find('_');
    const std::string language = lower(base.substr(0, bar));
    const std::string territory = bar == std::string_view::npos ? std::string{} : upper(base.substr(bar + 1));
    if (language.empty()) return "xu";
    if (language == "zh") {
        // A plain "zh" or another territory falls through and returns "zh". Outside Chinese the
        // territory is ignored: "pt_BR.UTF-8" gives "pt".
        if (territory == "CN" || territory == "SG") return "zh-CN";
        if (territory == "TW" || territory == "HK") return "zh-TW";
    }
    if (language == "nb" || language == "nn") return "no";
    return language;
}

std::string systemLanguage() {
    if (state().language) return *state().language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even if it names no language: LC_ALL=C with
        // LANG=de_DE gives "xu".
        if (value && *value) return languageFromLocale(value);
    }
    return languageFromLocale("");
}

void setSystemLanguage(std::optional<std::string> code) { state().language = std::move(code); }

// ---- Domain ----------------------------------------------------------------

std::string documentDomain() { return state().domain.value_or("localhost"); }
void setDocumentDomain(std::optional<std::string> domain) { state().domain = std::move(domain); }

// ---- Reset -----------------------------------------------------------------

void resetSystemServices() {
    state() = State{};
    setLinkOpener(LinkOpener::Headless);
    clearLinks();
    clearPageScripts();
    setModalHandler(nullptr);
    clearModalAnswers();
    // Removed before full screen is switched off, because setFullScreen calls the installed
    // handler and a reset must not reach the old host's window.
    setFullScreenHandler(nullptr);
    setFullScreen(false);
    clearLoadedEntries();
    clearPrintedPages();
}

}  // namespace rt
