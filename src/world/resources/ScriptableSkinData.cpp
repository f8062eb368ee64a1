/*
 * Looks up skin rows by id, with a range check before each read. A bad id logs an error with the
 * table's kind and the id, then gives null, an empty name or opaque white.
 */
#include "world/resources/ScriptableSkinData.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

// Any value other than Hole reads as "Effect".
const char* SkinTypeName(ScriptableSkinData::SkinType type) {
    return type == ScriptableSkinData::SkinType::Hole ? "Hole" : "Effect";
}

const Prefab* ScriptableSkinData::GetItem(int item) const {
    if (!Has(item)) {
        Debug::LogError(fmt::format("{} item {} not found!", SkinTypeName(skinType), item));
        return nullptr;
    }
    // Can still be null for a valid id whose row has no template.
    return shopItems[item].item;
}

std::string ScriptableSkinData::GetName(int item) const {
    if (!Has(item)) {
        Debug::LogError(fmt::format("{} name {} not found!", SkinTypeName(skinType), item));
        return {};
    }
    return shopItems[item].name;
}

Color32 ScriptableSkinData::GetColor(int item) const {
    if (!Has(item)) {
        Debug::LogError(fmt::format("Color of {}{} not found!", SkinTypeName(skinType), item));
        return Color32{255, 255, 255, 255};
    }
    return shopItems[item].color;
}
