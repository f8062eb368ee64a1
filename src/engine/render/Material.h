#pragma once

#include "engine/core/Math.h"
#include "engine/core/OverlayBatch.h"
#include "engine/render/Color.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// How a material is drawn.
enum class ShaderKind {
    Lit,   // sun, ambient and shadows
    Unlit, // colour and texture only
    Arc,   // a ring filled from 0 up to the angle "_Arc2" (degrees), for progress rings
};

// Opaque surfaces write depth; see-through ones are drawn after them, far to near, blended.
enum class RenderMode { Opaque, Transparent };

// A surface description: colour "_Color", main texture "_MainTex" with offset and scale, and named float
// properties. Materials are shared through shared_ptr; a change to a shared material shows on every
// renderer that uses it (MeshRenderer::GetMaterial makes a private instance instead).
class Material {
public:
    static constexpr const char* COLOR = "_Color";
    static constexpr const char* MAIN_TEX = "_MainTex";
    static constexpr const char* ARC = "_Arc2";

    Material() = default;
    explicit Material(std::string name, Color color = Colors::white, RenderMode mode = RenderMode::Opaque);

    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    RenderMode renderMode = RenderMode::Opaque;
    bool doubleSided = false;
    // Drawn without the parts of the ground that lie inside a hole's opening.
    bool cutByHoles = false;
    // See-through only: however many of its surfaces overlap on a pixel (a tower's walls, windows and
    // roof, several towers in a row), the pixel is veiled once, by the nearest. Drawn after the other
    // see-through surfaces.
    bool singleLayer = false;

    Color GetColor(std::string_view property = COLOR) const;
    void SetColor(std::string_view property, const Color& value);
    void SetColor(const Color& value) { SetColor(COLOR, value); }

    float GetFloat(std::string_view property) const; // 0 when unset
    void SetFloat(std::string_view property, float value);
    bool HasProperty(std::string_view property) const;

    std::shared_ptr<Texture2D> GetTexture(std::string_view property = MAIN_TEX) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    Vector2 GetTextureOffset(std::string_view property = MAIN_TEX) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureScale(std::string_view property = MAIN_TEX) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);

    std::shared_ptr<Material> Clone() const;

private:
    struct TextureSlot {
        std::shared_ptr<Texture2D> texture;
        Vector2 offset{0.0f};
        Vector2 scale{1.0f};
    };
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, TextureSlot, std::less<>> textures;
};
