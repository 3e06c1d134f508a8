/*
 * Decides whether a printed tag is hidden: a flag answers for all tags alike, while a list is
 * searched for an exact match, so an empty list hides nothing.
 */
#include "game/HideConsole.h"

#include <algorithm>

namespace mirel {

bool HideConsoleFilter::hides(std::string_view printedTag) const {
    if (const bool* flag = std::get_if<bool>(&value_)) return *flag;
    const auto& tags = std::get<std::vector<std::string>>(value_);
    return std::find(tags.begin(), tags.end(), printedTag) != tags.end();
}

std::vector<std::string> HideConsoleFilter::list() const {
    if (const auto* tags = std::get_if<std::vector<std::string>>(&value_)) return *tags;
    return {};
}

}  // namespace mirel
