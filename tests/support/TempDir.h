#pragma once
// The two folders every test area reaches for: a fresh temporary folder of its
// own, and the project root the test programs are run against.
#include <filesystem>
#include <string>

namespace test_support {

// A fresh folder under the system's temporary directory ("marvesta-<tag>-…"),
// removed with everything in it at the end (write-protected parts included).
class TempDir {
public:
    explicit TempDir(const std::string& tag = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The project root the tests are given (MARVESTA_SOURCE_DIR); without it, the
// root the test programs were built from.
[[nodiscard]] std::filesystem::path sourceDir();

}  // namespace test_support
