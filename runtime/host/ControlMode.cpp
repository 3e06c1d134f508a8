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

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

template <class Int>
Int wholeNumber(std::string_view word, const char* what) {
    Int value{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        throw BadCommand(std::string("needs a whole number for ") + what + ", not " + inQuotes(word));
    return value;
}

double number(std::string_view word, const char* what) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw BadCommand(std::string("needs a number for ") + what + ", not " + inQuotes(word));
    return value;
}

bool flag(std::string_view word) {
    if (word == "1" || word == "true") return true;
    if (word == "0" || word == "false") return false;
    throw BadCommand("takes ctrl, shift, 1, 0, true or false after the codes, not " + inQuotes(word));
}

void expectWords(const std::vector<std::string_view>& args, std::size_t least, std::size_t most, const char* usage) {
    if (args.size() < least || args.size() > most) throw BadCommand(std::string("usage: ") + usage);
}

Json ok() { return Json{{"ok", true}}; }

Json lines(const std::vector<std::string>& list) {
    Json answer = ok();
    answer["lines"] = list;
    return answer;
}

std::string dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string ControlMode::answer(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::string_view rest = line;
    while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
    std::size_t cut = 0;
    while (cut < rest.size() && !isBlank(rest[cut])) ++cut;
    const std::string command(rest.substr(0, cut));
    rest.remove_prefix(cut);
    // The text of `type` keeps its blanks: only the one blank after the command goes.
    const std::string_view text = rest.empty() ? rest : rest.substr(1);
    const std::string_view argument = trim(rest);
    const std::vector<std::string_view> args = words(rest);
    if (command.empty()) return dump(Json{{"error", "an empty line: no command"}});

    try {
        Json result;
        if (command == "tick") {
            expectWords(args, 0, 1, "tick [n]");
            const auto n = args.empty() ? std::int64_t{1} : wholeNumber<std::int64_t>(args[0], "the ticks");
            if (n < 0) throw BadCommand("cannot run " + std::string(args[0]) + " ticks");
            host_.tick(n);
            result = ok();
            result["tick"] = host_.ticks();
        } else if (command == "move" || command == "click") {
            expectWords(args, 2, 2, command == "move" ? "move x y" : "click x y");
            const double x = number(args[0], "x");
            const double y = number(args[1], "y");
            if (command == "move")
                host_.move(x, y);
            else
                host_.click(x, y);
            result = ok();
        } else if (command == "down" || command == "up") {
            expectWords(args, 0, 0, command == "down" ? "down" : "up");
            if (command == "down")
                host_.down();
            else
                host_.up();
            result = ok();
        } else if (command == "wheel") {
            expectWords(args, 1, 1, "wheel delta");
            host_.wheel(wholeNumber<int>(args[0], "the delta"));
            result = ok();
        } else if (command == "key") {
            expectWords(args, 2, 4, "key code char [ctrl] [shift]");
            const int code = wholeNumber<int>(args[0], "the key code");
            const int character = wholeNumber<int>(args[1], "the char code");
            bool ctrl = false;
            bool shift = false;
            for (std::size_t i = 2; i < args.size(); ++i) {
                if (args[i] == "ctrl")
                    ctrl = true;
                else if (args[i] == "shift")
                    shift = true;
                else
                    (i == 2 ? ctrl : shift) = flag(args[i]);
            }
            host_.key(code, character, ctrl, shift);
            result = ok();
        } else if (command == "type") {
            if (text.empty()) throw BadCommand("usage: type TEXT");
            host_.type(text);
            result = ok();
        } else if (command == "menu") {
            expectWords(args, 1, 1, "menu i");
            const int index = wholeNumber<int>(args[0], "the entry");
            if (index < 0) throw BadCommand("has no entry " + std::string(args[0]));
            host_.selectContextMenu(index);
            result = ok();
        } else if (command == "answer") {
            expectWords(args, 1, 1, "answer ok|cancel");
            const auto reply = parseModalAnswer(args[0]);
            if (!reply) throw BadCommand("takes ok or cancel, not " + inQuotes(args[0]));
            host_.answerModal(*reply);
            result = ok();
        } else if (command == "tree") {
            expectWords(args, 0, 0, "tree");
            result = ok();
            result["tree"] = nodeJson(*host_.stage(), "", true);
        } else if (command == "find" || command == "point") {
            if (argument.empty()) throw BadCommand(command == "find" ? "usage: find PATH" : "usage: point PATH");
            const PathLookup found = host_.find(argument);
            if (!found) throw BadCommand(found.error);
            result = ok();
            if (command == "find") {
                result["node"] = nodeJson(*found.object, displayPath(*found.object), false);
            } else {
                const PointLookup at = host_.pointOf(*found.object);
                if (!at) throw BadCommand(at.error);
                result["x"] = coordinateJson(at.point->x);
                result["y"] = coordinateJson(at.point->y);
            }
        } else if (command == "shot") {
            if (argument.empty()) throw BadCommand("usage: shot FILE");
            host_.writeFrame(std::string(argument));
            result = ok();
        } else if (command == "log" || command == "sounds" || command == "links") {
            expectWords(args, 0, 0, command == "log" ? "log" : command == "sounds" ? "sounds" : "links");
            std::vector<std::string> list;
            if (command == "log") {
                list = takeNewLog();
            } else if (command == "sounds") {
                for (const auto& record : Mixer::instance().takeNewSoundLog()) list.push_back(record.toString());
            } else {
                for (const auto& link : takeNewLinks()) list.push_back(link.url + " " + link.window);
            }
            result = lines(list);
        } else if (command == "quit") {
            expectWords(args, 0, 0, "quit");
            host_.finish();
            quit_ = true;
            result = ok();
        } else {
            return dump(Json{{"error", "unknown command " + inQuotes(command)}});
        }
        return dump(result);
    } catch (const BadCommand& e) {
        return dump(Json{{"error", command + ": " + e.what()}});
    } catch (const std::exception& e) {
        if (!host_.startOver()) startupError_ = std::current_exception();
        return dump(Json{{"error", command + ": " + e.what()}});
    }
}

int ControlMode::run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!quit_ && !HeadlessHost::exitSignal() && std::getline(in, line)) {
        out << answer(line) << '\n' << std::flush;
        if (startupError_) std::rethrow_exception(startupError_);
    }
    if (!quit_) host_.finish();  // the end of the input, or a signal
    const int signal = HeadlessHost::exitSignal();
    return signal ? 128 + signal : 0;
}

}  // namespace rt
