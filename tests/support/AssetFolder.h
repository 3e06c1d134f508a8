#pragma once
// An asset folder a test writes for itself in a fresh temporary folder,
// removed with everything in it when the test ends.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/display/BitmapData.h"
#include "runtime/render/Encode.h"
#include "tests/support/TempDir.h"

namespace test_support {

class AssetFolder {
public:
    [[nodiscard]] const std::filesystem::path& root() const { return dir_.path(); }

    // A text file at a path inside the folder, its folders made as needed.
    void write(const std::string& relative, const std::string& text) const {
        std::ofstream(place(relative), std::ios::binary) << text;
    }

    // A width × height PNG: the left half opaque red, the right half half-transparent blue.
    void writePng(const std::string& relative, int width, int height) const {
        const auto path = place(relative);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, 1, 0, 0, 1);
        cairo_rectangle(cr, 0, 0, width / 2, height);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
        cairo_rectangle(cr, width / 2, 0, width - width / 2, height);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(surface, path.c_str());
        cairo_surface_destroy(surface);
    }

    // A bitmap's pixels as a PNG.
    void writePng(const std::string& relative, const rt::BitmapData& bitmap) const {
        const auto bytes = rt::encodePng(bitmap);
        std::ofstream(place(relative), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The folder as a library, its program classes left to the game.
    [[nodiscard]] std::shared_ptr<rt::AssetLibrary> load() const {
        return rt::AssetLibrary::load(root(), {.requireRegisteredClasses = false});
    }

private:
    [[nodiscard]] std::filesystem::path place(const std::string& relative) const {
        const auto path = root() / relative;
        std::filesystem::create_directories(path.parent_path());
        return path;
    }

    TempDir dir_{"assets"};
};

}  // namespace test_support
