#pragma once
// Country codes by name. Only CHINA is read (the links and the language
// chooser); some rows of the table have no constant and some constants no row.
#include <string>

#include "game/IDestroyable.h"

namespace mirel {

class CountryType final : public IDestroyable {
public:
    static inline const std::string ARGENTINA = "arg";
    static inline const std::string MEXICO = "mx";
    static inline const std::string ARABIC = "ar";
    static inline const std::string BRAZILLIAN = "br";
    static inline const std::string CHINA = "cn";
    static inline const std::string GERMAN = "de";
    static inline const std::string SPANISH = "es";
    static inline const std::string FRENCH = "fr";
    static inline const std::string INDONESIAN = "id";
    static inline const std::string INDIA = "in";
    static inline const std::string ITALIAN = "it";
    static inline const std::string JAPANESE = "jp";
    static inline const std::string DUTCH = "nl";
    static inline const std::string POLISH = "pl";
    static inline const std::string PORTUGUESE = "pt";
    static inline const std::string RUSSIAN = "ru";
    static inline const std::string SWEDISH = "se";
    static inline const std::string UNITED_KINGDOM = "en_uk";
    static inline const std::string UNITED_STATES = "en_us";
    static inline const std::string PHILIPPINES = "ph";
    static inline const std::string TURKISH = "tr";
    static inline const std::string MALAYSIAN = "my";

    void destroy() override {}
};

}  // namespace mirel
