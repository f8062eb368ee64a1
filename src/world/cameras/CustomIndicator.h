#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Text;
class Image;
class CanvasGroup;

// The arrow widget near the screen edge: an arrow image, a text, and the group whose alpha shows
// or hides them together.
class CustomIndicator : public Component {
public:
    Ref<Text> text;
    Ref<Image> arrow;
    Ref<CanvasGroup> canvasGroup; // taken from this object when created

    void Awake() override;
    void SetTextRotation(const Quaternion& rotation);
    void SetArrowRotation(const Quaternion& rotation);
    // Sets the group's alpha when there is a group and the alpha differs.
    void SetCanvas(float alpha);
};
