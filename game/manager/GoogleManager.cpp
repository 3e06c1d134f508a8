#include "game/manager/GoogleManager.h"

namespace mirel {

GoogleManager& GoogleManager::instance() {
    static GoogleManager manager;
    return manager;
}

}  // namespace mirel
