/*
 * Gathers the registration of scenes, worlds and hole skin templates behind a single call.
 */
#include "content/Content.h"

#include "content/home/HomeScene.h"
#include "content/loading/StartScene.h"
#include "content/skins/HoleSkinStyles.h"
#include "content/worlds/Worlds.h"

void RegisterContent() {
    StartScene::Register();
    HomeScene::Register();
    Worlds::Register();
    HoleSkinStyles::RegisterTemplates();
}
