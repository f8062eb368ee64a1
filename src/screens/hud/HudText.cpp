#include "screens/hud/HudText.h"

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"

#include "engine/render/Color.h"
#include "world/opponents/OpponentIndicator.h"

#include <charconv>
#include <fmt/format.h>

std::string ClockText(float time) {
    int t = static_cast<int>(time);
    return fmt::format("{}:{:02}", t / 60, t % 60);
}

std::string NameColorHex(const std::string& colorHex) {
    uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(colorHex.data(), colorHex.data() + colorHex.size(), rgb, 16);
    if (ec != std::errc() || end != colorHex.data() + colorHex.size() || colorHex.size() != 6)
        return colorHex; // not a colour this can lift: the text shows it as it came
    Color c = Colors::LiftedTo(Colors::Hex(rgb), OpponentIndicator::NAME_MIN_LUMINANCE);
    auto byte = [](float v) { return Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(c.x), byte(c.y), byte(c.z));
}

std::string LeaderRowText(const std::string& colorHex, const std::string& name, int score) {
    return fmt::format("<color=#{}>{}:</color> {}", NameColorHex(colorHex), name, score);
}

std::string FinalNameText(const std::string& colorHex, const std::string& name) {
    return "<color=#" + NameColorHex(colorHex) + ">" + name + "</color>";
}

std::string ReturningText(float barValue) {
    return fmt::format("Returning\n{} %", Mathf::RoundToInt(Mathf::Clamp(barValue, 0.0f, 100.0f)));
}

Vector4 PointColor(int point) {
    if (point <= 50)
        return Vector4{1.0f, 0.0f, 0.0f, 1.0f};
    if (point <= 150)
        return Vector4{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    return Vector4{0.0f, 1.0f, 0.0f, 1.0f};
}

// The HUD's canvas is laid out in screen pixels, so the camera's projection places a label directly.
bool HudScreenPoint(const Vector3& world, Vector2& screen) {
    Camera* camera = Camera::Main();
    if (!camera)
        return false;
    Vector3 p = camera->WorldToScreenPoint(world);
    if (!(p.z > 0.0f))
        return false; // behind the camera: no place on the screen
    screen = Vector2{p.x, p.y};
    return true;
}
