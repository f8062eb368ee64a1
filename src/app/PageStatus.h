#pragma once

// What the page shows its scripts after each frame (`window.sinkholeState`: the active scene and the
// player's hole), so browser tests can see a tap reach a match and a drag move the hole. The desktop
// has no page: there it does nothing.
void PublishPageStatus();
