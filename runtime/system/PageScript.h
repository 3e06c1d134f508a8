#pragma once
// The hosting page's script bridge. On the desktop there is no hosting page:
// every call throws Error("no hosting page"). Tests stand in for a page by
// installing, per function name, an answer or an error.
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/ClassRegistry.h"  // rt::Value

namespace rt {

// Calls the page's script function `name`. Returns its answer (std::nullopt
// when the function answers nothing); throws Error with the installed message,
// or "no hosting page" when nothing is installed for the name.
std::optional<Value> callPageScript(const std::string& name, const std::vector<Value>& args = {});

// Installs what a later call of `name` answers (replacing what was there).
void setPageScriptAnswer(const std::string& name, std::optional<Value> answer);
void setPageScriptError(const std::string& name, const std::string& message);
void removePageScript(const std::string& name);
void clearPageScripts();

// Every call made, in order, whatever it answered (a page is asked anew on
// every call, so tests count them). Cleared by clearPageScripts().
struct PageScriptCall {
    std::string name;
    std::vector<Value> args;
};
[[nodiscard]] const std::vector<PageScriptCall>& pageScriptCalls();

}  // namespace rt
