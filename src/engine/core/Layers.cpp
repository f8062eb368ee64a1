/*
 * Translates between layer numbers and names through one shared table of 32 slots, where an empty
 * string marks an unnamed layer.
 */
#include "engine/core/Layers.h"

#include <array>

namespace {
std::array<std::string, Layers::COUNT>& Names() {
    // Filled on first use, so calls made during static initialization also find the defaults.
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < COUNT)
        Names()[layer] = std::move(name);
}

// The lowest layer wins when two share a name. Unnamed slots are skipped, so an empty name is
// unknown too.
int Layers::NameToLayer(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < COUNT; i++)
        if (!names[i].empty() && names[i] == name)
            return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < COUNT ? Names()[layer] : std::string();
}

// Unknown names add no bit. With the defaults, "Water" and "UI" give 16 | 32 = 48.
int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        if (layer >= 0)
            mask |= 1 << layer;
    }
    return mask;
}

void Layers::ResetToDefaults() {
    auto& names = Names();
    names.fill({});
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}
