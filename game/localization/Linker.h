#pragma once
// The portal links, built anew at each call from the current country:
//   more games    http://<host>/<query>               ("cn": http://<host>/moregames/)
//   this game     http://<host>/<folder word>/<page name><query>
//   copyright     http://<corporate site>/<query>    ("cn": http://<China site>)
// The tracking query is left off on the "cn" country and when the game is
// served from one of our own hosts; its values are percent-encoded.
#include <optional>
#include <string>

#include "game/IDestroyable.h"

namespace mirel {

class Linker final : public IDestroyable {
public:
    [[nodiscard]] static std::string GetMoreGameLink(const std::optional<std::string>& utm_content);
    [[nodiscard]] static std::string GetThisGameLink(const std::optional<std::string>& utm_content);
    [[nodiscard]] static std::string GetOneGameLink(const std::string& gameHtmlName,
                                                    const std::optional<std::string>& utm_content);
    [[nodiscard]] static std::string GetSendToFriendLink();
    [[nodiscard]] static std::string GetCopyRightLink();
    [[nodiscard]] static std::string GetChinaSiteLink();
    // "?utm_medium=brandedgames_external&utm_campaign=…&utm_source=…[&utm_content=…]",
    // or "" where no tracking applies; no utm_content pair for none.
    [[nodiscard]] static std::string GetAnalyseParameter(const std::optional<std::string>& utm_content);

    // A query value with every byte but A-Z a-z 0-9 - . _ ~ as %XX.
    [[nodiscard]] static std::string encodeQueryValue(const std::string& value);

    void destroy() override {}
};

}  // namespace mirel
