#pragma once
// The asset library: the art, pictures and sounds of a folder (see
// docs/ASSETS.md for the format), made by class name.
//
// Every JSON file under the folder is read at load; symbols, bitmaps and
// sounds share one namespace of class names. Anything wrong (bad JSON, a child
// symbol, drawing or bitmap that does not exist, a component class that is not
// registered, an action naming a missing label, a bad sound recipe) refuses the
// whole library with an Error naming the file and the symbol.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets/SvgDrawing.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundData.h"
#include "runtime/core/Object.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Symbol.h"

namespace rt {

enum class AssetKind { Clip, Container, Bitmap, Sound };
[[nodiscard]] const char* assetKindName(AssetKind kind);  // "clip", "container", "bitmap", "sound"

// What the library holds under one class name.
struct AssetInfo {
    std::string name;
    AssetKind kind = AssetKind::Clip;
    std::string file;                                     // the JSON file it was defined in, relative to the folder
    int totalFrames = 1;                                  // symbols; 1 for bitmaps and sounds
    std::vector<FrameLabel> labels;                       // by frame
    std::vector<std::vector<std::string>> namedChildren;  // [frame − 1]: instance names, bottom first
    std::optional<std::string> className;                 // a bound program class
    int width = 0, height = 0;                            // bitmaps
    double lengthMs = 0;                                  // sounds
};

struct AssetLoadOptions {
    // Refuse symbols bound to classes the registry does not know. Off only where
    // the program's classes are not linked in (checking the art on its own).
    bool requireRegisteredClasses = true;
};

class AssetLibrary : public Object {
public:
    // Loads every *.json under `folder` (recursively, in path order). Throws
    // Error naming the file and symbol at the first fault.
    [[nodiscard]] static std::shared_ptr<AssetLibrary> load(const std::filesystem::path& folder,
                                                            const AssetLoadOptions& options = {});

    // The process-wide library the app sets; main() throws Error when none is set.
    [[nodiscard]] static std::shared_ptr<AssetLibrary> main();
    [[nodiscard]] static bool hasMain();
    static void setMain(std::shared_ptr<AssetLibrary> library);

    // --- Creation by class name: a new object each call ---
    // An unknown name throws Error naming it; a name of the wrong kind throws
    // ArgumentError naming the symbol, its kind and the kind asked.
    // A clip symbol only.
    [[nodiscard]] std::shared_ptr<Clip> createClip(const std::string& name) const;
    // A clip or container symbol (a clip symbol still makes a Clip).
    [[nodiscard]] std::shared_ptr<Sprite> createContainer(const std::string& name) const;
    // A clip or container symbol.
    [[nodiscard]] std::shared_ptr<DisplayObject> createDisplayObject(const std::string& name) const;
    // A new Sound over the shared PCM (checked at load, rendered on first need).
    [[nodiscard]] std::shared_ptr<Sound> createSound(const std::string& name) const;
    // A copy of the stored pixels at their stored size: the caller may draw into
    // it without changing the picture for anyone else.
    [[nodiscard]] std::shared_ptr<BitmapData> createBitmapData(const std::string& name) const;

    // --- Introspection ---
    [[nodiscard]] bool has(const std::string& name) const { return entries_.count(name) != 0; }
    [[nodiscard]] std::optional<AssetKind> kindOf(const std::string& name) const;
    // Every class name, in name order.
    [[nodiscard]] std::vector<std::string> names() const;
    // Throws Error naming an unknown name.
    [[nodiscard]] AssetInfo info(const std::string& name) const;
    // Every asset, in name order.
    [[nodiscard]] std::vector<AssetInfo> list() const;

    // The symbols as the display tree builds them.
    [[nodiscard]] std::shared_ptr<const SymbolLibrary> symbols() const { return symbols_; }
    // A drawing of the library's shared drawings table, or null.
    [[nodiscard]] std::shared_ptr<const SvgDrawing> drawing(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<const SoundData> soundData(const std::string& name) const;
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

private:
    friend class AssetLoader;
    friend class SymbolReader;
    struct Entry {
        AssetKind kind = AssetKind::Clip;
        std::string file;
        std::shared_ptr<BitmapData> bitmap;      // Bitmap: shared by the art's Bitmap placements
        std::shared_ptr<const SoundData> sound;  // Sound
    };
    // Throws Error for an unknown name.
    const Entry& entry(const std::string& name) const;
    [[noreturn]] void wrongKind(const std::string& name, const Entry& entry, const char* asked) const;

    std::filesystem::path folder_;
    std::map<std::string, Entry> entries_;
    std::shared_ptr<SymbolLibrary> symbols_ = make<SymbolLibrary>();
    std::map<std::string, std::shared_ptr<const SvgDrawing>> drawings_;
};

}  // namespace rt
