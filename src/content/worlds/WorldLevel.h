#pragma once

#include "content/kit/Props.h"
#include "content/worlds/WorldMovers.h"
#include "content/worlds/WorldProp.h"
#include "engine/render/Color.h"
#include "world/state/PlayArea.h"

#include <vector>

// A world's light and sky.
struct WorldLook {
    Color sky{0.6f, 0.8f, 0.95f, 1.0f};
    Color sun{1.0f};
    float sunIntensity = 0.8f;
    Vector3 sunAngles{52.0f, -35.0f, 0.0f};
    Color ambientSky{0.7f};
    Color ambientGround{0.5f};
};

// Everything that makes a world's level scene: its ground, its light and sky, its props and the
// match's markers. The builder turns it into a scene with the match parts.
struct WorldLevelDef {
    float halfSize = 90.0f;           // the playable square, centred on the origin
    std::vector<PlayArea::Land> land; // an island's land within the square; empty: all of it
    std::shared_ptr<Mesh> ground;
    WorldLook look;
    std::vector<WorldProp> props;
    std::vector<Vector3> spawnPoints;
    Vector3 fortressPosition{0.0f};
    Vector3 fightPosition{0.0f};
    WorldMovers::Ambience ambience; // who walks and drives about the level
    Props::FortressStyle fortressStyle = Props::FortressStyle::Castle;
};

namespace WorldLevel {
// Builds the level into the active scene: lights, camera, ground with its body and navigation mesh,
// the props under "Obstacles", the markers and the match parts.
void Build(const WorldLevelDef& def);
// Reorders a flat ground's triangles so the topmost layers draw first: the layers under them then fail
// the depth test before they are shaded.
void SortTopFirst(Mesh& mesh);
} // namespace WorldLevel
