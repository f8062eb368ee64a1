/*
 * Stores surface properties by name in separate maps for colours, floats and textures. Getters
 * never insert: an unset name yields a default, so reading a material does not change what
 * HasProperty reports. Setters create the entry when it is missing.
 */
#include "engine/render/Material.h"

Material::Material(std::string name, Color color, RenderMode mode) : name(std::move(name)), renderMode(mode) {
    SetColor(COLOR, color);
}

Color Material::GetColor(std::string_view property) const {
    // The maps use std::less<>, so the string_view is looked up without building a temporary
    // string.
    auto it = colors.find(property);
    return it != colors.end() ? it->second : Colors::white;
}

void Material::SetColor(std::string_view property, const Color& value) {
    colors[std::string(property)] = value;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats.find(property);
    return it != floats.end() ? it->second : 0.0f;
}

void Material::SetFloat(std::string_view property, float value) {
    floats[std::string(property)] = value;
}

bool Material::HasProperty(std::string_view property) const {
    return colors.contains(property) || floats.contains(property) || textures.contains(property);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    auto it = textures.find(property);
    return it != textures.end() ? it->second.texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    // Only the image is replaced; an offset or scale set earlier stays, and a new slot starts with
    // offset 0 and scale 1.
    textures[std::string(property)].texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textures.find(property);
    return it != textures.end() ? it->second.offset : Vector2{0.0f};
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    // This may create a slot that has no image yet, so HasProperty can be true while GetTexture
    // returns null.
    textures[std::string(property)].offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = textures.find(property);
    return it != textures.end() ? it->second.scale : Vector2{1.0f};
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    textures[std::string(property)].scale = scale;
}

std::shared_ptr<Material> Material::Clone() const {
    // Colours, floats, offsets and scales become independent, but the texture pointers are copied,
    // so both materials still share the same images and see edits to their pixels.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}
