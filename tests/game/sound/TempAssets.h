/*
 * Creates a uniquely named folder under the system's temporary directory, takes text and PNG files
 * into it, and loads it as an asset library. A test writes its files first and calls load()
 * afterwards.
 */
#pragma once
// A fresh asset folder for one test, removed when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/render/Encode.h"

namespace mirel::testing {

class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gsound-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp replaces the six X's in place, so it needs a writable buffer that ends in a null
        // character.
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = buffer.data();
    }
    ~TempAssets() {
        // The error_code overload reports failure without throwing, which would end the program
        // from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Two copies would share one folder, and the first destroyed would delete it under the other.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void write(const std::string& name, const std::string& text) const { std::ofstream(folder_ / name) << text; }
    void writePng(const std::string& name, const rt::BitmapData& bitmap) const {
        const auto bytes = rt::encodePng(bitmap);
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    [[nodiscard]] std::shared_ptr<rt::AssetLibrary> load() const {
        return rt::AssetLibrary::load(folder_, {.requireRegisteredClasses = false});
    }

private:
    std::filesystem::path folder_;
};

}  // namespace mirel::testing
