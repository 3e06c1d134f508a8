#pragma once
// Saving a file the player keeps (a picture), through the system's save-file
// dialog where there is one.
//
// Where a host shows dialogs (the window host) and zenity is installed, zenity's
// save dialog is started (an argument vector, no shell) and waited for as a
// modal dialog: no tick, timer or input runs until the player answers, and the
// file goes where the player chose, replacing what is there if the player
// confirmed it. Otherwise (headless runs, no zenity, or zenity failing to show)
// the file is written into the pictures folder under the proposed name, with
// " (1)", " (2)" … added rather than replacing a file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Returns the file written, or std::nullopt when the player cancelled the
// dialog. `proposedName` must be a plain file name (isPlainFileName, else
// ArgumentError). Throws Error when the file cannot be written.
std::optional<std::filesystem::path> saveFileAs(const std::vector<std::uint8_t>& bytes,
                                                const std::string& proposedName);

// The XDG pictures folder where one is set (XDG_PICTURES_DIR in the
// environment, else in user-dirs.dirs of the XDG config folder; a folder that
// is the home folder itself counts as not set), else "pictures" in the local
// store's data directory.
[[nodiscard]] std::filesystem::path picturesFolder();

}  // namespace rt
