/*
 * Registers a build scene that, when run, asks the layout for a fresh level and builds it.
 */
#include "content/scifi/ScifiScene.h"

#include "content/scifi/ScifiLayout.h"
#include "engine/core/SceneManager.h"

namespace ScifiScene {

void Build() {
    WorldLevel::Build(ScifiLayout::Level());
}

void Register() {
    SceneManager::RegisterBuildScene(BUILD_INDEX, NAME, [] { Build(); });
}

} // namespace ScifiScene
