#pragma once

#include <string>
#include <string_view>

// Named physics and render layers (0..31). Content names them; layer 0 is "Default".
class Layers {
public:
    static constexpr int COUNT = 32;
    static void Define(int layer, std::string name);
    static int NameToLayer(std::string_view name); // -1 when unknown
    static std::string LayerToName(int layer);     // "" when unnamed
    static int GetMask(std::initializer_list<std::string_view> names);
    static void ResetToDefaults();
};
