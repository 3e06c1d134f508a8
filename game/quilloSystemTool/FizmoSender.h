#pragma once
// The picture sender, which hands a picture to the portal's album or avatar
// service. TEMPORARY: until picture sharing is built it sends nothing and
// offers no avatar button, so the cook book keeps its avatar buttons hidden.
namespace mirel {

class FizmoSender {
public:
    // Whether the game may offer the player to set a picture as avatar.
    [[nodiscard]] static bool showAvatarButton() { return false; }
};

}  // namespace mirel
