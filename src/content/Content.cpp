#include "content/Content.h"

#include "content/city/CityScene.h"
#include "content/home/HomeScene.h"
#include "content/loading/StartScene.h"
#include "content/skins/HoleSkinStyles.h"

void RegisterContent() {
    StartScene::Register();
    HomeScene::Register();
    CityScene::Register();
    HoleSkinStyles::RegisterTemplates();
}
