#pragma once
// Opening a link in the player's browser.
//
// Only "http://" and "https://" addresses are opened (the scheme in any case:
// "HTTPS://x" is accepted), with at least one character after "://" and no
// blank, control character or DEL anywhere. A refused link is written to the
// developer log and goes nowhere; the caller is told nothing either way.
//
// Every accepted link is kept, in order, for tests and the control mode. How
// it is opened depends on the opener mode that the host sets:
//   Headless - only kept (the default, so tests and headless runs never
//              start a browser);
//   Window   - also handed to `xdg-open` as its one argument, spawned without
//              a shell in a session of its own. The opener is started from a
//              short-lived intermediate process that this call waits for, so
//              the opener belongs to init, not to us: no zombie is left, no
//              SIGCHLD handler is needed and openLink() never waits for the
//              browser. A failure to start it is logged.
#include <string>
#include <vector>

namespace rt {

struct OpenedLink {
    std::string url;
    std::string window;  // "_blank", "_top", ... as the caller named it
    friend bool operator==(const OpenedLink&, const OpenedLink&) = default;
};

enum class LinkOpener { Headless, Window };
void setLinkOpener(LinkOpener mode);
[[nodiscard]] LinkOpener linkOpener();

void openLink(const std::string& url, const std::string& window = "_blank");

// Whether openLink() would accept the address.
[[nodiscard]] bool isOpenableLink(const std::string& url);

// Every accepted link since the start (or clearLinks()).
[[nodiscard]] const std::vector<OpenedLink>& openedLinks();
// The links accepted since the last call.
[[nodiscard]] std::vector<OpenedLink> takeNewLinks();
void clearLinks();

}  // namespace rt
