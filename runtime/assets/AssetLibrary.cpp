/*
 * Answers requests for assets by class name from tables that an AssetLoader fills once, in load().
 * A name leads to an Entry that tells its kind: bitmaps and sounds keep their data in the entry,
 * while clips and containers are built from the symbol of the same name in symbols_. The create
 * methods look the entry up, refuse a wrong kind and only then build or copy, so an unknown name
 * and a misused one give different errors. The process-wide library is one shared pointer, which
 * setMain() must fill before main() is called.
 */
#include "runtime/assets/AssetLibrary.h"

#include "runtime/assets/AssetLoader.h"
#include "runtime/core/Error.h"

namespace rt {

namespace {
// A function-local static, so the pointer exists on first use whatever order the program's static
// objects start in. It starts out null, which is what main() and hasMain() test.
std::shared_ptr<AssetLibrary>& mainLibrary() {
    static std::shared_ptr<AssetLibrary> library;
    return library;
}
}  // namespace

const char* assetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Clip: return "clip";
        case AssetKind::Container: return "container";
        case AssetKind::Bitmap: return "bitmap";
        case AssetKind::Sound: return "sound";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return "asset";
}

std::shared_ptr<AssetLibrary> AssetLibrary::load(const std::filesystem::path& folder, const AssetLoadOptions& options) {
    auto library = make<AssetLibrary>();
    library->folder_ = folder;
    // run() throws at a fault, so a half-filled library is dropped here and never reaches the
    // caller.
    AssetLoader(*library, folder, options).run();
    return library;
}

std::shared_ptr<AssetLibrary> AssetLibrary::main() {
    if (!mainLibrary()) throw Error("no asset library has been set");
    return mainLibrary();
}

bool AssetLibrary::hasMain() { return mainLibrary() != nullptr; }

void AssetLibrary::setMain(std::shared_ptr<AssetLibrary> library) { mainLibrary() = std::move(library); }

const AssetLibrary::Entry& AssetLibrary::entry(const std::string& name) const {
    auto found = entries_.find(name);
    if (found == entries_.end()) throw Error("no class named \"" + name + "\" in the asset library");
    return found->second;
}

void AssetLibrary::wrongKind(const std::string& name, const Entry& entry, const char* asked) const {
    throw ArgumentError("symbol \"" + name + "\" is a " + assetKindName(entry.kind) + " and cannot be made as a " +
                        asked);
}

std::shared_ptr<Clip> AssetLibrary::createClip(const std::string& name) const {
    const Entry& e = entry(name);
    if (e.kind != AssetKind::Clip) wrongKind(name, e, "clip");
    auto object = symbols_->build(name);
    auto clip = std::dynamic_pointer_cast<Clip>(object);
    // The cast fails when a clip symbol is bound to a class that is a Sprite but no Clip, which
    // the kind check above cannot see.
    if (!clip) {
        const auto symbol = symbols_->find(name);
        throw Error("symbol \"" + name + "\" is bound to the class \"" + symbol->className.value_or("") +
                    "\", which is not a clip");
    }
    return clip;
}

std::shared_ptr<Sprite> AssetLibrary::createContainer(const std::string& name) const {
    const Entry& e = entry(name);
    if (e.kind != AssetKind::Clip && e.kind != AssetKind::Container) wrongKind(name, e, "container");
    // The symbol library makes sprites only (a bound class that is none is refused there).
    return std::static_pointer_cast<Sprite>(symbols_->build(name));
}

std::shared_ptr<DisplayObject> AssetLibrary::createDisplayObject(const std::string& name) const {
    const Entry& e = entry(name);
    if (e.kind != AssetKind::Clip && e.kind != AssetKind::Container) wrongKind(name, e, "display object");
    return symbols_->build(name);
}

std::shared_ptr<Sound> AssetLibrary::createSound(const std::string& name) const {
    const Entry& e = entry(name);
    if (e.kind != AssetKind::Sound) wrongKind(name, e, "sound");
    return make<Sound>(e.sound);
}

std::shared_ptr<BitmapData> AssetLibrary::createBitmapData(const std::string& name) const {
    const Entry& e = entry(name);
    if (e.kind != AssetKind::Bitmap) wrongKind(name, e, "bitmap data");
    return e.bitmap->copy();
}

std::optional<AssetKind> AssetLibrary::kindOf(const std::string& name) const {
    auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    return found->second.kind;
}

std::vector<std::string> AssetLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, e] : entries_) out.push_back(name);
    return out;
}

AssetInfo AssetLibrary::info(const std::string& name) const {
    const Entry& e = entry(name);
    AssetInfo info;
    info.name = name;
    info.kind = e.kind;
    info.file = e.file;
    if (e.kind == AssetKind::Bitmap) {
        info.width = e.bitmap->width();
        info.height = e.bitmap->height();
        // One empty list, so that namedChildren has an entry for the single frame that totalFrames
        // reports.
        info.namedChildren.resize(1);
    } else if (e.kind == AssetKind::Sound) {
        info.lengthMs = e.sound->lengthMs;
        info.namedChildren.resize(1);
    } else {
        // The loader adds a symbol to symbols_ together with its clip or container entry, so this
        // lookup finds one.
        const auto symbol = symbols_->find(name);
        info.totalFrames = symbol->totalFrames;
        info.labels = symbol->labels;
        info.className = symbol->className;
        // Frames count from 1 and the list from 0: the names on frame 3 land at namedChildren[2].
        for (int frame = 1; frame <= symbol->totalFrames; ++frame)
            info.namedChildren.push_back(symbol->namedChildrenOn(frame));
    }
    return info;
}

std::vector<AssetInfo> AssetLibrary::list() const {
    std::vector<AssetInfo> out;
    out.reserve(entries_.size());
    for (const auto& [name, e] : entries_) out.push_back(info(name));
    return out;
}

std::shared_ptr<const SvgDrawing> AssetLibrary::drawing(const std::string& name) const {
    auto found = drawings_.find(name);
    return found == drawings_.end() ? nullptr : found->second;
}

// Unlike entry(), answers null both for an unknown name and for a name of another kind.
std::shared_ptr<const SoundData> AssetLibrary::soundData(const std::string& name) const {
    auto found = entries_.find(name);
    if (found == entries_.end() || found->second.kind != AssetKind::Sound) return nullptr;
    return found->second.sound;
}

}  // namespace rt
