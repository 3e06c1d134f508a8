/*
 * Answers calls to named page functions from a table filled in beforehand, and lists the calls.
 * Installing an answer or an error replaces the whole entry for that name, so the two never stand
 * together. Removing a function leaves the listed calls alone, while clearing drops both.
 */
#include "runtime/system/PageScript.h"

#include <map>

#include "runtime/core/Error.h"

namespace rt {

namespace {

struct Installed {
    // Empty with no error set: the call succeeds and answers nothing.
    std::optional<Value> answer;
    std::optional<std::string> error;  // set: the call throws this message
};
struct State {
    std::map<std::string, Installed> functions;
    std::vector<PageScriptCall> calls;
};
State& state() {
    static State s;
    return s;
}

}  // namespace

std::optional<Value> callPageScript(const std::string& name, const std::vector<Value>& args) {
    auto& s = state();
    // Listed before the lookup, so calls that throw are counted too.
    s.calls.push_back({name, args});
    const auto it = s.functions.find(name);
    if (it == s.functions.end()) throw Error("no hosting page");
    if (it->second.error) throw Error(*it->second.error);
    return it->second.answer;
}

void setPageScriptAnswer(const std::string& name, std::optional<Value> answer) {
    state().functions[name] = Installed{std::move(answer), std::nullopt};
}

void setPageScriptError(const std::string& name, const std::string& message) {
    state().functions[name] = Installed{std::nullopt, message};
}

void removePageScript(const std::string& name) { state().functions.erase(name); }

void clearPageScripts() {
    state().functions.clear();
    state().calls.clear();
}

const std::vector<PageScriptCall>& pageScriptCalls() { return state().calls; }

}  // namespace rt
