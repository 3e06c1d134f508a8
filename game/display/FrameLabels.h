#pragma once
// Showing the frame of a host or country code on a portal piece's clip.
#include <string>

#include "runtime/display/Clip.h"

namespace mirel {

// Stops the clip at the frame labelled `label`. A clip without that label logs
// "||error||" with `what` and the label, and stays on the frame it shows
// (stopped); the result tells which happened.
bool stopAtLabelOrLog(rt::Clip& clip, const std::string& label, const std::string& what);

}  // namespace mirel
