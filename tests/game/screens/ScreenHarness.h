#pragma once
// The frame the screen tests play in: a headless host whose stage holds the
// game container "GameMc", the screen manager on it when a test asks, and a
// scripted player. Everything global the frame touches is reset around each
// test.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Graphics.h"
#include "tests/support/GameHarness.h"

namespace screens_test {

namespace fs = std::filesystem;
using game_test::logLinesContaining;
using game_test::playingSounds;
using game_test::TempDir;

inline void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// A drawing that covers a rectangle: a hit area for test art.
class BoxDrawing : public rt::Drawing {
public:
    explicit BoxDrawing(rt::Rect box) : box_(box) {}
    const std::string& id() const override { return id_; }
    rt::Rect bounds() const override { return box_; }
    bool hits(rt::Point p) const override { return box_.contains(p); }

private:
    std::string id_ = "box";
    rt::Rect box_;
};

inline std::shared_ptr<const rt::Drawing> box(double x, double y, double w, double h) {
    return std::make_shared<BoxDrawing>(rt::Rect{x, y, w, h});
}

class ScreenTest : public game_test::GameMcTest {
protected:
    void SetUp() override {
        GameMcTest::SetUp();
        startGameMc();
    }

    // Loads a library of sounds (name → a short tone) and makes it the one
    // Attach searches.
    void useSounds(const std::vector<std::string>& names) {
        std::vector<game_test::Tone> tones;
        for (const auto& name : names)
            tones.push_back({.name = name, .freq = 400 + 100 * static_cast<int>(tones.size()), .duration = 120});
        const fs::path folder = temp_.path() / "sounds";
        fs::create_directories(folder);
        writeText(folder / "sounds.json", game_test::toneSoundsJson(tones));
        mirel::Attach::currentDomain = rt::AssetLibrary::load(folder);
    }
};

}  // namespace screens_test
