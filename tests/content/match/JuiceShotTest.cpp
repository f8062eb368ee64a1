// Offscreen screenshots of a Battle's feedback with the real renderer: the rivals' names over their
// holes, the rising texts in the hole's colour, the callouts when the player eats a rival or is
// eaten, and the burst when the hole reaches a new size. The pictures land in the build folder
// (juice_*.png).
#include "MatchShotFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/MatchGoals.h"
#include "world/opponents/HoleNameTag.h"
#include "world/opponents/HoleOpponentController.h"
#include "world/opponents/OpponentIndicator.h"
#include "world/player/LevelUpBurst.h"
#include "world/player/SwallowEffects.h"
#include "world/pools/PoolingTexts.h"

#include <vector>

namespace {

class JuiceShot : public MatchShotFixture {
protected:
    bool Open() {
        if (!Play(GameMode::Battle, 2.0f, false))
            return false;
        h->engine.AddSystem<ParticleSimulation>();
        StartAt({6.0f, 0.0f, -6.0f});
        player = GameManager::GetPlayer();
        for (auto& ref : GameManager::instance->holes)
            if (auto* rival = dynamic_cast<HoleOpponentController*>(ref.Get()))
                rivals.push_back(rival);
        return player && rivals.size() >= 3;
    }
    // Every rival but the first `near` far off in a corner of town, the first ones beside the player.
    void Gather(int near) {
        Vector3 p = player->GetTransform()->GetPosition();
        for (size_t i = 0; i < rivals.size(); i++) {
            bool close = static_cast<int>(i) < near;
            rivals[i]->GetTransform()->SetPosition(
                close ? p + Vector3{-7.0f + 14.0f * static_cast<float>(i), 0.0f, 9.0f} : Vector3{-90.0f, 0.0f, 80.0f});
        }
    }
    // Grows a hole by its own rule: a score past its levels.
    void Grow(HoleController& hole, int levels) {
        hole.SetScore(hole.sizes[static_cast<size_t>(std::min<int>(levels, static_cast<int>(hole.sizes.size())) - 1)]);
        hole.CheckSize();
        h->RunFor(0.8f);
    }
    MatchGoals* Goals() const { return CanvasManager::instance->GetComponent<MatchGoals>(); }
    Texture2D Shot(const char* file) {
        Texture2D image = Capture();
        EXPECT_TRUE(WritePng(image, file));
        return image;
    }

    PlayerController* player = nullptr;
    std::vector<HoleOpponentController*> rivals;
};

} // namespace

// Two rivals beside the player carry their names over their holes in their own colours; the ones
// far away show none. A swallow's rising text takes the player's hole colour.
TEST_F(JuiceShot, RivalsCarryTheirNamesAndTheRisingTextTakesTheHolesColour) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    Gather(2);
    h->RunFor(1.0f);
    Camera* camera = Camera::Main();
    for (size_t i = 0; i < rivals.size(); i++) {
        HoleNameTag* tag = rivals[i]->GetNameTag();
        ASSERT_NE(tag, nullptr);
        if (i >= 2) {
            EXPECT_FALSE(tag->IsShown()) << rivals[i]->GetPlayerName() << " is off screen";
            continue;
        }
        ASSERT_TRUE(tag->IsShown()) << rivals[i]->GetPlayerName();
        // Drawn under the HUD's panels: a name passing below the leaderboard goes behind it.
        EXPECT_LT(tag->GetTransform()->GetSiblingIndex(),
                  CanvasManager::instance->leaderboard.leaderBoardParent->GetTransform()->GetSiblingIndex());
        EXPECT_EQ(tag->text->text, rivals[i]->GetPlayerName());
        EXPECT_EQ(tag->text->color, Colors::LiftedTo(rivals[i]->holeColor, OpponentIndicator::NAME_MIN_LUMINANCE));
        Vector3 hole = camera->WorldToScreenPoint(rivals[i]->GetTransform()->GetPosition());
        Vector3 name = tag->ScreenPosition();
        EXPECT_GT(name.y, hole.y) << "over the hole";
        EXPECT_NEAR(name.x, hole.x, 0.1f * Screen::width) << "above it, not beside it";
    }
    player->EatObstacles(4);
    h->RunFor(0.1f);
    Text* rising = nullptr;
    for (Transform* child : CanvasManager::instance->status.poolingPoint->GetTransform()->Children())
        if (child->GetGameObject()->IsActiveSelf())
            rising = child->GetGameObject()->GetComponentInChildren<Text>();
    ASSERT_NE(rising, nullptr);
    EXPECT_EQ(rising->text, "+ 4");
    Vector4 expected = Colors::LiftedTo(player->holeColor, PlayerController::TEXT_MIN_LUMINANCE);
    EXPECT_NEAR(rising->color.x, expected.x, 1e-4f);
    EXPECT_NEAR(rising->color.y, expected.y, 1e-4f);
    EXPECT_NEAR(rising->color.z, expected.z, 1e-4f);
    EXPECT_GT(rising->outlineColor.w, 0.5f) << "a dark edge";
    Shot("juice_names.png");
}

// The player's hole grown over a small rival eats it: "You ate <name>!" pops up; then a grown rival
// eats the player's hole and "<name> ate you" stands over the result card.
TEST_F(JuiceShot, EatingARivalAndBeingEatenAreCalledOut) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    Gather(1);
    Grow(*player, 3);
    HoleOpponentController* prey = rivals[0];
    prey->GetTransform()->SetPosition(player->GetTransform()->GetPosition() + Vector3{0.3f, 0.0f, 0.0f});
    ASSERT_TRUE(h->RunUntil([&] { return prey->isDead; }, 5.0f));
    EXPECT_EQ(Goals()->CalloutText(), MatchGoals::AteText(prey->GetPlayerName()));
    EXPECT_TRUE(Goals()->IsCalloutShown());
    h->RunFor(0.3f);
    Shot("juice_ate.png");
    ASSERT_TRUE(h->RunUntil([&] { return !Goals()->IsCalloutShown(); }, 5.0f)) << "a callout passes";

    HoleOpponentController* hunter = rivals[1];
    Grow(*hunter, 6);
    hunter->GetTransform()->SetPosition(player->GetTransform()->GetPosition() + Vector3{0.2f, 0.0f, 0.0f});
    ASSERT_TRUE(h->RunUntil([&] { return GameManager::instance->IsOver(); }, 5.0f));
    EXPECT_EQ(Goals()->CalloutText(), MatchGoals::EatenText(hunter->GetPlayerName()));
    ASSERT_TRUE(Goals()->IsCalloutShown());
    h->RunFor(0.4f);
    Texture2D eaten = Shot("juice_eaten.png");
    // Drawn over the result dialog, which the HUD raised when it opened, on the card's title line:
    // clear of the standings below it.
    Transform* callout = Goals()->calloutPlate->GetTransform();
    Transform* canvas = callout->GetParent();
    EXPECT_EQ(callout->GetSiblingIndex(), canvas->GetChildCount() - 1);
    Rect plate = Goals()->calloutPlate->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_GT(plate.y, 0.75f * Screen::height) << "in the top quarter";
    (void)eaten;
}

// A new size level: the gold burst plays round the hole, sized for the hole it has become, and the
// swallow effect grows with the hole too.
TEST_F(JuiceShot, ALevelUpBurstsRoundTheHole) {
    if (!Open())
        GTEST_SKIP() << "no GL context";
    Gather(0);
    h->RunFor(0.5f);
    auto* burst = player->GetComponent<LevelUpBurst>();
    ASSERT_NE(burst, nullptr);
    int plays = burst->Plays();
    int level = player->curSize;
    player->EatObstacles(player->sizes[static_cast<size_t>(level)]);
    ASSERT_GT(player->curSize, level);
    EXPECT_EQ(burst->Plays(), plays + 1);
    float grown = player->GetSize();
    h->RunFor(0.18f);
    // The same frame with the burst and without it.
    float scale = Time::timeScale;
    Time::timeScale = 0.0f;
    Texture2D with = Shot("juice_level_up.png");
    std::vector<GameObject*> emitters;
    for (ParticleSystem* p : FindObjectsOfType<ParticleSystem>())
        if (const std::string& n = p->GetGameObject()->name;
            (n == "Ring" || n == "Fountain") && !p->Particles().empty())
            emitters.push_back(p->GetGameObject());
    ASSERT_FALSE(emitters.empty()) << "the burst's particles are alive";
    for (GameObject* go : emitters)
        go->SetActive(false);
    Texture2D without = Capture();
    for (GameObject* go : emitters)
        go->SetActive(true);
    Time::timeScale = scale;
    EXPECT_GT(Difference(with, without, 0.25f, 0.3f, 0.75f, 0.8f), 4.0f) << "a bright ring round the hole";
    EXPECT_LT(Difference(with, without, 0.0f, 0.92f, 0.15f, 1.0f), 1.0f) << "and nothing far from it";
    EXPECT_GT(burst->LastScale(), 1.0f) << "sized for the grown hole";
    h->RunFor(1.0f);
    player->EatObstacles(1);
    auto* swallow = player->GetComponent<SwallowEffects>();
    ASSERT_NE(swallow, nullptr);
    EXPECT_GE(swallow->LastScale(), grown * 0.99f);
}
