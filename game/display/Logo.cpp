#include "game/display/Logo.h"

#include <algorithm>

namespace mirel {

void Logo::setMaxWidth(double value) { _maxWidth = std::clamp(value, 0.0, static_cast<double>(MAX_WIDTH)); }

void Logo::setMaxHeight(double value) { _maxHeight = std::clamp(value, 0.0, static_cast<double>(Max_HEIGHT)); }

}  // namespace mirel
