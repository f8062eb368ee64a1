/*
 * Follows an opponent's off-screen arrow through its life. With a HUD in the scene, a step gives
 * each opponent an arrow under the canvas, painted in its colour and labelled with its name. The
 * arrow is then hidden, shown and destroyed along with the hole. An arrow assigned beforehand is
 * used and painted, and without a HUD an opponent gets none.
 */
#include "OpponentField.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/hud/CanvasManager.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/cameras/CustomTarget.h"
#include "world/opponents/OpponentIndicator.h"

#include <gtest/gtest.h>

namespace {

// The HUD's canvas with its manager switched off: only its place in the scene matters here.
Transform* Hud(Harness& h) {
    // Returns the canvas and not the HUD object below it, because the canvas is where the arrows
    // are expected.
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* hud = h.Create("HUD", canvas->GetTransform());
    hud->AddComponent<CanvasManager>()->SetEnabled(false);
    return canvas->GetTransform();
}

} // namespace

TEST(OpponentIndicator, EachOpponentGetsAnArrowInItsColourWithItsName) {
    OpponentField f;
    Transform* canvas = Hud(f.h);
    const Vector4 colours[] = {{1, 0, 0, 1}, {0, 0.5f, 1, 1}};
    std::vector<HoleOpponentController*> holes;
    for (int i = 0; i < 2; ++i) {
        holes.push_back(f.Opponent(HoleIntelligence::Idiot, {i * 10.0f, 0, 0}, 1.0f, i + 1));
        // Set before the first step, so that the arrow is painted with this colour and not the
        // default.
        holes.back()->holeColor = colours[i];
    }
    f.h.Step();
    for (int i = 0; i < 2; ++i) {
        CustomOffscreenIndicator* pointer = holes[i]->GetIndicatorTarget();
        ASSERT_TRUE(pointer) << "hole " << i;
        EXPECT_EQ(pointer->GetTransform()->GetParent(), canvas);
        EXPECT_EQ(pointer->target.Get(), holes[i]->GetComponent<CustomTarget>()) << "it points at its own hole";
        // Guards the dereferences that follow.
        ASSERT_TRUE(pointer->indicator);
        EXPECT_EQ(pointer->indicator->arrow->color, colours[i]);
        EXPECT_EQ(pointer->indicator->text->text, holes[i]->GetPlayerName());
        EXPECT_EQ(pointer->indicator->text->color, colours[i]);
    }
}

TEST(OpponentIndicator, TheArrowGoesWithItsHole) {
    OpponentField f;
    Hud(f.h);
    HoleOpponentController* hole = f.Opponent(HoleIntelligence::Idiot, {0, 0, 0}, 1.0f, 6);
    f.h.Step();
    // A Ref and not a raw pointer, so it can still be tested after the arrow is destroyed.
    Ref<CustomOffscreenIndicator> pointer = hole->GetIndicatorTarget();
    ASSERT_TRUE(pointer);
    // No step follows the switch: the arrow has to react within the SetActive call itself.
    hole->GetGameObject()->SetActive(false); // eaten: it vanishes
    EXPECT_FALSE(pointer->GetGameObject()->IsActiveSelf());
    hole->GetGameObject()->SetActive(true);
    EXPECT_TRUE(pointer->GetGameObject()->IsActiveSelf());
    Object::Destroy(hole->GetGameObject());
    f.h.Step();
    EXPECT_FALSE(pointer) << "destroyed with its hole";
}

TEST(OpponentIndicator, AnAuthoredArrowIsPaintedAndWithoutAHudNoneIsMade) {
    OpponentField f;
    // This canvas carries no CanvasManager, so the scene counts as having no HUD.
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    HoleOpponentController* authored = f.Opponent(HoleIntelligence::Smart, {0, 0, 0}, 1.0f, 2);
    authored->holeColor = {0, 1, 0, 1};
    // Assigned before the hole's first step; the hole keeps this arrow although no HUD is found.
    authored->indicatorTarget = OpponentIndicator::Create(*authored, canvas->GetTransform());
    HoleOpponentController* bare = f.Opponent(HoleIntelligence::Smart, {9, 0, 0}, 1.0f, 3);
    f.h.Step();
    EXPECT_EQ(authored->GetIndicatorTarget()->indicator->arrow->color, (Vector4{0, 1, 0, 1}));
    EXPECT_FALSE(bare->GetIndicatorTarget()) << "no HUD in the scene: no arrow, and no complaint";
    // Comparing the whole list shows that the second opponent logged nothing.
    EXPECT_EQ(f.h.log.Errors(), std::vector<std::string>{"CustomOffscreenIndicator: camera null!!!"})
        << "only the arrow, which has no camera in this scene, complains";
}
