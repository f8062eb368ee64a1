#include "content/templates/SkinTemplates.h"

#include "content/kit/MeshBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "match/resources/ScriptableSkinData.h"

#include <fmt/format.h>

namespace {
struct Skin {
    const char* name;
    Color32 color;
};
constexpr Skin SKINS[] = {{"Classic", {40, 40, 48, 255}}, {"Lava", {230, 80, 20, 255}},
                          {"Ocean", {30, 120, 220, 255}}, {"Forest", {40, 160, 70, 255}},
                          {"Candy", {240, 90, 190, 255}}, {"Gold", {240, 190, 40, 255}}};
} // namespace

const ScriptableSkinData* HoleSkins() {
    static const ScriptableSkinData* table = [] {
        std::vector<SkinItemData> items;
        for (int id = 0; id < static_cast<int>(std::size(SKINS)); id++) {
            Skin skin = SKINS[id];
            std::string path = fmt::format("Skins/Hole{}", id);
            Resources::Register(path, [skin](GameObject& root) {
                static auto ring =
                    MeshBuilder().Ring(Vector3{0.0f, 0.02f, 0.0f}, 0.5f, 0.62f, 0.05f, 48, Colors::white).Build();
                auto material = std::make_shared<Material>(
                    skin.name, Colors::FromBytes(skin.color.x, skin.color.y, skin.color.z, skin.color.w));
                root.AddComponent<MeshRenderer>(ring, material)->castShadows = false;
            });
            items.push_back(SkinItemData{skin.name, Resources::Load(path), skin.color});
        }
        return new ScriptableSkinData(ScriptableSkinData::SkinType::Hole, std::move(items));
    }();
    return table;
}
