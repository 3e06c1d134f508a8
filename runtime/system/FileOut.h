#pragma once
// Writing the files the player keeps (prints, saved pictures).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Whether `name` can stand as a file's name in a folder: not empty, not "." or
// "..", not starting with a dot (hidden), no "/" and no control character.
[[nodiscard]] bool isPlainFileName(std::string_view name);

// Writes `bytes` into `folder` (made when missing) as stem + extension, or,
// when a file of that name exists, as "stem (1)" + extension, "stem (2)" …:
// an existing file is never replaced. `stem` + `extension` must be a plain
// file name (else ArgumentError). Returns the file; throws Error naming it
// when it cannot be written.
std::filesystem::path writeNewFile(const std::filesystem::path& folder, const std::string& stem,
                                   const std::string& extension, const std::vector<std::uint8_t>& bytes);

// Writes `bytes` to `file`, replacing what is there (the player chose it).
// Throws Error naming the file when it cannot be written.
void writeFileAt(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace rt
