/*
 * Each take asks its pool for an object, finds the Text in it and writes the caption afresh, so a
 * reused text does not keep its former words; a null result passes through to the caller.
 */
#include "world/pools/PoolingTexts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace {
Text* FreeText(PoolingObject& pool) {
    GameObject* go = pool.GetPooledObject();
    return go ? go->GetComponentInChildren<Text>(true) : nullptr;
}
} // namespace

Text* PoolingPoint::GetPooledPoint(int point) {
    Text* text = FreeText(*this);
    if (text)
        text->text = fmt::format("+ {}", point);
    return text;
}

Text* PoolingKill::GetKill(int point) {
    Text* text = FreeText(*this);
    if (text)
        text->text = fmt::format("Kill + {}", point);
    return text;
}

Text* PoolingSizeUp::GetPooledSizeUp() {
    Text* text = FreeText(*this);
    if (text)
        text->text = "Size up";
    return text;
}
