#include "content/Content.h"

#include "content/city/CityScene.h"
#include "content/skins/HoleSkinStyles.h"

void RegisterContent() {
    CityScene::Register();
    HoleSkinStyles::RegisterTemplates();
}
