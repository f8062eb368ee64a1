#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Slider;
class Text;

// The fortress progress panel of the HUD: a bar with the points inside the current level and the
// level's name. The fortress writes to it; the match shows and hides it.
class FortressProgressUI : public Component {
public:
    Ref<Slider> progressBar;
    int currentPoint = 0;    // kept on the template only
    int currentMaxPoint = 0; // kept on the template only
    Ref<Text> progressText;
    Ref<Text> levelText;

    void Start() override;
    void SetPoint(int current, int max, bool isMax);
    void SetLevel(int level, bool isMax);
};
