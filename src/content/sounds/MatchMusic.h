#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <vector>

// The match's own music (and the traffic's hum on a level with traffic): it starts when the holes
// are placed and stops when the match is over or the level goes away.
class MatchMusic : public Component {
public:
    static constexpr int TRACK = 1;
    void Awake() override;
    void OnDestroy() override;

private:
    static void Quiet();
    std::vector<Connection> connections;
};
