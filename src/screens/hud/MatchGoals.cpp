/*
 * Turns match signals into on-screen hints. Awake subscribes to the player, match, robot and
 * fortress signals, whose handlers either show a callout at once or set a flag. Update then
 * combines those flags with the GameManager's state every frame to decide whether the distance
 * panel and the fortress arrow are visible. The flags robotWalking, robotMarching and finalFight
 * go from false to true and are not reset, so one component serves one match.
 */
#include "screens/hud/MatchGoals.h"

#include "bossfight/fortress/BuildFortress.h"
#include "bossfight/robot/RobotController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "world/cameras/CustomOffscreenIndicator.h"
#include "world/cameras/CustomTarget.h"
#include "world/opponents/OpponentIndicator.h"
#include "world/player/PlayerController.h"

#include <cmath>
#include <fmt/format.h>

namespace {
constexpr Vector4 GOLD{1.0f, 0.84f, 0.2f, 1.0f};
constexpr Vector4 LOST_RED{1.0f, 0.35f, 0.3f, 1.0f};
// A name's colour from the six hexadecimal digits the standings carry, white when they do not parse.
Vector4 FromHex(const std::string& hex) {
    // The length is tested first because %6x also accepts fewer digits: "fff" would be read as
    // 0x000fff, a blue, instead of falling back to white.
    unsigned value = 0;
    if (hex.size() != 6 || std::sscanf(hex.c_str(), "%6x", &value) != 1)
        return Vector4{1.0f};
    return Colors::Hex(value);
}
} // namespace

std::string MatchGoals::HoleDistanceText(float metres) {
    // Rounds up, so 3.2 reads as 4 m, and a negative distance, with the hole already inside the
    // robot's reach, reads as 0 m.
    return fmt::format("Robot {} m from your hole", static_cast<int>(std::ceil(std::max(0.0f, metres))));
}

std::string MatchGoals::LostText(int points) {
    return fmt::format("{} points lost!\nThey never reached the fortress", points);
}

std::string MatchGoals::DistanceText(float metres) {
    // Rounding up keeps the count at 1 m until the distance is really used up: 0.1 gives 1, while
    // 0 or -0.5 gives 0 and switches to the arrival text.
    int whole = static_cast<int>(std::ceil(metres));
    return whole > 0 ? fmt::format("Robot {} m from the fortress", whole) : AT_FORTRESS_TEXT;
}

void MatchGoals::Awake() {
    MatchEvents& match = GameManager::events;
    // The handlers capture this, so their connections are stored in the component instead of being
    // dropped when Awake returns.
    auto keep = [this](Connection c) { connections.push_back(std::move(c)); };
    keep(PlayerController::signals.pointsLabel.Connect([this](int points, bool shown) { OnPoints(points, shown); }));
    keep(PlayerController::signals.ateRival.Connect(
        [this](const std::string& name) { ShowCallout(AteText(name), GOLD); }));
    keep(match.over.Connect([this] {
        GameManager* gm = GameManager::instance.Get();
        if (!gm)
            return;
        const MatchResult& result = gm->Result();
        // Without an eater in the result, the match ended some other way and no callout appears.
        if (result.eatenBy)
            ShowCallout(EatenText(result.eatenBy->name),
                        Colors::LiftedTo(FromHex(result.eatenBy->colorHex), OpponentIndicator::NAME_MIN_LUMINANCE),
                        true);
    }));
    keep(match.pointsLost.Connect([this](int points) { ShowCallout(LostText(points), LOST_RED); }));
    keep(match.fortressFireShown.Connect([this](bool shown) {
        if (shown)
            ShowCallout(FIRE_TEXT, GOLD);
    }));
    keep(match.fortressPanel.Connect([this](bool shown) {
        // The panel goes when the final fight begins: nothing more to build or to walk to.
        if (!shown) {
            // Set before the two updates below, which both read it, so the fortress distance and
            // the arrow go at once. The reminder has to be closed here as well, because OnPoints
            // returns early from now on.
            finalFight = true;
            UpdateRobotDistance();
            UpdateFortressArrow();
            if (CanvasManager* hud = CanvasManager::instance.Get())
                hud->PlayTutorBuildFortress(false);
        }
    }));
    keep(RobotController::signals.walking.Connect([this] { robotWalking = true; }));
    // Latched: hiding the weapon buttons later does not end the march, so the distance to the hole
    // stays up until the match is over.
    keep(match.weaponButtons.Connect([this](bool shown) { robotMarching = robotMarching || shown; }));
    keep(BuildFortress::signals.started.Connect([this](BuildFortress& f) {
        // The object is remembered even when there is no canvas to build on, while the arrow is
        // built once and kept for later signals.
        fortressObject = f.GetGameObject();
        if (Transform* parent = canvas.Get(); parent && !fortressArrow) {
            fortressArrow = OpponentIndicator::CreateFor(*f.GetGameObject(), parent, "FortressArrow");
            // A castle under the arrow instead of a word: it fits at the screen's edge and reads at once.
            OpponentIndicator::Paint(*fortressArrow, GOLD, "");
            // The icon does not take part in raycasts, so it cannot catch touches meant for what
            // lies under it.
            UiFactory::CreateImage(fortressArrow->GetTransform(), "Castle", SpriteId::Fortress,
                                   {AnchorPreset::Center, {0, -OpponentIndicator::ARROW_SIZE * 0.75f}, {64, 64}}, GOLD)
                ->raycastTarget = false;
        }
    }));
}

// The reminder says what to do with the points only while there are points to bring.
void MatchGoals::OnPoints(int points, bool shown) {
    GameManager* gm = GameManager::instance.Get();
    // After the final fight begins, a late points signal must not bring back the reminder that the
    // fortressPanel handler closed.
    if (!gm || gm->gameMode != GameMode::Single || finalFight)
        return;
    if (CanvasManager* hud = CanvasManager::instance.Get())
        hud->PlayTutorBuildFortress(shown && points > 0);
}

void MatchGoals::ShowCallout(const std::string& value, const Vector4& colour, bool overResult) {
    Text* text = callout.Get();
    GameObject* plate = calloutPlate.Get();
    if (!text || !plate)
        return;
    text->text = value;
    text->color = colour;
    // Over everything, the result card included, which the HUD raises when it opens.
    Transform* t = plate->GetTransform();
    t->SetAsLastSibling();
    // One plate serves both places, so its position is set on every call; otherwise a callout
    // would appear wherever the previous one stood.
    if (auto* rect = plate->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(overResult ? calloutOverResultAt : calloutAt);
    plate->SetActive(true);
    // A pop: a little large at first, settling to its size.
    t->SetLocalScale(Vector3{1.3f});
    // The tween runs on unscaled time, as the countdown in Update does, so the pop still plays
    // while game time is frozen.
    Tween::Scale(t, Vector3{1.0f}, 0.25f).SetUpdate(true);
    // A new callout replaces the one on show and gets the full time again.
    calloutLeft = CALLOUT_SECONDS;
}

bool MatchGoals::IsCalloutShown() const {
    GameObject* plate = calloutPlate.Get();
    return plate && plate->IsActiveSelf();
}

std::string MatchGoals::CalloutText() const {
    Text* text = callout.Get();
    return text ? text->text : std::string{};
}

bool MatchGoals::IsRobotDistanceShown() const {
    GameObject* go = robotDistance.Get();
    return go && go->IsActiveSelf();
}

void MatchGoals::Update() {
    if (calloutLeft > 0.0f) {
        // Once this falls to zero or below, the outer test fails until the next ShowCallout, so
        // the plate is hidden once and not every frame.
        calloutLeft -= Time::unscaledDeltaTime;
        if (calloutLeft <= 0.0f)
            if (GameObject* plate = calloutPlate.Get())
                plate->SetActive(false);
    }
    UpdateRobotDistance();
    UpdateFortressArrow();
}

// While the robot walks at the fortress: how far it still has to go before it can strike; in the
// final fight, how far it is from kicking the player's hole.
void MatchGoals::UpdateRobotDistance() {
    GameObject* panel = robotDistance.Get();
    if (!panel)
        return;
    GameManager* gm = GameManager::instance.Get();
    RobotController* robot = gm ? gm->robot.Get() : nullptr;
    Transform* fortress = gm ? gm->fortressPosition.Get() : nullptr;
    PlayerController* hole = gm ? GameManager::GetPlayer() : nullptr;
    bool live = robot && robot->GetGameObject()->IsActiveInHierarchy() && !gm->IsOver();
    // The fortress distance ends with finalFight and the hole distance starts with robotMarching;
    // if neither holds, the panel is hidden.
    bool toFortress = live && robotWalking && !finalFight && fortress;
    bool toHole = live && robotMarching && hole;
    Text* text = robotDistanceText.Get();
    if (toFortress && text) {
        // Only the ground distance counts, height is ignored: an offset of (3, 10, 4) is 5 m, from
        // which the attack distance is taken.
        Vector3 d = robot->GetTransform()->GetPosition() - fortress->GetPosition();
        text->text = DistanceText(std::sqrt(d.x * d.x + d.z * d.z) - RobotController::ATTACK_DISTANCE);
    } else if (toHole && text) {
        // Unlike the fortress case, this is the full distance with height included, less the reach
        // of the kick.
        float d = glm::length(robot->GetTransform()->GetPosition() - hole->GetTransform()->GetPosition());
        text->text = HoleDistanceText(d - RobotController::KickReach());
    }
    bool show = toFortress || toHole;
    if (panel->IsActiveSelf() != show)
        panel->SetActive(show);
}

void MatchGoals::UpdateFortressArrow() {
    CustomOffscreenIndicator* arrow = fortressArrow.Get();
    if (!arrow)
        return;
    GameObject* fortress = fortressObject.Get();
    CustomTarget* marker = arrow->target.Get();
    GameManager* gm = GameManager::instance.Get();
    // The arrow also follows its target's marker: disabling that component hides the arrow. The
    // test runs from this component's Update, so it can bring back an arrow whose own object is
    // inactive.
    bool show = fortress && fortress->IsActiveInHierarchy() && marker && marker->IsEnabled() && !finalFight && gm &&
                !gm->IsOver();
    if (arrow->GetGameObject()->IsActiveSelf() != show)
        arrow->GetGameObject()->SetActive(show);
}
