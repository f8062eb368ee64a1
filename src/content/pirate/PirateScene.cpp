/*
 * Registers a build scene whose callback makes the level definition anew and builds the world from
 * it.
 */
#include "content/pirate/PirateScene.h"

#include "content/pirate/PirateLayout.h"
#include "engine/core/SceneManager.h"

namespace PirateScene {

void Build() {
    WorldLevel::Build(PirateLayout::Level());
}

void Register() {
    SceneManager::RegisterBuildScene(BUILD_INDEX, NAME, [] { Build(); });
}

} // namespace PirateScene
