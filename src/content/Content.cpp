#include "content/Content.h"

#include "content/city/CityScene.h"
#include "content/skins/HoleSkins.h"

void RegisterContent() {
    CityScene::Register();
    HoleSkins::RegisterTemplates();
}
