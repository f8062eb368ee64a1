#include "screens/hud/HudText.h"

#include "engine/core/Mathf.h"
#include "engine/render/Camera.h"

#include <fmt/format.h>

std::string ClockText(float time) {
    int t = static_cast<int>(time);
    return fmt::format("{}:{:02}", t / 60, t % 60);
}

std::string LeaderRowText(const std::string& colorHex, const std::string& name, int score) {
    return fmt::format("<color=#{}>{}:</color> {}", colorHex, name, score);
}

std::string FinalNameText(const std::string& colorHex, const std::string& name) {
    return "<color=#" + colorHex + ">" + name + "</color>";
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
