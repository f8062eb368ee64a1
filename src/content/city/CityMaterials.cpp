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
    // A light veil, laid once whatever stands in a row: the hole and the town behind stay readable.
    static auto material = [] {
        auto m = std::make_shared<Material>("See-through", Color{0.92f, 0.96f, 1.0f, 0.22f}, RenderMode::Transparent);
        m->singleLayer = true;
        return m;
    }();
    return material;
}

} // namespace CityMaterials
