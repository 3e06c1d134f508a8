/*
 * Keeps one country code in a stored record, opened when the singleton is first made. If the
 * record cannot be opened, reads give none and writes do nothing, so the game carries on without a
 * saved choice.
 */
#include "game/localization/CountryCookie.h"

#include <exception>

#include "game/Trace.h"
#include "game/utils/SharedObjectUtil.h"

namespace mirel {

CountryCookie& CountryCookie::Instance() {
    if (!_instance) _instance = std::make_unique<CountryCookie>(Token());
    return *_instance;
}

CountryCookie::CountryCookie(Token) : _record(SharedObjectUtil::store().open(RECORD_NAME, "/")) {
    if (!_record) Trace("||error||", "the language record cannot be opened");
}

std::optional<std::string> CountryCookie::country() const {
    if (!_record) return std::nullopt;
    const rt::StoreValue* value = _record->get(KEY);
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // A stored value that is not a string comes back as its JSON text, so the number 5 gives "5".
    return value->dump();
}

void CountryCookie::setCountry(const std::string& code) {
    if (!_record) return;
    _record->set(KEY, code);
    try {
        _record->flush();
    } catch (const std::exception& e) {
        Trace("||error||", "the language choice was not written:", e.what());
    }
}

void CountryCookie::destroy() {
    _record.reset();
    // Stays last, because it deletes this object.
    if (_instance.get() == this) _instance.reset();
}

}  // namespace mirel
