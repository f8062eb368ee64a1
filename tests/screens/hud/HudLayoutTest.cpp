#include "../../content/layout/LayoutAudit.h"
#include "HudFixture.h"
#include "bossfight/fortress/FortressProgressUI.h"
#include "bossfight/robot/RobotUI.h"
#include "content/sounds/MatchAudio.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "screens/hud/MatchBackKey.h"
#include "world/cameras/CustomIndicator.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/opponents/OpponentIndicator.h"

#include <gtest/gtest.h>

namespace {
Rect ScreenRectOf(Component* c) {
    return c->GetGameObject()->GetComponent<RectTransform>()->GetScreenRect();
}
bool Inside(const Rect& r, float w, float h) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= w + 0.5f && r.y + r.height <= h + 0.5f;
}
// A Battle HUD with nine holes and a camera looking straight down: +Z is up the screen, +X right.
void BoardSeenFromAbove(BoardFixture& m) {
    UiSystem::Install(m.h.engine);
    m.BuildBoard({9, 8, 7, 6, 5, 4, 3, 2, 1});
    GameObject* camera = m.h.Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 50, 0});
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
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

// The HUD on phones upright and on their side: the top bar's pieces (Home, the clock and the robot's
// countdown, the fortress panel or the live board, the half-time countdown, the Sound button) stand
// apart; both clocks show their first figure before the first move; every dialog's words fit and
// stay clear of its buttons; the Sound button stays under the dialogs' dimming.
TEST(HudLayout, TheTopBarTheDialogsAndTheSoundButtonAtEverySize) {
    using namespace LayoutAudit;
    struct Case {
        int width, height;
    };
    for (GameMode mode : {GameMode::Single, GameMode::Battle})
        for (Case c : {Case{360, 640}, Case{720, 1280}, Case{1000, 560}, Case{1920, 1080}}) {
            Screen::width = c.width;
            Screen::height = c.height;
            MatchFixture m;
            UiSystem::Install(m.h.engine);
            m.Build(mode);
            BuildMatchAudio(m.canvas);
            m.h.Step(2);
            std::string where = std::string(mode == GameMode::Single ? "Single " : "Battle ") +
                                std::to_string(c.width) + "x" + std::to_string(c.height);
            HudStatus& status = m.canvas->status;
            // Before the first move.
            EXPECT_EQ(status.textTimeCount->text, mode == GameMode::Single ? "2:00" : "1:30") << where;
            if (mode == GameMode::Single) {
                EXPECT_EQ(status.robotTime->text, "90") << where;
                Rect caption = ScreenRect(status.robotClock->GetTransform()->Find("Caption")->GetGameObject());
                Rect figure = ScreenRect(status.robotTime->GetGameObject());
                float caption_right = caption.x + caption.width;
                EXPECT_GE(figure.x - caption_right, 0.004f * Screen::height)
                    << where << ": \"Robot in\" runs into its figure";
            }
            status.ShowHalfTimeCount(true, 3.0f);
            GameObject* sound = m.canvas->GetTransform()->Find("BtnSetting")->GetGameObject();
            std::vector<GameObject*> bar{m.canvas->sceneLoading.btnReturn->GetGameObject(), status.clock.Get(),
                                         status.halfTimeCount->GetGameObject(), sound};
            if (mode == GameMode::Single) {
                bar.push_back(status.robotClock.Get());
                bar.push_back(status.fortressUI->GetGameObject());
            } else {
                bar.push_back(m.canvas->leaderboard.leaderBoardParent.Get());
            }
            for (size_t i = 0; i < bar.size(); i++) {
                EXPECT_TRUE(Shown(bar[i])) << where << ": " << PathOf(bar[i]);
                EXPECT_TRUE(OnScreen(ScreenRect(bar[i]))) << where << ": " << PathOf(bar[i]);
                for (size_t j = i + 1; j < bar.size(); j++)
                    EXPECT_FALSE(Overlap(ScreenRect(bar[i]), ScreenRect(bar[j])))
                        << where << ": " << PathOf(bar[i]) << " over " << PathOf(bar[j]);
            }
            TextsFit(m.canvas->GetGameObject(), where);
            HudDialogs& dialogs = m.canvas->dialogs;
            for (GameObject* dialog :
                 {dialogs.dialogHalfTime.Get(), dialogs.dialogTimeOut.Get(), dialogs.panelNoInternet.Get(),
                  dialogs.panelLoadingAds.Get(), dialogs.dialogLose.Get(),
                  m.canvas->GetComponent<MatchBackKey>()->pauseDialog.Get(),
                  dialogs.winGameBattleController->dialogBattleWin.Get(),
                  dialogs.winGameSingleController->dialogSingleWin.Get()}) {
                dialog->SetActive(true);
                m.h.Step(1);
                DialogReads(dialog, where + " " + dialog->name);
                Transform* layer = dialog->GetTransform(); // the dialog's own layer on the canvas
                while (layer->GetParent() != m.canvas->GetTransform())
                    layer = layer->GetParent();
                EXPECT_LT(sound->GetTransform()->GetSiblingIndex(), layer->GetSiblingIndex())
                    << where << ": the Sound button over " << dialog->name << "'s dimming";
                dialog->SetActive(false);
            }
        }
    Screen::width = 720;
    Screen::height = 1280;
}

// Rivals far up the screen: their arrows line the top of the field, below Home, the clock and the
// robot's countdown, upright and on its side (and after the window turns).
TEST(HudLayout, RivalArrowsKeepBelowTheTopBar) {
    using namespace LayoutAudit;
    Screen::width = 720;
    Screen::height = 1280;
    BoardFixture m;
    BoardSeenFromAbove(m);
    m.gm->isMove = true;
    std::vector<CustomOffscreenIndicator*> arrows;
    for (size_t i = 1; i < m.holes.size(); i++) {
        auto* rival = static_cast<HoleOpponentController*>(m.holes[i]);
        rival->GetTransform()->SetPosition({-40.0f + 10.0f * static_cast<float>(i), 0.0f, 400.0f});
        arrows.push_back(OpponentIndicator::Create(*rival, m.canvas->GetTransform()));
        OpponentIndicator::Paint(*arrows.back(), Vector4{1.0f}, rival->playerName);
    }
    for (Vector2 size : {Vector2{720, 1280}, Vector2{1280, 720}, Vector2{360, 640}}) {
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
        m.h.Step(2);
        std::string where = std::to_string(Screen::width) + "x" + std::to_string(Screen::height);
        for (CustomOffscreenIndicator* arrow : arrows) {
            Rect r = ScreenRect(arrow->indicator->arrow->GetGameObject());
            EXPECT_TRUE(OnScreen(r)) << where;
            for (GameObject* bar : {m.canvas->sceneLoading.btnReturn->GetGameObject(), m.canvas->status.clock.Get()})
                EXPECT_FALSE(Overlap(r, ScreenRect(bar))) << where << ": an arrow " << Describe(r) << " over "
                                                          << PathOf(bar) << " " << Describe(ScreenRect(bar));
        }
    }
    Screen::width = 720;
    Screen::height = 1280;
}

// Rivals off the top right corner and the right side: their arrows and names keep off the live
// board and the Sound button as well as Home and the clock, upright and on its side.
TEST(HudLayout, RivalArrowsKeepOffTheBoardAndTheSoundButton) {
    using namespace LayoutAudit;
    Screen::width = 720;
    Screen::height = 1280;
    BoardFixture m;
    BoardSeenFromAbove(m);
    BuildMatchAudio(m.canvas);
    m.canvas->leaderboard.Open(true);
    m.gm->isMove = true;
    std::vector<CustomOffscreenIndicator*> arrows;
    for (size_t i = 1; i < m.holes.size(); i++) {
        // A fan from up the screen round to the right: the top edge's right end and the right edge.
        float a = Mathf::Deg2Rad * (80.0f - 10.0f * static_cast<float>(i));
        auto* rival = static_cast<HoleOpponentController*>(m.holes[i]);
        rival->GetTransform()->SetPosition({400.0f * std::cos(a), 0.0f, 400.0f * std::sin(a)});
        arrows.push_back(OpponentIndicator::Create(*rival, m.canvas->GetTransform()));
        OpponentIndicator::Paint(*arrows.back(), Vector4{1.0f}, rival->playerName);
    }
    GameObject* sound = m.canvas->GetTransform()->Find("BtnSetting")->GetGameObject();
    for (Vector2 size : {Vector2{720, 1280}, Vector2{360, 640}, Vector2{1280, 720}, Vector2{1920, 1080}}) {
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
        m.h.Step(2);
        std::string where = std::to_string(Screen::width) + "x" + std::to_string(Screen::height);
        for (CustomOffscreenIndicator* arrow : arrows)
            for (GameObject* piece :
                 {arrow->indicator->arrow->GetGameObject(), arrow->indicator->text->GetGameObject()}) {
                Rect r = ScreenRect(piece);
                // Only the arrow is held to the screen (a name's box is wider than most names), and a
                // turned arrow's box reaches beyond its tips.
                if (piece == arrow->indicator->arrow->GetGameObject()) {
                    EXPECT_TRUE(OnScreen(r, 0.15f * r.width)) << where << ": " << Describe(r);
                }
                for (GameObject* bar : {m.canvas->sceneLoading.btnReturn->GetGameObject(), m.canvas->status.clock.Get(),
                                        m.canvas->leaderboard.leaderBoardParent.Get(), sound})
                    EXPECT_FALSE(Overlap(r, ScreenRect(bar)))
                        << where << ": " << PathOf(piece) << " " << Describe(r) << " over " << PathOf(bar) << " "
                        << Describe(ScreenRect(bar));
            }
    }
    Screen::width = 720;
    Screen::height = 1280;
}

// Single's banners and the fortress panel, upright and on its side: each banner, shown alone as the
// queue shows them, keeps off the top bar's pieces and the Sound button; the fortress's "Fortress
// level N" stands clear of its bar and of the fortress icon, and fits its box.
TEST(HudLayout, BannersAndTheFortressPanelKeepOffTheTopBarAndEachOther) {
    using namespace LayoutAudit;
    struct Case {
        int width, height;
    };
    for (Case c : {Case{360, 640}, Case{720, 1280}, Case{1080, 1920}, Case{1280, 720}, Case{1920, 1080}}) {
        Screen::width = c.width;
        Screen::height = c.height;
        MatchFixture m;
        UiSystem::Install(m.h.engine);
        m.Build(GameMode::Single);
        BuildMatchAudio(m.canvas);
        m.h.Step(2);
        std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        HudStatus& status = m.canvas->status;
        status.ShowFortressUI(true);
        status.robotClock->SetActive(true);
        m.h.Step(1);
        FortressProgressUI* fortress = status.fortressUI.Get();
        Rect label = ScreenRect(fortress->levelText->GetGameObject());
        GameObject* icon = fortress->GetTransform()->Find("Icon")->GetGameObject();
        EXPECT_FALSE(Overlap(label, ScreenRect(fortress->progressBar->GetGameObject()), 0.0f))
            << where << ": the level label " << Describe(label) << " on its bar "
            << Describe(ScreenRect(fortress->progressBar->GetGameObject()));
        EXPECT_FALSE(Overlap(label, ScreenRect(icon), 0.0f))
            << where << ": the fortress icon " << Describe(ScreenRect(icon)) << " over " << Describe(label);
        EXPECT_FALSE(Spills(fortress->levelText.Get())) << where;
        fortress->SetLevel(12, false);
        EXPECT_FALSE(Spills(fortress->levelText.Get())) << where << " at level 12";

        GameObject* sound = m.canvas->GetTransform()->Find("BtnSetting")->GetGameObject();
        status.ShowHalfTimeCount(true, 3.0f);
        std::vector<GameObject*> bar{m.canvas->sceneLoading.btnReturn->GetGameObject(),
                                     status.clock.Get(),
                                     status.robotClock.Get(),
                                     fortress->GetGameObject(),
                                     sound,
                                     status.halfTimeCount->GetGameObject()};
        // The robot's health comes in under the fortress panel while the robot attacks the fortress.
        status.robotUI->GetGameObject()->SetActive(true);
        m.h.Step(1);
        EXPECT_FALSE(Overlap(ScreenRect(fortress->GetGameObject()), ScreenRect(status.robotUI->GetGameObject()), 0.0f))
            << where << ": the robot's health " << Describe(ScreenRect(status.robotUI->GetGameObject()))
            << " over the fortress panel " << Describe(ScreenRect(fortress->GetGameObject()));
        status.robotUI->GetGameObject()->SetActive(false);
        // The fight: the robot's health at the top, the weapon buttons at the bottom.
        std::vector<GameObject*> fight{m.canvas->sceneLoading.btnReturn->GetGameObject(), status.clock.Get(), sound,
                                       status.robotUI->GetGameObject(), m.canvas->weapons.buttonsFightRobot.Get()};
        HudTutorials& tutorials = m.canvas->tutorials;
        struct Banner {
            GameObject* banner;
            const std::vector<GameObject*>& around;
        };
        for (Banner b :
             {Banner{tutorials.tutorBuildFortress.Get(), bar}, Banner{tutorials.animRobotComming10s.Get(), bar},
              Banner{tutorials.animRobotComming.Get(), bar}, Banner{tutorials.tutorBossArrived.Get(), bar},
              Banner{tutorials.tutorFightBoss.Get(), fight}}) {
            for (GameObject* piece : b.around)
                piece->SetActive(true);
            b.banner->SetActive(true);
            m.h.Step(1);
            Rect r = ScreenRect(b.banner);
            EXPECT_TRUE(OnScreen(r)) << where << ": " << b.banner->name;
            TextsFit(b.banner, where);
            for (GameObject* piece : b.around)
                EXPECT_FALSE(Overlap(r, ScreenRect(piece), 0.0f))
                    << where << ": \"" << b.banner->GetComponentInChildren<Text>()->text << "\" " << Describe(r)
                    << " touches " << PathOf(piece) << " " << Describe(ScreenRect(piece));
            b.banner->SetActive(false);
        }
    }
    Screen::width = 720;
    Screen::height = 1280;
}
