#include "content/Content.h"

#include "content/home/HomeScene.h"
#include "content/skins/HoleSkinStyles.h"
#include "content/worlds/Worlds.h"

void RegisterContent() {
    HomeScene::Register();
    Worlds::Register();
    HoleSkinStyles::RegisterTemplates();
}
