#include "HudFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace {
Rect ScreenRectOf(Component* c) {
    return c->GetGameObject()->GetComponent<RectTransform>()->GetScreenRect();
}
bool Inside(const Rect& r, float w, float h) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w + 0.5f && r.y + r.height <= h + 0.5f;
}
} // namespace

// A phone held upright and on its side: the dialogs sit in the middle, every button is on screen
// and at least as tall as a fingertip (about 7 mm, 44 pixels at 160 dpi).
TEST(HudLayout, DialogsCentredAndButtonsReachableInPortraitAndLandscape) {
    struct Case {
        int width, height;
    };
    for (Case c : {Case{720, 1280}, Case{1280, 720}, Case{1080, 2400}}) {
        Screen::width = c.width;
        Screen::height = c.height;
        MatchFixture m;
        UiSystem::Install(m.h.engine);
        m.Build(GameMode::Battle);
        m.h.Step(2);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        for (GameObject* dialog : {m.canvas->dialogs.dialogHalfTime.Get(), m.canvas->dialogs.dialogTimeOut.Get(),
                                   m.canvas->dialogs.winGameBattleController->dialogBattleWin.Get(),
                                   m.canvas->dialogs.winGameSingleController->dialogSingleWin.Get()}) {
            Rect card =
                dialog->GetTransform()->Find("Card")->GetGameObject()->GetComponent<RectTransform>()->GetScreenRect();
            EXPECT_NEAR(card.Center().x, w / 2, 1.0f) << dialog->name << " " << c.width << "x" << c.height;
            EXPECT_NEAR(card.Center().y, h / 2, 1.0f) << dialog->name;
            EXPECT_TRUE(Inside(card, w, h)) << dialog->name;
        }
        std::vector<Button*> buttons{m.canvas->rewards.btnBigger.Get(), m.canvas->dialogs.btnHalfTimeCancel.Get(),
                                     m.canvas->rewards.btnAddTime.Get(), m.canvas->dialogs.btnTimeOutCancel.Get(),
                                     m.canvas->sceneLoading.btnReturn.Get()};
        for (WinGameController* result :
             {static_cast<WinGameController*>(m.canvas->dialogs.winGameBattleController.Get()),
              static_cast<WinGameController*>(m.canvas->dialogs.winGameSingleController.Get())}) {
            buttons.push_back(result->btnNoThanks.Get());
            buttons.push_back(result->btnBonusReward.Get());
        }
        for (auto& b : m.canvas->weapons.buttonsFight)
            buttons.push_back(b.Get());
        for (Button* b : buttons) {
            Rect r = ScreenRectOf(b);
            EXPECT_GE(r.height, 44.0f) << b->GetGameObject()->name << " " << c.width << "x" << c.height;
            EXPECT_TRUE(Inside(r, w, h)) << b->GetGameObject()->name << " " << c.width << "x" << c.height;
        }
        Rect clock = ScreenRectOf(m.canvas->status.textTimeCount.Get());
        EXPECT_TRUE(Inside(clock, w, h));
        EXPECT_GE(clock.height, 30.0f) << "the clock reads at a glance";
    }
    Screen::width = 720;
    Screen::height = 1280;
}
