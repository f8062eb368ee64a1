#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

class Transform;

// What lives for one match and goes with its scene: the clock the robot reads, the HUD canvas the
// opponents' screen-edge markers join, and the markers already placed this frame. It is a component
// of the scene that plays, made with the first use there, so a new scene starts with a fresh one and
// nothing has to be reset by hand.
class MatchContext : public Component {
public:
    static inline Ref<MatchContext> instance;

    // Seconds left on the running clock, mirrored at every tick.
    int clockSeconds = 0;
    // The HUD that opponents' markers join; the HUD sets itself when it wakes.
    Ref<Transform> hudAnchor;
    // Screen positions of the markers placed in `markersFrame`, so that several rivals off the same
    // side each get their own place.
    std::vector<Vector3> markersPlaced;
    int markersFrame = -1;

    // The running scene's context.
    static MatchContext& Current();

    void OnDestroy() override;
};
