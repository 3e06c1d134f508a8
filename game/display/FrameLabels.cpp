/*
 * Tests for the label before stopping there, so callers can pass codes the art may not have.
 */
#include "game/display/FrameLabels.h"

#include "game/Trace.h"

namespace mirel {

bool stopAtLabelOrLog(rt::Clip& clip, const std::string& label, const std::string& what) {
    if (clip.frameOfLabel(label)) {
        clip.stopAt(label);
        return true;
    }
    Trace("||error||", what, "has no frame labelled", label);
    clip.stop();
    return false;
}

}  // namespace mirel
