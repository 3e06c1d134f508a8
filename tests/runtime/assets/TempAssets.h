/*
 * Gives a test its own folder of asset files for as long as one object lives: the constructor
 * makes the folder, the write methods fill it under paths relative to its root, and the destructor
 * deletes it with its contents.
 */
#pragma once
// A fresh asset folder in the system's temporary directory, removed afterwards.
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace rt::testing {

class TempAssets {
public:
    TempAssets() {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable buffer,
        // and root_ takes the string only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "marvesta-assets-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
    }
    ~TempAssets() {
        // The error_code overload reports a failed removal without throwing a filesystem error out
        // of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Two owners of one folder would delete it under each other, so copying is ruled out.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    void write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A width × height PNG: the left half opaque red, the right half half-transparent blue.
    void writePng(const std::string& relative, int width, int height) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, 1, 0, 0, 1);
        // Integer halves: a width of 5 gives 2 red columns, and the blue rectangle takes the
        // remaining 5 - 2 = 3, so no column is left bare.
        cairo_rectangle(cr, 0, 0, width / 2, height);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
        cairo_rectangle(cr, width / 2, 0, width - width / 2, height);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(surface, path.c_str());
        cairo_surface_destroy(surface);
    }

private:
    std::filesystem::path root_;
};

}  // namespace rt::testing
