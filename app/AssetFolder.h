#pragma once
// Where the program finds its art. An installed program keeps it in the share
// folder beside its own: <prefix>/bin/marvesta reads <prefix>/share/marvesta.
// A program run from its build reads the asset folder the build was made from.
#include <filesystem>
#include <vector>

namespace app {

// The folders tried, in order: the installed share folder relative to the
// executable, then `buildAssets`.
[[nodiscard]] std::vector<std::filesystem::path> assetFolderCandidates(const std::filesystem::path& executable,
                                                                       const std::filesystem::path& buildAssets);

// The first candidate that holds art (a folder with a JSON file somewhere
// under it). Throws rt::Error naming every folder it looked in when none does.
[[nodiscard]] std::filesystem::path findAssetFolder(const std::filesystem::path& executable,
                                                    const std::filesystem::path& buildAssets = MARVESTA_ASSET_DIR);

// The running program's own file (empty when the system does not say).
[[nodiscard]] std::filesystem::path runningExecutable();

}  // namespace app
