/*
 * The getters resolve a library through domain() and ask it to create the object by class name;
 * the lookup is repeated for each request that reaches a library, so a change of currentDomain
 * takes effect at the next one. Only getBitmapData() keeps anything between calls: a list of name
 * and bitmap pairs, which clearBitmapDataCache() empties.
 */
#include "game/devutils/Attach.h"

#include <algorithm>

namespace mirel {

Attach::Library Attach::domain(const Library& appDomian) {
    if (appDomian) return appDomian;
    if (currentDomain) return currentDomain;
    return rt::AssetLibrary::main();
}

std::shared_ptr<rt::Clip> Attach::getMovieClip(const std::string& s, const Library& appDomian) {
    return domain(appDomian)->createClip(s);
}

std::shared_ptr<rt::Sprite> Attach::getSprite(const std::string& s, const Library& appDomian) {
    return domain(appDomian)->createContainer(s);
}

std::shared_ptr<rt::DisplayObject> Attach::getDisplayObject(const std::string& s, const Library& appDomian) {
    return domain(appDomian)->createDisplayObject(s);
}

std::shared_ptr<rt::Sound> Attach::getSound(const std::string& s, const Library& appDomian) {
    return domain(appDomian)->createSound(s);
}

std::shared_ptr<rt::BitmapData> Attach::getBitmapData(const std::string& s, bool repeatedUse_NoChange,
                                                      const Library& appDomian) {
    // This path neither reads nor fills the cache, so the caller gets a bitmap of its own even
    // when the name is already cached.
    if (!repeatedUse_NoChange) return domain(appDomian)->createBitmapData(s);
    auto cached = std::find_if(bitmapCache_.begin(), bitmapCache_.end(), [&](const auto& e) { return e.first == s; });
    if (cached != bitmapCache_.end()) return cached->second;
    auto bitmap = domain(appDomian)->createBitmapData(s);  // a failure leaves the cache as it was
    bitmapCache_.emplace_back(s, bitmap);
    return bitmap;
}

void Attach::clearBitmapDataCache() {
    // Only the cache lets go: a caller still holding a bitmap keeps its pixels.
    bitmapCache_.clear();
}

}  // namespace mirel
