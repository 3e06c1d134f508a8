#pragma once
// What the runtime tells the program about its world: the runtime's version,
// the machine (system name, local time, memory, measured frame rate), the
// system language and the document's domain.
//
// Links (Links.h), the hosting page's script bridge (PageScript.h), modal
// dialogs (Modal.h), viewer support (Viewer.h) and XML (Xml.h) sit beside this
// header; garbage collection is rt::collectGarbage() (runtime/core/Object.h)
// and the developer log is rt::log() (runtime/core/Log.h).
//
// All of it is process-wide state used from the runtime's one thread.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// ---- Version ---------------------------------------------------------------

// A platform word, a blank and four whole numbers separated by commas.
inline constexpr const char* kRuntimeVersion = "LNX 10,0,0,0";
[[nodiscard]] std::string runtimeVersion();
// Tests pretend to be another runtime; std::nullopt restores the real one.
void setRuntimeVersion(std::optional<std::string> version);

// ---- Machine ---------------------------------------------------------------

// The operating system's name and release, e.g. "Linux 6.1.0-18-amd64".
[[nodiscard]] std::string osName();

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hours = 0;  // 0..23
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;  // 0..999
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

enum class TimeSource {
    Virtual,  // the headless start time plus the virtual clock: runs repeat exactly (default)
    Real,     // the machine's local wall-clock time (the window host)
};
void setTimeSource(TimeSource source);
[[nodiscard]] TimeSource timeSource();

// The fixed start that virtual local time counts from.
inline constexpr LocalTime kDefaultStartTime{2012, 7, 27, 9, 0, 0, 0};
// Throws ArgumentError for a date or time of day that does not exist.
void setStartTime(const LocalTime& start);
[[nodiscard]] LocalTime startTime();

// Now, in local time, to the millisecond. Virtual: the start time plus the
// clock's elapsed time, milliseconds cut toward zero (a tick adds 33 or 34).
[[nodiscard]] LocalTime localTime();

// Resident memory of this process in bytes (0 when it cannot be read).
[[nodiscard]] std::uint64_t memoryInUse();

// The frame-rate meter: the host counts every frame it draws, with the wall
// time it was drawn at; the rate is the number of frames drawn in the one
// wall second that ends at the latest frame (0 before the first).
using WallTime = std::chrono::steady_clock::time_point;
void countFrame(WallTime at = std::chrono::steady_clock::now());
[[nodiscard]] double measuredFrameRate();
void resetFrameRate();

// ---- Language --------------------------------------------------------------

// The system's language code: the setting when one is made, otherwise taken
// from the first non-empty of LC_ALL, LC_MESSAGES and LANG (languageFromLocale).
[[nodiscard]] std::string systemLanguage();
// A setting that overrides the environment; std::nullopt goes back to it.
void setSystemLanguage(std::optional<std::string> code);
// "C", "POSIX" (with or without a codeset, so "C.UTF-8" too) and "" give "xu";
// "zh_CN", "zh_SG" give "zh-CN"; "zh_TW", "zh_HK" give "zh-TW"; otherwise the
// lower-cased language before "_", "." or "@", with "nb" and "nn" giving "no".
[[nodiscard]] std::string languageFromLocale(std::string_view locale);

// ---- Domain ----------------------------------------------------------------

// The domain the document is served from: "localhost" for a local file.
[[nodiscard]] std::string documentDomain();
// Tests set another domain; std::nullopt restores "localhost".
void setDocumentDomain(std::optional<std::string> domain);

// ---- Reset -----------------------------------------------------------------

// Puts every system service back as a fresh run starts: version, time source
// and start time, frame meter, language setting, domain, links and the
// opener mode, the page-script answers, the modal handler and its scripted
// answers, full screen and the loaded-entry list. Tests call it in SetUp.
void resetSystemServices();

}  // namespace rt
