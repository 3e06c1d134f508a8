/*
 * Chooses the folder the art is read from. The candidate paths are built as plain text, without
 * touching the disk, then probed in order until one holds a JSON file. A folder that cannot be
 * read counts as one without art, and the search moves on.
 */
#include "app/AssetFolder.h"

#include <string>
#include <system_error>

#include "runtime/core/Error.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Whether the folder holds a JSON file at any depth.
bool holdsArt(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    // Failing to open the folder or to step further sets `ec`, which ends the walk with "no art"
    // instead of throwing.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, so one entry whose type cannot be read does not end the walk.
        std::error_code typeError;
        if (it->path().extension() == ".json" && it->is_regular_file(typeError)) return true;
    }
    return false;
}

}  // namespace

std::vector<fs::path> assetFolderCandidates(const fs::path& executable, const fs::path& buildAssets) {
    std::vector<fs::path> folders;
    if (!executable.empty())
        folders.push_back((executable.parent_path() / MARVESTA_INSTALLED_ASSETS).lexically_normal());
    // Both sides are normalised, so the same folder spelled with "x/.." is listed once.
    if (!buildAssets.empty() && (folders.empty() || folders.front() != buildAssets.lexically_normal()))
        folders.push_back(buildAssets.lexically_normal());
    return folders;
}

fs::path findAssetFolder(const fs::path& executable, const fs::path& buildAssets) {
    const std::vector<fs::path> folders = assetFolderCandidates(executable, buildAssets);
    for (const fs::path& folder : folders)
        if (holdsArt(folder)) return folder;
    std::string looked;
    // Two folders read "A and B", three would read "A, B and C".
    for (std::size_t i = 0; i < folders.size(); ++i)
        looked += (i == 0 ? "" : i + 1 == folders.size() ? " and " : ", ") + folders[i].string();
    throw rt::Error("cannot find the game's assets: looked in " + (looked.empty() ? "no folder" : looked) +
                    "; none is a folder holding the game's art");
}

fs::path runningExecutable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : self;
}

}  // namespace app
