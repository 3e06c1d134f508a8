/*
 * Turns text command lines into calls on a HeadlessHost and one-line JSON replies. run() reads a
 * line and hands it to answer(), which cuts off the command name, looks it up in kCommands, checks
 * the arguments against that row and calls the row's handler. Handlers get a Call whose views
 * point into the line being answered, so text to be kept must be copied. A handler reports bad
 * arguments by throwing BadCommand, and answer() turns that or another standard exception into an
 * error reply. The quit flag and a recorded start-up error are how a single line ends the loop in
 * run().
 */
#include "runtime/host/ControlMode.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "runtime/audio/Mixer.h"
#include "runtime/core/Log.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/host/NodeJson.h"
#include "runtime/system/Links.h"
#include "runtime/system/Modal.h"

namespace rt {

namespace {

using Json = nlohmann::ordered_json;

// A line that does not make a command; the message leaves out the command.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into `s`, valid only while its characters live. A run of blanks counts as
// one separator: "  a  b " gives "a" and "b".
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        // Trailing blanks leave `start` at the end of the text; without this test they would add
        // an empty word and upset the argument counts.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// from_chars takes no leading blank or plus sign and reports a value too large for Int, so "+5"
// and overflow are both refused.
template <class Int>
Int wholeNumber(std::string_view word, const char* what) {
    Int value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12; comparing
    // `end` with the word's end is what rejects it.
    if (ec != std::errc() || end != word.data() + word.size())
        throw BadCommand(std::string("needs a whole number for ") + what + ", not " + inQuotes(word));
    return value;
}

double number(std::string_view word, const char* what) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan" as doubles, hence the isfinite test.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw BadCommand(std::string("needs a number for ") + what + ", not " + inQuotes(word));
    return value;
}

bool flag(std::string_view word) {
    if (word == "1" || word == "true") return true;
    if (word == "0" || word == "false") return false;
    throw BadCommand("takes ctrl, shift, 1, 0, true or false after the codes, not " + inQuotes(word));
}

// The ordered JSON type keeps insertion order, so "ok" stays ahead of the fields that handlers add
// afterwards.
Json ok() { return Json{{"ok", true}}; }

Json lines(const std::vector<std::string>& list) {
    Json answer = ok();
    answer["lines"] = list;
    return answer;
}

// An indent of -1 puts everything on one line, and line breaks inside strings are escaped, which
// keeps the reply to a single line. With the `replace` handler, invalid UTF-8 becomes a
// replacement character where the default would throw.
std::string dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// One command line taken apart: its words after the command, the rest of the
// line trimmed (a path, a file), and the text after the one blank that follows
// the command (`type` keeps its blanks).
struct Call {
    HeadlessHost& host;
    // Refers to ControlMode::quit_, so setting it in a handler stops run().
    bool& quit;
    std::vector<std::string_view> args;
    std::string_view argument;
    std::string_view text;
};

// What a command takes after its name.
enum class Takes {
    Words,  // between `least` and `most` words
    Rest,   // the rest of the line, trimmed, not empty (a path or a file)
    Text,   // the text after the command, blanks kept, not empty
};

struct Command {
    std::string_view name;
    Takes takes;
    // `least` and `most` are read only for Takes::Words; the other rows hold 0 there.
    std::size_t least;
    std::size_t most;
    const char* usage;
    // Called only after checkArguments() has passed, so a handler may index args below `least`
    // without testing the size.
    Json (*handler)(Call&);
};

Json runTicks(Call& c) {
    const auto n = c.args.empty() ? std::int64_t{1} : wholeNumber<std::int64_t>(c.args[0], "the ticks");
    // Zero is accepted and handed on as tick(0).
    if (n < 0) throw BadCommand("cannot run " + std::string(c.args[0]) + " ticks");
    c.host.tick(n);
    Json result = ok();
    result["tick"] = c.host.ticks();
    return result;
}

Json moveTo(Call& c) {
    c.host.move(number(c.args[0], "x"), number(c.args[1], "y"));
    return ok();
}

Json clickAt(Call& c) {
    // Both numbers are read before the host is touched, and x comes first, so a line with two bad
    // numbers names x.
    const double x = number(c.args[0], "x");
    const double y = number(c.args[1], "y");
    c.host.click(x, y);
    return ok();
}

Json press(Call& c) {
    c.host.down();
    return ok();
}

Json release(Call& c) {
    c.host.up();
    return ok();
}

Json turnWheel(Call& c) {
    c.host.wheel(wholeNumber<int>(c.args[0], "the delta"));
    return ok();
}

Json pressKey(Call& c) {
    const int code = wholeNumber<int>(c.args[0], "the key code");
    const int character = wholeNumber<int>(c.args[1], "the char code");
    bool ctrl = false;
    bool shift = false;
    // The words ctrl and shift may come in either order, while a plain flag counts by position:
    // third word ctrl, fourth shift. So "key 65 97 1 0" sets ctrl only, and "key 65 97 shift" sets
    // shift only.
    for (std::size_t i = 2; i < c.args.size(); ++i) {
        if (c.args[i] == "ctrl") ctrl = true;
        else if (c.args[i] == "shift") shift = true;
        else (i == 2 ? ctrl : shift) = flag(c.args[i]);
    }
    c.host.key(code, character, ctrl, shift);
    return ok();
}

Json typeText(Call& c) {
    c.host.type(c.text);
    return ok();
}

Json chooseMenuEntry(Call& c) {
    const int index = wholeNumber<int>(c.args[0], "the entry");
    // Only negative indexes are refused here; the upper end is left to the host, whose exception
    // answer() reports.
    if (index < 0) throw BadCommand("has no entry " + std::string(c.args[0]));
    c.host.selectContextMenu(index);
    return ok();
}

Json answerModal(Call& c) {
    const auto reply = parseModalAnswer(c.args[0]);
    if (!reply) throw BadCommand("takes ok or cancel, not " + inQuotes(c.args[0]));
    c.host.answerModal(*reply);
    return ok();
}

Json wholeTree(Call& c) {
    Json result = ok();
    result["tree"] = nodeJson(*c.host.stage(), "", true);
    return result;
}

// Turns a failed lookup into BadCommand, so findObject() and pointAt() need no test of their own.
// The lookup's shared pointer ends with this function, so the reference relies on the object
// staying in the tree while the handler uses it.
const DisplayObject& found(Call& c) {
    const PathLookup lookup = c.host.find(c.argument);
    if (!lookup) throw BadCommand(lookup.error);
    return *lookup.object;
}

Json findObject(Call& c) {
    const DisplayObject& object = found(c);
    Json result = ok();
    // The reply carries the path as displayPath() writes it, which can differ from the one typed:
    // "/a" comes back as "a".
    result["node"] = nodeJson(object, displayPath(object), false);
    return result;
}

Json pointAt(Call& c) {
    const PointLookup at = c.host.pointOf(found(c));
    // A second way to fail: the path named an object, but no point could be given for it.
    if (!at) throw BadCommand(at.error);
    Json result = ok();
    result["x"] = coordinateJson(at.point->x);
    result["y"] = coordinateJson(at.point->y);
    return result;
}

Json writeShot(Call& c) {
    c.host.writeFrame(std::string(c.argument));
    return ok();
}

Json developerLog(Call&) {
    // Must be taken before the next call forgets what was taken.
    std::vector<std::string> list = takeNewLog();
    forgetTakenLog();  // a long run keeps only what nobody has read yet
    return lines(list);
}

Json soundLog(Call&) {
    Mixer& mixer = Mixer::instance();
    std::vector<std::string> list;
    for (const auto& record : mixer.takeNewSoundLog()) list.push_back(record.toString());
    mixer.forgetTakenSoundLog();
    return lines(list);
}

Json openedLinks(Call&) {
    std::vector<std::string> list;
    for (const auto& link : takeNewLinks()) list.push_back(link.url + " " + link.window);
    return lines(list);
}

Json quitRun(Call& c) {
    // finish() comes before the flag: if it throws, the run is not marked as quit. Once the flag
    // is set, run() skips its own finish().
    c.host.finish();
    c.quit = true;
    return ok();
}

// Every command, with what it takes and the usage its errors show.
constexpr Command kCommands[] = {
    {"tick", Takes::Words, 0, 1, "tick [n]", runTicks},
    {"move", Takes::Words, 2, 2, "move x y", moveTo},
    {"click", Takes::Words, 2, 2, "click x y", clickAt},
    {"down", Takes::Words, 0, 0, "down", press},
    {"up", Takes::Words, 0, 0, "up", release},
    {"wheel", Takes::Words, 1, 1, "wheel delta", turnWheel},
    {"key", Takes::Words, 2, 4, "key code char [ctrl] [shift]", pressKey},
    {"type", Takes::Text, 0, 0, "type TEXT", typeText},
    {"menu", Takes::Words, 1, 1, "menu i", chooseMenuEntry},
    {"answer", Takes::Words, 1, 1, "answer ok|cancel", answerModal},
    {"tree", Takes::Words, 0, 0, "tree", wholeTree},
    {"find", Takes::Rest, 0, 0, "find PATH", findObject},
    {"point", Takes::Rest, 0, 0, "point PATH", pointAt},
    {"shot", Takes::Rest, 0, 0, "shot FILE", writeShot},
    {"log", Takes::Words, 0, 0, "log", developerLog},
    {"sounds", Takes::Words, 0, 0, "sounds", soundLog},
    {"links", Takes::Words, 0, 0, "links", openedLinks},
    {"quit", Takes::Words, 0, 0, "quit", quitRun},
};

// Matches the whole name, case included. The pointer leads into the static table, so it does not
// expire.
const Command* commandNamed(std::string_view name) {
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

// "wheel" alone has 0 words where 1 is needed, so the reply reads "wheel: usage: wheel delta".
void checkArguments(const Command& command, const Call& call) {
    bool fits = false;
    switch (command.takes) {
        case Takes::Words: fits = call.args.size() >= command.least && call.args.size() <= command.most; break;
        case Takes::Rest: fits = !call.argument.empty(); break;
        case Takes::Text: fits = !call.text.empty(); break;
    }
    if (!fits) throw BadCommand(std::string("usage: ") + command.usage);
}

}  // namespace

std::string ControlMode::answer(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::string_view rest = line;
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    std::size_t cut = 0;
    while (cut < rest.size() && !isBlank(rest[cut])) ++cut;
    const std::string name(rest.substr(0, cut));
    // For "type  hi" with two blanks, `rest` is now "  hi": text becomes " hi", while argument and
    // the single word in args are both "hi".
    rest.remove_prefix(cut);
    if (name.empty()) return dump(Json{{"error", "an empty line: no command"}});
    const Command* command = commandNamed(name);
    if (!command) return dump(Json{{"error", "unknown command " + inQuotes(name)}});

    // The text of `type` keeps its blanks: only the one blank after the command goes.
    Call call{host_, quit_, words(rest), trim(rest), rest.empty() ? rest : rest.substr(1)};
    // Noted before the handler runs, so the catch below can tell a start that failed during this
    // command from an earlier count.
    const int startFailures = host_.startFailures();
    try {
        checkArguments(*command, call);
        return dump(command->handler(call));
    } catch (const BadCommand& e) {
        // Caught ahead of std::exception, its base, because a badly written line has no bearing on
        // the start-up check.
        return dump(Json{{"error", name + ": " + e.what()}});
    } catch (const std::exception& e) {
        // Only the document's own start failing ends the run; a command that
        // cannot be done (no such menu entry, no folder for a shot) is
        // answered like any bad line, even before the first tick.
        if (host_.startFailures() > startFailures) startupError_ = std::current_exception();
        return dump(Json{{"error", name + ": " + e.what()}});
    }
}

int ControlMode::run(std::istream& in, std::ostream& out) {
    std::string line;
    // The flags are tested before getline, so no further line is awaited after quit or a signal.
    while (!quit_ && !HeadlessHost::exitSignal() && std::getline(in, line)) {
        // Flushed per answer, since whoever sends the commands may wait for a reply before sending
        // the next. It also gets the error out before the rethrow below.
        out << answer(line) << '\n' << std::flush;
        if (startupError_) std::rethrow_exception(startupError_);
    }
    if (!quit_) host_.finish();  // the end of the input, or a signal
    const int signal = HeadlessHost::exitSignal();
    // Signal 15, for example, gives status 143, even when the run ended by `quit`.
    return signal ? 128 + signal : 0;
}

}  // namespace rt
