/*
 * Creates the facade on first use and gives it its own Countries built from the shared table.
 * After destroy, references obtained from Instance() are no longer valid.
 */
#include "game/localization/CountryInfo.h"

#include "game/localization/CountriesData.h"

namespace mirel {

CountryInfo& CountryInfo::Instance() {
    if (!_instance) _instance = std::make_unique<CountryInfo>(Token());
    return *_instance;
}

CountryInfo::CountryInfo(Token) : _countries(std::make_unique<Countries>(CountriesData::DATA())) {}

void CountryInfo::destroy() {
    _countries->destroy();
    // Last: this frees the facade.
    if (_instance.get() == this) _instance.reset();
}

}  // namespace mirel
