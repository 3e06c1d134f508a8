#pragma once
// The player's chosen country code, kept between runs in the local record
// "zodidedozav_language_v100" (key "savedLang"), opened on the store directly,
// so its name carries no game name. A choice is written to disk at once.
#include <memory>
#include <optional>
#include <string>

#include "game/IDestroyable.h"
#include "runtime/store/Store.h"

namespace mirel {

class CountryCookie final : public IDestroyable {
    class Token {
        Token() = default;
        friend class CountryCookie;
    };

public:
    static inline const std::string VERSION = "v1.22.201207261657";
    static inline const std::string RECORD_NAME = "zodidedozav_language_v100";
    static inline const std::string KEY = "savedLang";

    // Opens the record on its first use.
    [[nodiscard]] static CountryCookie& Instance();
    [[nodiscard]] static bool exists() { return _instance != nullptr; }

    explicit CountryCookie(Token);

    // The stored code as text exactly as stored; none when nothing is stored
    // (or the store could not open the record).
    [[nodiscard]] std::optional<std::string> country() const;
    // Stores the code and writes the record now, so a crash keeps the choice;
    // a failed write is logged and the code stays for the write at exit.
    void setCountry(const std::string& code);

    void destroy() override;

private:
    std::shared_ptr<rt::Record> _record;
    static inline std::unique_ptr<CountryCookie> _instance;
};

}  // namespace mirel
