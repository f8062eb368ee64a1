#pragma once

// The screens of the services that live across scene loads: the local ad network's overlay (ad cards
// and the banner strip) and the development panel, opened with F2 in a match or at home. The window
// builds them once, after start-up and before the first scene.
class GameObject;

void BuildServiceScreens();

namespace ServiceScreens {
GameObject* BuildAdOverlay();
GameObject* BuildDevelopmentPanel();
} // namespace ServiceScreens
