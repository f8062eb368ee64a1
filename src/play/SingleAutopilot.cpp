/*
 * Steers the hole and works the weapon buttons in place of a player. FortressWay answers false
 * when a trip to the fortress is not worth making, and otherwise gives a direction. HoldWeapons
 * compares the buttons on offer with what `held` remembers and sends a press or a release only on
 * a change. Both act on the state at the moment of the call, so they must be called again and
 * again to follow the match.
 */
#include "play/SingleAutopilot.h"

#include "bossfight/fortress/BuildFortress.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "match/flow/GameManager.h"
#include "screens/hud/CanvasManager.h"
#include "world/player/PlayerController.h"

#include <algorithm>

bool SingleAutopilot::FortressWay(GameManager& gm, PlayerController& player, Vector3& direction) {
    BuildFortress* fortress = gm.buildFortress.Get();
    int carried = player.GetCurrentBuildPoint();
    if (gm.gameMode != GameMode::Single || !fortress || carried <= 0)
        return false;
    int level = fortress->GetCurrentSize();
    // The last level is ruled out before its size is read, as nothing follows it. The sum must
    // exceed the size: if the size is 50 and the fortress has 45 points, carrying 5 is not enough
    // and carrying 6 is.
    bool nextLevel = level < BuildFortress::LEVEL_COUNT - 1 &&
                     fortress->GetPoint() + carried > fortress->sizes[static_cast<size_t>(level)];
    bool robotNear = gm.isNoticeRobot1 || gm.isRobot;
    if (!nextLevel && !robotNear)
        return false;
    direction = Vector3{0.0f};
    bool inside = fortress->hole.Get() == &player;
    // Inside, the hole stands still while the points go over; the hand-over starts only on the way in.
    if (inside && fortress->buildIE.IsRunning())
        return true;
    leaving = inside;
    Vector3 at = player.CurrentPosition();
    Vector3 to = fortress->GetTransform()->GetPosition();
    // Height is left out, so only the distance on the ground counts: 3 along x and 4 along z give
    // d = 5 and the direction (0.6, 0, 0.8).
    Vector3 way{to.x - at.x, 0.0f, to.z - at.z};
    float d = glm::length(way);
    // At the very centre there is no way to normalise; the direction stays zero instead of
    // dividing by nearly nothing.
    if (d > 0.001f)
        direction = (leaving ? -way : way) / d;
    return true;
}

namespace {
EventTrigger* Trigger(Button* button) {
    return button ? button->GetComponent<EventTrigger>() : nullptr;
}
} // namespace

void SingleAutopilot::HoldWeapons(CanvasManager& canvas) {
    held.resize(canvas.weapons.buttonsFight.size(), false);
    bool open = canvas.weapons.buttonsFightRobot && canvas.weapons.buttonsFightRobot->IsActiveInHierarchy();
    for (size_t i = 0; i < canvas.weapons.buttonsFight.size(); i++) {
        Button* button = canvas.weapons.buttonsFight[i].Get();
        EventTrigger* trigger = Trigger(button);
        if (!trigger)
            continue;
        bool offered = open && button->GetGameObject()->IsActiveInHierarchy() && button->interactable;
        PointerEventData finger;
        // Each button has a finger of its own, 100 for the first and 101 for the second, and a
        // release carries the same id as its press.
        finger.pointerId = POINTER_BASE + static_cast<int>(i);
        finger.pressed = button->GetGameObject();
        if (offered && !held[i]) {
            trigger->OnPointerDown(finger);
            held[i] = true;
        } else if (!offered && held[i]) {
            trigger->OnPointerUp(finger);
            held[i] = false;
        }
    }
}

int SingleAutopilot::ButtonsHeld() const {
    return static_cast<int>(std::count(held.begin(), held.end(), true));
}
