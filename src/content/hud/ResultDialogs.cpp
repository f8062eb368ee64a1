/*
 * Assembles two modal result cards and a pair of currency counters from UI factory calls, and
 * hands the pieces to their controllers and to the HUD. Each card starts in ResultDialog, which
 * adds the controller and stores it in hud->dialogs; the card's builder reads it back from there
 * and fills in its fields. Both cards go through Payout, which reaches them by their common base,
 * WinGameController. The dialogs and counters are left inactive, as nothing here decides when they
 * open. Later siblings draw over earlier ones, so the order of the create calls matters.
 */
#include "content/hud/ResultDialogs.h"

#include "content/currency/CurrencyLayout.h"
#include "content/home/HomeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "screens/hud/CanvasManager.h"
#include "screens/results/WinGameBattleController.h"
#include "screens/results/WinGameSingleController.h"
#include "world/pools/PoolingIcons.h"

#include <cmath>
#include <fmt/format.h>

namespace {

using HomeStyle::At;
using HomeStyle::DIM;
using HomeStyle::GOLD;
using HomeStyle::GREEN;
using HomeStyle::GREY;
using HomeStyle::SOFT;
using HomeStyle::SOLID_CARD;

// Needle thresholds: the needle swings between 60 degrees left and right of upright; each 30-degree
// sector, left to right, is one multiplier.
const std::vector<float> ANGLES{60.0f, 30.0f, 0.0f, -30.0f, -60.0f};
// Sector colours from left to right. Meter takes the index modulo 4, so a fifth sector would reuse
// the first colour instead of reading past the end.
const Vector4 SECTOR_COLORS[] = {
    {0.30f, 0.55f, 0.95f, 1.0f}, {0.20f, 0.72f, 0.33f, 1.0f}, {0.96f, 0.56f, 0.12f, 1.0f}, {0.90f, 0.25f, 0.30f, 1.0f}};

// UiFactory hands back typed components but takes a Transform as parent; this bridges the two. The
// pointer is used unchecked, so it must not be null.
Transform* T(Component* c) {
    return c->GetTransform();
}

// A holder that stays active for the controller, a dimmed dialog inside it, and the dialog's card;
// the controller is made the HUD's and the dialog the controller's. Returns the card.
template <class Controller>
Transform* ResultDialog(CanvasManager* hud, Ref<Controller> HudDialogs::*hudField,
                        Ref<GameObject> Controller::*dialogField, Transform* canvas, const char* name,
                        Vector2 cardSize) {
    RectTransform* holder = UiFactory::CreateRect(canvas, name, UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}});
    auto* controller = holder->GetGameObject()->AddComponent<Controller>();
    Image* dim = UiFactory::CreatePanel(T(holder), "Dialog", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, DIM);
    dim->blocksTouches = true;
    // The member pointers let one template fill fields that have different names in the two
    // controllers. Both links must be in place before returning, because the callers fetch the
    // controller through hud->dialogs and later hide the dialog through the controller's field.
    controller->*dialogField = dim->GetGameObject();
    hud->dialogs.*hudField = controller;
    return T(UiFactory::CreatePanel(T(dim), "Card", At(AnchorPreset::Center, {0, 0}, cardSize), SOLID_CARD));
}

// A label and its number side by side; returns the number.
Text* Stat(Transform* card, const char* name, const char* label, float x, float y) {
    // The label is aligned right and the number left, so the two meet in the middle and a longer
    // number grows away from its label. Only the number is returned, since the label stays fixed.
    UiFactory::CreateText(card, fmt::format("Label{}", name), label, 40, At(AnchorPreset::Top, {x, y}, {200, 60}), SOFT,
                          TextAnchor::MiddleRight);
    return UiFactory::CreateText(card, fmt::format("Text{}", name), "0", 48,
                                 At(AnchorPreset::Top, {x + 180, y}, {150, 60}), Vector4{1.0f}, TextAnchor::MiddleLeft,
                                 true);
}

// The multiplier meter: four sectors with their labels on an arc, and the needle standing on its
// foot below them. Returns the needle.
Transform* Meter(Transform* card, float y, const std::vector<float>& factors) {
    RectTransform* meter = UiFactory::CreateRect(card, "Meter", At(AnchorPreset::Center, {0, y}, {760, 300}));
    const float radius = 300.0f;
    const Vector2 foot{0.0f, -170.0f};
    // N thresholds bound N - 1 sectors, so the five angles give four. With fewer factors than
    // that, the remaining sectors are left out.
    for (size_t i = 0; i + 1 < ANGLES.size() && i < factors.size(); i++) {
        // A sector sits midway between its two thresholds. Angles are measured from upright and
        // grow to the left, hence the minus on the sine. Sector 0 lies between 60 and 30, so its
        // middle is 45 degrees and it lands near (-212, 42) in the meter; sector 3, at -45
        // degrees, mirrors it at (212, 42).
        float middle = 0.5f * (ANGLES[i] + ANGLES[i + 1]) * 3.14159265f / 180.0f;
        Vector2 at = foot + Vector2{-std::sin(middle), std::cos(middle)} * radius;
        Image* sector = UiFactory::CreatePanel(T(meter), fmt::format("Sector{}", i),
                                               At(AnchorPreset::Center, at, {136, 84}), SECTOR_COLORS[i % 4]);
        sector->raycastTarget = false;
        UiFactory::CreateText(T(sector), "Text", fmt::format("x{}", factors[i]), 48,
                              UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}}, Vector4{1.0f}, TextAnchor::MiddleCenter,
                              true);
    }
    Image* needle = UiFactory::CreateImage(T(meter), "Needle", SpriteId::White,
                                           At(AnchorPreset::Center, foot, {16, 250}), Vector4{1.0f});
    needle->raycastTarget = false;
    needle->preserveAspect = false;
    auto* rt = needle->GetComponent<RectTransform>();
    // With the pivot at the bottom centre, a rotation swings the needle about its foot rather than
    // its middle. The position is set again afterwards so that the new pivot is the point resting
    // on the foot.
    rt->SetPivot(Vector2{0.5f, 0.0f});
    rt->SetAnchoredPosition(foot);
    // Created after the needle, so that the disc covers the needle's lower end.
    Image* hub = UiFactory::CreateImage(T(meter), "Hub", SpriteId::Circle, At(AnchorPreset::Center, foot, {44, 44}));
    hub->raycastTarget = false;
    return needle->GetTransform();
}

// The reward line above the meter at `meterY`, and the two buttons at the foot of the card.
void Payout(WinGameController* controller, Transform* card, float meterY) {
    // The controller gets the same thresholds that Meter lays its sectors out by, so a change to
    // ANGLES moves both together.
    controller->angles = ANGLES;
    controller->textCoin = UiFactory::CreateText(card, "TextCoin", "<sprite=0> 0", 64,
                                                 At(AnchorPreset::Center, {0, meterY + 250}, {700, 90}), GOLD,
                                                 TextAnchor::MiddleCenter, true);
    // Meter writes the factors into its labels once, as they stand now. The controller must
    // already hold them here, and a later change to them would not reach the labels.
    controller->target = Meter(card, meterY, controller->factors);
    Button* bonus =
        UiFactory::CreateButton(card, "BtnBonusReward", "", At(AnchorPreset::Bottom, {0, 250}, {600, 150}), GREEN);
    UiFactory::CreateText(T(bonus), "Caption", "Watch a video", 30, At(AnchorPreset::Top, {0, -22}, {560, 40}), SOFT);
    controller->textBonusCoin =
        UiFactory::CreateText(T(bonus), "Text", "<sprite=0>0", 60, At(AnchorPreset::Bottom, {0, 18}, {560, 80}),
                              Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    controller->btnBonusReward = bonus;
    controller->btnNoThanks =
        UiFactory::CreateButton(card, "BtnNoThanks", "No, thanks", At(AnchorPreset::Bottom, {0, 90}, {420, 120}), GREY);
}

// Adds one row to three parallel lists, so that index i means the same row in each. It must
// therefore be called with i rising from 0, and after leaderBoardFinal is set, as that is the
// row's parent. Rows are 50 high at a pitch of 52: row 0 is at -4 and row 8 at -420.
void FinalRow(HudLeaderboard& board, int i) {
    RectTransform* row = UiFactory::CreateRect(board.leaderBoardFinal.Get(), fmt::format("Row{}", i),
                                               At(AnchorPreset::Top, {0, -4.0f - 52.0f * i}, {800, 50}));
    // The highlight comes before the texts so that it lies behind them, and stays off until the
    // row is to be marked.
    Image* frame = UiFactory::CreatePanel(T(row), "Frame", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}},
                                          Vector4{1.0f, 1.0f, 1.0f, 0.25f});
    frame->GetGameObject()->SetActive(false);
    board.rankFramesFinal.push_back(frame->GetGameObject());
    UiFactory::CreateText(T(row), "Place", fmt::format("{}.", i + 1), 36, At(AnchorPreset::Left, {50, 0}, {80, 50}));
    board.holeNamesFinal.push_back(UiFactory::CreateText(T(row), "PlayerName", "", 36,
                                                         At(AnchorPreset::Left, {350, 0}, {460, 50}), Vector4{1.0f},
                                                         TextAnchor::MiddleLeft));
    board.holePointsFinal.push_back(UiFactory::CreateText(T(row), "PlayerPoint", "", 36,
                                                          At(AnchorPreset::Right, {-70, 0}, {160, 50}), Vector4{1.0f},
                                                          TextAnchor::MiddleRight));
}

void BattleDialog(CanvasManager* hud, Transform* canvas) {
    Transform* c = ResultDialog(hud, &HudDialogs::winGameBattleController, &WinGameBattleController::dialogBattleWin,
                                canvas, "WinGameBattle", {960, 1760});
    WinGameBattleController* battle = hud->dialogs.winGameBattleController.Get();
    UiFactory::CreateText(c, "Title", "Battle over", 72, At(AnchorPreset::Top, {0, -70}, {900, 110}), GOLD,
                          TextAnchor::MiddleCenter, true);
    battle->textEatenBy = UiFactory::CreateText(c, "TextEatenBy", "", 44, At(AnchorPreset::Top, {0, -180}, {900, 60}),
                                                Vector4{1.0f, 0.55f, 0.5f, 1.0f});
    battle->textEatenBy->GetGameObject()->SetActive(false);
    // The height has room for nine rows at a pitch of 52 plus a margin of 8, 476 in all. The 9 is
    // written out here and in statsY below, so both must follow a change to
    // FINAL_LEADERBOARD_ROWS.
    RectTransform* finalBoard =
        UiFactory::CreateRect(c, "LeaderBoardFinal", At(AnchorPreset::Top, {0, -250}, {820, 52.0f * 9 + 8}));
    hud->leaderboard.leaderBoardParentFinal = finalBoard->GetGameObject();
    hud->leaderboard.leaderBoardFinal =
        UiFactory::CreateRect(T(finalBoard), "Rows", UiPlace{AnchorPreset::Stretch, {0, 0}, {0, 0}})->GetTransform();
    for (int i = 0; i < FINAL_LEADERBOARD_ROWS; i++)
        FinalRow(hud->leaderboard, i);
    // Starts from the board's offset, passes its nine rows and leaves 50 more: -250 - 468 - 50 =
    // -768.
    float statsY = -250.0f - 52.0f * 9 - 50.0f;
    battle->textScore = Stat(c, "Score", "Score", -260, statsY);
    battle->textKill = Stat(c, "Kill", "Kills", 140, statsY);
    Payout(battle, c, -270.0f);
    // Hides the dimmed dialog only; the holder with the controller stays active.
    battle->dialogBattleWin->SetActive(false);
}

void SingleDialog(CanvasManager* hud, Transform* canvas) {
    Transform* c = ResultDialog(hud, &HudDialogs::winGameSingleController, &WinGameSingleController::dialogSingleWin,
                                canvas, "WinGameSingle", {900, 1300});
    WinGameSingleController* single = hud->dialogs.winGameSingleController.Get();
    Image* ribbon = UiFactory::CreatePanel(c, "Ribbon", At(AnchorPreset::Top, {0, -40}, {820, 150}), GOLD);
    ribbon->raycastTarget = false;
    // Shifted 60 to the right to leave room for the badge: in a ribbon 820 wide, the text's 640
    // leave 150 free on the left and 30 on the right.
    single->textRibbon = UiFactory::CreateText(T(ribbon), "Text", "", 54, At(AnchorPreset::Center, {60, 0}, {640, 120}),
                                               Vector4{0.15f, 0.1f, 0.05f, 1.0f}, TextAnchor::MiddleCenter, true);
    single->ribbon =
        UiFactory::CreateImage(T(ribbon), "Badge", SpriteId::Star, At(AnchorPreset::Left, {25, 0}, {100, 100}));
    UiFactory::CreateText(c, "LabelDamage", "Damage to the robot", 40, At(AnchorPreset::Top, {0, -200}, {800, 60}),
                          SOFT);
    single->textDamage = UiFactory::CreateText(c, "TextDamage", "0%", 84, At(AnchorPreset::Top, {0, -265}, {600, 110}),
                                               Vector4{1.0f}, TextAnchor::MiddleCenter, true);
    Payout(single, c, -40.0f);
    single->dialogSingleWin->SetActive(false);
}

} // namespace

// Call this once per HUD: a second call would append another set of rows to the leaderboard lists,
// behind the first.
void BuildResultDialogs(CanvasManager* hud, Transform* canvas) {
    BattleDialog(hud, canvas);
    SingleDialog(hud, canvas);
    // The counters over the dialogs: they show while a payout counts up, and go again after.
    using CurrencyLayout::Placement;
    CurrencyCounter* coin = CurrencyLayout::Build(
        canvas, Currency::Coin, Placement{{-30, -40}, {0, 0}, IconRule::HudCoins, LandingSound::Coin, true, true});
    CurrencyCounter* gem = CurrencyLayout::Build(
        canvas, Currency::Gem, Placement{{-30, -150}, {0, 0}, IconRule::Gems, LandingSound::Gem, true, false});
    for (CurrencyCounter* counter : {coin, gem})
        counter->group->SetActive(false);
    // The HUD holds each counter and also its separate parts, so code that replaces a part must
    // update both.
    hud->currency.coinCounter = coin;
    hud->currency.gemCounter = gem;
    hud->currency.coin = coin->group;
    hud->currency.gem = gem->group;
    hud->currency.textCoin = coin->text;
    hud->currency.textGem = gem->text;
    hud->currency.targetCoin = coin->target;
    hud->currency.targetGem = gem->target;
    // These casts are not checked at run time: the coin counter's pool must really be a
    // PoolingCoin and the gem counter's a PoolingGem.
    hud->currency.poolingCoin = static_cast<PoolingCoin*>(coin->pool.Get());
    hud->currency.poolingGem = static_cast<PoolingGem*>(gem->pool.Get());
}
