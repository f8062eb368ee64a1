/*
 * Builds the whole match screen and returns the CanvasManager that runs it. BuildMatchHud creates
 * the canvas, then goes block by block, laying out widgets and storing them in the manager's
 * groups of fields, which is how the manager finds them. Later siblings are drawn over earlier
 * ones, so the order of the blocks is part of the layout: the joystick lowest, then the match
 * readouts, the dialogs, the pause dialog, the callouts and the loading cover. The order matters
 * for the wiring too, since BuildBackKey reads dialogs and the Home button back from the manager.
 */
#include "content/hud/MatchHud.h"

#include "bossfight/fortress/FortressProgressUI.h"
#include "bossfight/robot/RobotUI.h"
#include "bossfight/weapons/WeaponType.h"
#include "content/home/HomeStyle.h"
#include "content/hud/GoalsLayout.h"
#include "content/hud/ResultDialogs.h"
#include "content/hud/RobotHealthPanel.h"
#include "content/hud/WeaponIcons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/hud/CanvasManager.h"
#include "screens/hud/HalfTimeCount.h"
#include "screens/hud/MatchBackKey.h"
#include "world/pools/PoolingTexts.h"
#include "world/resources/HoleGameResources.h"

#include <fmt/format.h>

namespace {

using HomeStyle::At;
using HomeStyle::BACKING;
using HomeStyle::Fill;
using HomeStyle::GOLD;
using HomeStyle::GREEN;
using HomeStyle::GREY;
using HomeStyle::HUD_CARD;
using HomeStyle::HUD_DIM;
using HomeStyle::ORANGE;

// A dark edge round a text over the town, so it reads on light ground and dark alike.
Text* Readable(Text* text) {
    // Changes the text in place and returns the same pointer, so the call can wrap a CreateText
    // and its result can go straight into a field.
    text->outlineColor = Vector4{0.0f, 0.0f, 0.0f, 0.9f};
    text->outlineWidth = 3.0f;
    return text;
}

Transform* T(Component* c) {
    return c->GetTransform();
}

// A dimmed full-screen layer with a centred card; returns the card.
Image* Dialog(Transform* canvas, const char* name, const char* title, GameObject*& root) {
    // The object to show or hide is this dim layer, passed out through `root`; the returned card
    // is the parent for the content. Hiding the layer hides the card with it, and the dialog
    // starts closed.
    Image* dim = UiFactory::CreatePanel(canvas, name, Fill(), HUD_DIM);
    dim->blocksTouches = true; // nothing under an open dialog reacts, the joystick included
    root = dim->GetGameObject();
    Image* card = UiFactory::CreatePanel(T(dim), "Card", At(AnchorPreset::Center, {0, 0}, {860, 760}), HUD_CARD);
    UiFactory::CreateText(T(card), "Title", title, 72, At(AnchorPreset::Top, {0, -90}, {800, 120}), GOLD,
                          TextAnchor::MiddleCenter, true);
    root->SetActive(false);
    return card;
}

// A row template of the live board: the text and the highlight behind the player's own row.
void LiveRow(HudLeaderboard& board, int i) {
    // Rows go down in steps of 62 and are 58 high, so 4 stays free between them: row 0 sits at
    // -30, row 1 at -92, row 2 at -154. The parent comes from board.leaderBoard, which has to be
    // set before the first call.
    RectTransform* row = UiFactory::CreateRect(board.leaderBoard.Get(), fmt::format("Row{}", i),
                                               At(AnchorPreset::Top, {0, -30.0f - 62.0f * i}, {400, 58}));
    // The player's own row: a light band that the darkest hole colour still stands out on.
    Image* frame = UiFactory::CreatePanel(T(row), "Frame", Fill(), Vector4{1.0f, 0.93f, 0.75f, 0.3f});
    frame->GetGameObject()->SetActive(false);
    board.rankFrames.push_back(frame->GetGameObject());
    // Frame and text are each pushed once per call, so an index names the same row in both lists,
    // and the calls must come in row order. The text is 24 narrower than the row, a margin of 12
    // on each side.
    board.holeRanks.push_back(
        Readable(UiFactory::CreateText(T(row), "PlayerPoint", "", 38, At(AnchorPreset::Stretch, {0, 0}, {-24, 0}),
                                       Vector4{1.0f}, TextAnchor::MiddleLeft, true)));
}

// The pool type is a template parameter because each kind of floating text has its own component
// class, while the set-up is the same. `at` is an offset from the centre of the canvas.
template <class Pool> Pool* TextPool(Transform* canvas, const char* name, const char* templatePath, Vector2 at) {
    RectTransform* holder = UiFactory::CreateRect(canvas, name, At(AnchorPreset::Center, at, {10, 10}));
    auto* pool = holder->GetGameObject()->AddComponent<Pool>();
    pool->objectToPool = Resources::Load(templatePath);
    pool->amountToPool = 12;
    return pool;
}

// The pause dialog and what Esc closes in a match, in drawing order (topmost last); the Home button asks through the
// pause dialog.
void BuildBackKey(CanvasManager* hud, Transform* canvas) {
    // Runs after the dialogs and the Home button are stored in the manager: their pointers are
    // copied into the layer list here, so one set later would not be seen. The pause dialog is
    // made here as well and so lies over the dialogs built before it.
    GameObject* root = nullptr;
    Image* card = Dialog(canvas, "DialogPause", "Paused", root);
    // The pause card has two buttons and no line of text, so it is 640 high instead of the common
    // 760.
    card->GetRectTransform()->SetSizeDelta({860, 640});
    auto* back = canvas->GetGameObject()->AddComponent<MatchBackKey>();
    back->pauseDialog = root;
    back->btnResume =
        UiFactory::CreateButton(T(card), "BtnResume", "Resume", At(AnchorPreset::Bottom, {0, 250}, {560, 150}), GREEN);
    back->btnHome =
        UiFactory::CreateButton(T(card), "BtnHome", "Home", At(AnchorPreset::Bottom, {0, 80}, {420, 120}), GREY);
    // The callbacks outlive this function, so they capture these handles by value and test them on
    // each call; with an empty handle the press does nothing.
    Ref<CanvasManager> self(hud);
    Ref<MatchBackKey> key(back);
    // Each entry pairs a layer's root with the action that closes it. The actions call the owners'
    // methods instead of hiding the root directly, so whatever else closing involves stays in one
    // place. A new dialog that Esc should close needs an entry at the place that matches its
    // drawing order.
    back->layers = {{hud->dialogs.dialogHalfTime,
                     [self] {
                         if (self)
                             self->HalfTimeCancel();
                     }},
                    {hud->dialogs.dialogTimeOut,
                     [self] {
                         if (self)
                             self->TimeOutCancel();
                     }},
                    {hud->dialogs.panelNoInternet,
                     [self] {
                         if (self)
                             self->OpenNoInternet(false);
                     }},
                    {root, [key] {
                         if (key)
                             key->OpenPause(false);
                     }}};
    // Home does not leave at once: it opens the pause dialog, which has a Home button of its own
    // as the second step. Without a return button no listener is added.
    if (Button* home = hud->sceneLoading.btnReturn.Get())
        home->onClick.AddListener([key] {
            if (key)
                key->OpenPause(true);
        });
}

} // namespace

CanvasManager* BuildMatchHud() {
    GameObject* canvasObject = UiFactory::CreateFittedCanvas("Canvas", Vector2{1080.0f, 1920.0f}, 10);
    Transform* c = canvasObject->GetTransform();
    auto* hud = canvasObject->AddComponent<CanvasManager>();

    // The joystick's zone is the whole screen, beneath every other element.
    hud->status.joystick = UiFactory::CreateJoystick(c, "Joystick", 170.0f);
    hud->status.joystick->GetGameObject()->SetActive(false);

    // The points carried over the player's hole (Single).
    // It follows the hole; the floating texts rise from above it, clear of the points.
    hud->status.currentPointText =
        Readable(UiFactory::CreateText(c, "CurrentPoint", "0", 60, At(AnchorPreset::Center, {0, 120}, {240, 80}),
                                       Vector4{1, 0, 0, 1}, TextAnchor::MiddleCenter, true));
    hud->status.currentPointText->GetGameObject()->SetActive(false);
    // The three pools share one text template and differ in class and starting point: points start
    // right of the centre, kills left of it and size-ups 100 higher in the middle, so texts shown
    // together start apart.
    hud->status.poolingPoint = TextPool<PoolingPoint>(c, "PoolingPoint", "UI/FloatingText", {150, 230});
    hud->status.poolingKill = TextPool<PoolingKill>(c, "PoolingKill", "UI/FloatingText", {-150, 230});
    hud->status.poolingSizeUp = TextPool<PoolingSizeUp>(c, "PoolingSizeUp", "UI/FloatingText", {0, 330});

    // Top bar: clock, robot countdown, frames per second, home button.
    Image* clock = UiFactory::CreatePanel(c, "Clock", At(AnchorPreset::Top, {0, -90}, {300, 110}), HUD_DIM);
    hud->status.clock = clock->GetGameObject();
    hud->status.textTimeCount =
        UiFactory::CreateText(T(clock), "TextTime", "0:00", 72, Fill(), Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    // The countdown to the robot says what it counts (Single only).
    Image* robotClock = UiFactory::CreatePanel(c, "RobotClock", At(AnchorPreset::Top, {0, -210}, {360, 64}), BACKING);
    hud->status.robotClock = robotClock->GetGameObject();
    // The caption and the number are separate texts, so the caption keeps still while the number
    // changes. The right-aligned caption ends at -55 + 100 = 45 and the left-aligned number starts
    // at 120 - 55 = 65, which leaves a gap of 20.
    UiFactory::CreateText(T(robotClock), "Caption", "Robot in", 36, At(AnchorPreset::Center, {-55, 0}, {200, 60}),
                          Vector4{1.0f}, TextAnchor::MiddleRight, true);
    hud->status.robotTime =
        UiFactory::CreateText(T(robotClock), "RobotTime", "", 44, At(AnchorPreset::Center, {120, 0}, {110, 60}), ORANGE,
                              TextAnchor::MiddleLeft, true);
    hud->status.robotClock->SetActive(false);
    // A development aid: F3 shows it.
    hud->development.textFps =
        Readable(UiFactory::CreateText(c, "TextFps", "FPS: 0", 30, At(AnchorPreset::TopLeft, {140, -200}, {220, 50}),
                                       Vector4{1, 1, 1, 0.9f}, TextAnchor::MiddleLeft));
    hud->development.textFps->GetGameObject()->SetActive(false);
    hud->sceneLoading.btnReturn =
        UiFactory::CreateButton(c, "BtnReturn", "Home", At(AnchorPreset::TopLeft, {30, -35}, {220, 130}), GREY);
    // Replay takes the same corner and size as Home, so just one of the two should show at a time;
    // Home is the one built visible.
    hud->sceneLoading.btnReplay =
        UiFactory::CreateButton(c, "BtnReplay", "Replay", At(AnchorPreset::TopLeft, {30, -35}, {220, 130}), GREY);
    hud->sceneLoading.btnReplay->GetGameObject()->SetActive(false);

    // Sits at -600, clear of the live leaderboard, which starts at -215 and is 360 high, so it
    // ends at -575. The counter component lives on the text's own object, so the two are shown and
    // hidden together.
    auto* halfTime =
        Readable(UiFactory::CreateText(c, "HalfTimeCount", "", 52, At(AnchorPreset::Top, {0, -600}, {600, 130}), GOLD,
                                       TextAnchor::MiddleCenter, true));
    hud->status.halfTimeCount = halfTime->GetGameObject()->AddComponent<HalfTimeCount>();
    hud->status.halfTimeCount->textTime = halfTime;
    halfTime->GetGameObject()->SetActive(false);

    // Live leaderboard (Battle).
    Image* board =
        UiFactory::CreatePanel(c, "LeaderBoard", At(AnchorPreset::TopRight, {-20, -215}, {430, 360}), BACKING);
    hud->leaderboard.leaderBoardParent = board->GetGameObject();
    // Set before the loop, because LiveRow hangs its rows under it.
    hud->leaderboard.leaderBoard = UiFactory::CreateRect(T(board), "Rows", Fill())->GetTransform();
    for (int i = 0; i < LIVE_LEADERBOARD_ROWS; i++)
        LiveRow(hud->leaderboard, i);
    board->GetGameObject()->SetActive(false);

    // Fortress progress (Single).
    // The layout holds its own copy of the panel; the loader may not have woken yet.
    if (const Prefab* fortressUi = Resources::Load(HoleGameResources::FORTRESS_UI_PATH)) {
        // Reached only when the template was found; otherwise the panel is left out and
        // status.fortressUI is not set here, so its users have to allow for that.
        GameObject* panel = Instantiate(fortressUi, c);
        hud->status.fortressUI = panel->GetComponent<FortressProgressUI>();
        panel->SetActive(false);
    }

    hud->status.robotUI = BuildRobotHealthPanel(c);

    // Tutorials and banners.
    Image* tutorMove =
        UiFactory::CreateImage(c, "TutorMove", SpriteId::Hand, At(AnchorPreset::Bottom, {0, 520}, {220, 220}));
    // The plate is a child of the hand, so one SetActive shows or hides both, and moving the hand
    // takes the words along.
    Image* dragBacking =
        UiFactory::CreatePanel(T(tutorMove), "Backing", At(AnchorPreset::Bottom, {0, -70}, {520, 100}), BACKING);
    Readable(UiFactory::CreateText(T(dragBacking), "Text", "Drag to move", 56, Fill(), Vector4{1.0f},
                                   TextAnchor::MiddleCenter, true));
    hud->tutorials.tutorMove = tutorMove->GetGameObject();
    hud->tutorials.tutorMove->SetActive(false);
    // Makes a hidden banner and returns its object, ready for a tutorials field. The fortress
    // reminder is built by hand instead, as its text is 40 high and not 56.
    auto banner = [&](const char* name, const char* text, UiPlace place, Vector4 color) {
        Image* panel = UiFactory::CreatePanel(c, name, place, color);
        Readable(
            UiFactory::CreateText(T(panel), "Text", text, 56, Fill(), Vector4{1.0f}, TextAnchor::MiddleCenter, true));
        panel->GetGameObject()->SetActive(false);
        return panel->GetGameObject();
    };
    // The fortress reminder stays up for long: it sits under the clock, out of the middle of the view.
    Image* fortressHint = UiFactory::CreatePanel(c, "TutorBuildFortress", At(AnchorPreset::Top, {0, -440}, {960, 92}),
                                                 Vector4{0.1f, 0.4f, 0.8f, 0.85f});
    Readable(UiFactory::CreateText(T(fortressHint), "Text", "Bring your points to the fortress!", 40, Fill(),
                                   Vector4{1.0f}, TextAnchor::MiddleCenter, true));
    fortressHint->GetGameObject()->SetActive(false);
    hud->tutorials.tutorBuildFortress = fortressHint->GetGameObject();
    hud->tutorials.tutorArrow =
        UiFactory::CreateImage(c, "TutorArrow", SpriteId::ArrowUp, At(AnchorPreset::Center, {0, 300}, {150, 150}), GOLD)
            ->GetGameObject();
    hud->tutorials.tutorArrow->SetActive(false);
    // The robot's two warnings take the fortress reminder's place under the fortress panel (one banner
    // shows at a time), clear of the Sound button on the right and of the view's middle; the fight's
    // hint stands over the weapon buttons it speaks of.
    constexpr Vector2 BANNER{900, 140};
    hud->tutorials.animRobotComming10s =
        banner("RobotComing10s", "The robot is on its way", At(AnchorPreset::Top, {0, -440}, BANNER),
               Vector4{0.8f, 0.35f, 0.1f, 0.85f});
    hud->tutorials.animRobotComming = banner("RobotComing", "The robot is coming!",
                                             At(AnchorPreset::Top, {0, -440}, BANNER), Vector4{0.8f, 0.1f, 0.1f, 0.9f});
    hud->tutorials.tutorBossArrived = banner("TutorBossArrived", "The robot has arrived!",
                                             At(AnchorPreset::Center, {0, 0}, BANNER), Vector4{0.8f, 0.1f, 0.1f, 0.9f});
    hud->tutorials.tutorFightBoss = banner("TutorFightBoss", "Hold the buttons to fire!",
                                           At(AnchorPreset::Bottom, {0, 490}, BANNER), Vector4{0.8f, 0.1f, 0.1f, 0.9f});

    // The final fight's weapon buttons, one per projectile kind, in a thumb row at the bottom.
    Image* fight =
        UiFactory::CreatePanel(c, "ButtonsFightRobot", At(AnchorPreset::Bottom, {0, 170}, {1040, 300}), HUD_DIM);
    hud->weapons.buttonsFightRobot = fight->GetGameObject();
    hud->weapons.buttonsFightParent = UiFactory::CreateRect(T(fight), "Buttons", Fill())->GetTransform();
    // Two rows of four. Index 5 gives column 1, so x = -390 + 260 = -130, and y = -70 in the lower
    // row. Buttons of 230 by 120 leave 30 between columns and 20 between rows, and the outer edges
    // at 505 stay inside the panel's half width of 520. The grid has eight places: index 8 would
    // land on index 4's.
    for (int i = 0; i < WEAPON_TYPE_COUNT; i++) {
        float x = -390.0f + 260.0f * (i % 4);
        float y = i < 4 ? 70.0f : -70.0f;
        auto weapon = UiFactory::CreateLabelledButton(hud->weapons.buttonsFightParent.Get(), fmt::format("Weapon{}", i),
                                                      "0", At(AnchorPreset::Center, {x, y}, {230, 120}), ORANGE);
        // The loop index is the weapon kind for button, label and icon alike, so both lists must
        // be filled in this order and stay in step.
        hud->weapons.buttonsFight.push_back(weapon.button);
        hud->weapons.buttonsFightText.push_back(weapon.label);
        AddWeaponIcon(*weapon.button, i);
    }
    hud->weapons.tutorClick =
        UiFactory::CreateImage(c, "TutorClick", SpriteId::Hand, At(AnchorPreset::Bottom, {0, 170}, {140, 140}))
            ->GetGameObject();
    hud->weapons.tutorClick->SetActive(false);

    // Half-time dialog.
    GameObject* root = nullptr;
    // `root` is reused by several dialogs and each Dialog call overwrites it, so it has to be
    // stored in the manager before the next call.
    Image* card = Dialog(c, "DialogHalfTime", "Half time", root);
    hud->dialogs.dialogHalfTime = root;
    UiFactory::CreateText(T(card), "Text", "Watch a video for a bigger hole?", 46,
                          At(AnchorPreset::Center, {0, 105}, {780, 120}));
    // Offsets count up from the card's bottom edge: the cancel button covers 110 to 230 and the
    // offer 270 to 420, which leaves 40 between them. The time-out dialog uses the same numbers.
    hud->rewards.btnBigger = UiFactory::CreateButton(T(card), "BtnBigger", "Bigger hole",
                                                     At(AnchorPreset::Bottom, {0, 270}, {560, 150}), GREEN);
    hud->dialogs.btnHalfTimeCancel = UiFactory::CreateButton(T(card), "BtnCancel", "No, thanks",
                                                             At(AnchorPreset::Bottom, {0, 110}, {420, 120}), GREY);

    // Time-out dialog (Battle).
    card = Dialog(c, "DialogTimeOut", "Time's up!", root);
    hud->dialogs.dialogTimeOut = root;
    UiFactory::CreateText(T(card), "Text", "Watch a video for 30 more seconds?", 46,
                          At(AnchorPreset::Center, {0, 105}, {780, 120}));
    hud->rewards.btnAddTime = UiFactory::CreateButton(T(card), "BtnAddTime", "+30 seconds",
                                                      At(AnchorPreset::Bottom, {0, 270}, {560, 150}), GREEN);
    hud->dialogs.btnTimeOutCancel = UiFactory::CreateButton(T(card), "BtnCancel", "No, thanks",
                                                            At(AnchorPreset::Bottom, {0, 110}, {420, 120}), GREY);

    // The result dialogs with the final leaderboard, and the coin and gem counters over them.
    BuildResultDialogs(hud, c);
    Ref<CanvasManager> self(hud);

    GameObject* lose = nullptr;
    // This dialog is just its title, so the returned card is not kept.
    Dialog(c, "DialogLose", "You lost", lose);
    hud->dialogs.dialogLose = lose;

    // Panels over everything: no internet, waiting for a video, returning home.
    card = Dialog(c, "PanelNoInternet", "No internet", root);
    hud->dialogs.panelNoInternet = root;
    UiFactory::CreateText(T(card), "Text", "Check your connection and try again.", 46,
                          At(AnchorPreset::Center, {0, 60}, {780, 160}));
    Button* close =
        UiFactory::CreateButton(T(card), "BtnClose", "OK", At(AnchorPreset::Bottom, {0, 130}, {420, 140}), GREY);
    // OK closes the panel through the same OpenNoInternet(false) that the back key uses, so both
    // ways out behave alike.
    close->onClick.AddListener([self] {
        if (CanvasManager* canvas = self.Get())
            canvas->OpenNoInternet(false);
    });
    // This panel gets no button and no entry among the back key's layers, so whoever opens it has
    // to close it as well.
    card = Dialog(c, "PanelLoadingAds", "Loading video...", root);
    hud->dialogs.panelLoadingAds = root;
    BuildBackKey(hud, c);

    // Built after the dialogs so that the callout can be drawn over a result card. The returned
    // pointer is not needed, because the component hangs on the canvas object.
    BuildMatchGoals(c);

    // Made last so that it covers all that was built before it, and fully opaque so that nothing
    // of the match shows through.
    Image* loading = UiFactory::CreatePanel(c, "Loading", Fill(), Vector4{0.05f, 0.06f, 0.1f, 1.0f});
    loading->blocksTouches = true;
    hud->sceneLoading.loading = loading->GetGameObject();
    // The bar runs from 0 to 100, not 0 to 1, in the same unit as the per cent text beneath it. It
    // is a display and not a control, so dragging is turned off below.
    hud->sceneLoading.loadingBar = UiFactory::CreateSlider(
        T(loading), "LoadingBar", At(AnchorPreset::Center, {0, -40}, {800, 60}), GREY, GREEN, 0.0f, 100.0f);
    hud->sceneLoading.loadingBar->interactable = false;
    hud->sceneLoading.progressText = UiFactory::CreateText(T(loading), "ProgressText", "Returning\n0 %", 52,
                                                           At(AnchorPreset::Center, {0, -170}, {600, 160}));
    hud->sceneLoading.loading->SetActive(false);
    return hud;
}
