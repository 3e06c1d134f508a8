#pragma once
// The developer log's filter for Trace lines, by printed tag:
//   HideConsole = false;            nothing hidden (the value at load)
//   HideConsole = true;             everything hidden
//   HideConsole = {"|MRC|"};        lines whose printed tag equals an entry
//                                   (exact, case counts; "" hides untagged lines)
// It never touches the developer console.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirel {

class HideConsoleFilter {
public:
    HideConsoleFilter() = default;

    HideConsoleFilter& operator=(bool hideAll) {
        value_ = hideAll;
        return *this;
    }
    HideConsoleFilter& operator=(std::vector<std::string> tags) {
        value_ = std::move(tags);
        return *this;
    }
    HideConsoleFilter& operator=(std::initializer_list<std::string> tags) {
        value_ = std::vector<std::string>(tags);
        return *this;
    }

    [[nodiscard]] bool hides(std::string_view printedTag) const;
    // Whether it is a flag (true or false) rather than a list.
    [[nodiscard]] bool isFlag() const { return std::holds_alternative<bool>(value_); }
    // The flag's value; false for a list.
    [[nodiscard]] bool flag() const { return isFlag() && std::get<bool>(value_); }
    // The list form (empty for a flag).
    [[nodiscard]] std::vector<std::string> list() const;

private:
    std::variant<bool, std::vector<std::string>> value_ = false;
};

inline HideConsoleFilter HideConsole;

}  // namespace mirel
