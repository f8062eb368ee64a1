#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <unordered_map>

// A linked GLSL program. Sources are written once for desktop GL 3.3 and GL ES 3.0: the version line
// and precision statements are prepended here.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure logs the compiler's message under `name` and returns false.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               std::string_view defines = "");
    bool IsValid() const { return program != 0; }
    void Use() const;
    int Location(const char* uniform);

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const Vector2& value);
    void Set(const char* uniform, const Vector3& value);
    void Set(const char* uniform, const Vector4& value);
    void Set(const char* uniform, const Matrix4x4& value);
    void SetArray(const char* uniform, const Vector4* values, int count);

    static bool useEsDialect; // true on GL ES contexts

private:
    unsigned program = 0;
    std::unordered_map<std::string, int> locations;
};
