#include "content/Content.h"

#include "content/city/CityScene.h"

void RegisterContent() {
    CityScene::Register();
}
