/*
 * Creates each of the City's materials on its first call and returns that same object ever after,
 * so a change made through one pointer shows on everything drawn with it.
 */
#include "content/city/CityMaterials.h"

namespace CityMaterials {

std::shared_ptr<Material> Props() {
    static auto material = std::make_shared<Material>("City props");
    return material;
}

std::shared_ptr<Material> Ground() {
    static auto material = [] {
        auto m = std::make_shared<Material>("City ground");
        m->cutByHoles = true;
        return m;
    }();
    return material;
}

std::shared_ptr<Material> SeeThrough() {
    static auto material =
        std::make_shared<Material>("See-through", Color{1.0f, 1.0f, 1.0f, 0.35f}, RenderMode::Transparent);
    return material;
}

} // namespace CityMaterials
