/*
 * Writes a level's points into the HUD as a bar fraction and a text, skipping any widget whose
 * reference is empty.
 */
#include "bossfight/fortress/FortressProgressUI.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

void FortressProgressUI::Start() {
    SetLevel(0, false);
}

void FortressProgressUI::SetPoint(int current, int max, bool isMax) {
    Slider* bar = progressBar.Get();
    Text* text = progressText.Get();
    if (isMax) {
        if (bar)
            bar->SetValue(1.0f);
        if (text)
            text->text = "MAX";
        return;
    }
    // The casts keep the fraction: 30 of 50 gives 0.6, where integer division would give 0. A max
    // of 0 shows an empty bar.
    if (bar)
        bar->SetValue(max != 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
    if (text)
        text->text = fmt::format("{} / {}", current, max);
}

void FortressProgressUI::SetLevel(int level, bool isMax) {
    if (Text* text = levelText.Get())
        text->text = isMax ? std::string("Fortress level max") : fmt::format("Fortress level {}", level);
}
