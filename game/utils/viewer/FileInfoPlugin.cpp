/*
 * Adds one page of text that reads the program file, runtime and system afresh on each refresh.
 */
#include "game/utils/viewer/FileInfoPlugin.h"

#include "game/utils/viewer/DisplayTreeViewer.h"
#include "runtime/system/System.h"
#include "runtime/system/Viewer.h"

namespace mirel::viewer {

void FileInfoPlugin::attach(DisplayTreeViewer& viewer) {
    // The function captures nothing, as text is static, so the page does not depend on this
    // plug-in's lifetime.
    viewer.addView({VIEW, [] { return text(); }});
}

std::string FileInfoPlugin::text() {
    const rt::ProgramFile file = rt::programFile();
    std::string out = "program: " + (file.path.empty() ? std::string("unknown") : file.path) + "\n";
    out += "size: " + std::to_string(file.size) + " bytes\n";
    out += "runtime: " + rt::runtimeVersion() + "\n";
    out += "system: " + rt::osName() + "\n";
    return out;
}

}  // namespace mirel::viewer
