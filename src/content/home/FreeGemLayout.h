#pragma once

class CountDownFreeGem;
class Transform;

// The free-gem button with its label and the countdown to midnight on the home canvas, with the
// panels for a missing network and for a video on its way.
namespace FreeGemLayout {
CountDownFreeGem* Build(Transform* canvas);
} // namespace FreeGemLayout
