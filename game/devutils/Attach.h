#pragma once
// Creates art, pictures and sounds of the asset library by class name.
//
// Every call searches `appDomian` when one is given, else `currentDomain`, and
// when that is empty too, the program's own library (rt::AssetLibrary::main()).
// A name the library lacks throws rt::Error naming it; a name of another kind
// (a plain container asked for as a clip) throws rt::ArgumentError.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/Sound.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"

namespace mirel {

class Attach {
public:
    using Library = std::shared_ptr<const rt::AssetLibrary>;

    // The library searched when a call names none; empty: the program's own.
    static inline Library currentDomain;

    [[nodiscard]] static std::shared_ptr<rt::Clip> getMovieClip(const std::string& s,
                                                                const Library& appDomian = nullptr);
    [[nodiscard]] static std::shared_ptr<rt::Sprite> getSprite(const std::string& s,
                                                               const Library& appDomian = nullptr);
    [[nodiscard]] static std::shared_ptr<rt::DisplayObject> getDisplayObject(const std::string& s,
                                                                             const Library& appDomian = nullptr);
    [[nodiscard]] static std::shared_ptr<rt::Sound> getSound(const std::string& s, const Library& appDomian = nullptr);
    // A new copy of the library's pixels, or with `repeatedUse_NoChange` the one
    // cached under that name (made and cached at the first such call). The cache
    // is keyed by name alone, whatever library a request names; callers share a
    // cached bitmap and must not draw into it.
    [[nodiscard]] static std::shared_ptr<rt::BitmapData> getBitmapData(const std::string& s,
                                                                       bool repeatedUse_NoChange = false,
                                                                       const Library& appDomian = nullptr);
    // Empties the cache. Bitmaps handed out before stay intact for whoever
    // holds them; the next caching request makes a fresh one.
    static void clearBitmapDataCache();

    // The library a call with `appDomian` searches.
    [[nodiscard]] static Library domain(const Library& appDomian = nullptr);

private:
    static constexpr const char* VERSION = "v1.20.201110211527";
    // Oldest first.
    static inline std::vector<std::pair<std::string, std::shared_ptr<rt::BitmapData>>> bitmapCache_;
};

}  // namespace mirel
