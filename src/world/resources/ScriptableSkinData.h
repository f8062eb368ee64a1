#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

struct Prefab;

using Color32 = glm::u8vec4;

// One row of a skin table: the shop name, the model template and its colour.
struct SkinItemData {
    std::string name;
    const Prefab* item = nullptr;
    Color32 color{255, 255, 255, 255};
};

// A skin table (hole skins or swallow effects), indexed by skin id.
class ScriptableSkinData {
public:
    enum class SkinType { Hole = 0, Effect = 1 };

    SkinType skinType = SkinType::Hole;

    ScriptableSkinData() = default;
    ScriptableSkinData(SkinType type, std::vector<SkinItemData> items) : skinType(type), shopItems(std::move(items)) {}

    int GetItemCount() const { return static_cast<int>(shopItems.size()); }
    // None (with an error line) for an id outside the table.
    const Prefab* GetItem(int item) const;
    std::string GetName(int item) const;
    Color32 GetColor(int item) const;

private:
    std::vector<SkinItemData> shopItems;
    bool Has(int item) const { return item >= 0 && item < GetItemCount(); }
};

// "Hole" or "Effect".
const char* SkinTypeName(ScriptableSkinData::SkinType type);
