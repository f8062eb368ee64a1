#include "content/templates/FortressTemplates.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"

// The fortress itself is a plain marker until the fortress behaviour arrives; its panel is the
// HUD's progress strip.
void RegisterFortressTemplates() {
    Resources::Register("BuildFortressPrefabs/BuildFortress", [](GameObject&) {});
    Resources::Register("BuildFortressPrefabs/FortressProgressUI", [](GameObject& root) {
        auto* rt = root.AddComponent<RectTransform>();
        rt->Place(AnchorPreset::Top, Vector2{0.0f, -300.0f}, Vector2{620.0f, 90.0f});
        root.AddComponent<FortressProgressUI>();
        UiFactory::CreateImage(root.GetTransform(), "Icon", SpriteId::Fortress,
                               UiPlace{AnchorPreset::Left, Vector2{50.0f, 0.0f}, Vector2{80.0f, 80.0f}});
        UiFactory::CreateSlider(root.GetTransform(), "Progress",
                                UiPlace{AnchorPreset::Right, Vector2{-270.0f, 0.0f}, Vector2{500.0f, 40.0f}},
                                Vector4{0.2f, 0.2f, 0.25f, 0.9f}, Vector4{0.3f, 0.75f, 1.0f, 1.0f});
    });
}
