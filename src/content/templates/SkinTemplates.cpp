/*
 * Builds the shop's table of hole skins on the first call and returns that same table afterwards.
 * The table lives until the program ends, and callers must not delete it.
 */
#include "content/templates/SkinTemplates.h"

#include "content/skins/HoleSkinStyles.h"
#include "engine/core/Resources.h"
#include "world/resources/ScriptableSkinData.h"

const ScriptableSkinData* HoleSkins() {
    static const ScriptableSkinData* table = [] {
        // Must come before the loop, which loads the templates by path.
        HoleSkinStyles::RegisterTemplates();
        std::vector<SkinItemData> items;
        for (int id = 0; id < HoleSkinStyles::COUNT; id++) {
            // The added half turns cutting off the fraction into rounding: 0.25 gives 64.25 and so
            // 64, not 63.
            Color c = HoleSkinStyles::GetColor(id) * 255.0f + 0.5f;
            items.push_back(SkinItemData{HoleSkinStyles::Name(id), Resources::Load(HoleSkinStyles::TemplatePath(id)),
                                         Color32(c.x, c.y, c.z, c.w)});
        }
        return new ScriptableSkinData(ScriptableSkinData::SkinType::Hole, std::move(items));
    }();
    return table;
}
