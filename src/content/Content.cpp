#include "content/Content.h"

#include "content/city/CityScene.h"
#include "content/home/HomeScene.h"
#include "content/skins/HoleSkinStyles.h"

void RegisterContent() {
    HomeScene::Register();
    CityScene::Register();
    HoleSkinStyles::RegisterTemplates();
}
