/*
 * Builds a GLSL program from a vertex and a fragment body and sets its uniforms by name. Build
 * puts the version header and the defines before each body, compiles both, links them and only
 * then swaps the result in. Afterwards Use has to come before the Set calls, which write to
 * whichever program is current and find their target through a cache of locations.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Debug.h"
#include "engine/render/GL.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

// Read while a source is put together, so it must be set before the first Build; programs already
// built are not affected.
bool ShaderProgram::useEsDialect = false;

namespace {
// GLSL wants the version line first. ES fragment shaders have no default precision for float or
// sampler2DShadow, so the header gives both one.
std::string Header() {
    return ShaderProgram::useEsDialect ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                                       : "#version 330 core\n";
}

unsigned Compile(std::string_view name, GLenum kind, std::string_view body, std::string_view defines) {
    // Nothing is put between the parts: a define needs a line break after it, from its own end or
    // from the start of the body.
    std::string source = Header() + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        Debug::LogError(fmt::format("Shader {} ({}) does not compile: {}", name,
                                    kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

ShaderProgram::~ShaderProgram() {
    if (program)
        glDeleteProgram(program);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                          std::string_view defines) {
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    unsigned vs = Compile(name, GL_VERTEX_SHADER, vertexSource, defines);
    unsigned fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return false;
    }
    unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion; it lives on until the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof(log) - 1, nullptr, log);
        Debug::LogError(fmt::format("Shader {} does not link: {}", name, log));
        glDeleteProgram(p);
        return false;
    }
    // The former program goes only after the new one has linked, so a failed rebuild leaves it
    // usable.
    if (program)
        glDeleteProgram(program);
    program = p;
    // Locations belong to one linked program; old ones could point at other uniforms.
    locations.clear();
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

int ShaderProgram::Location(const char* uniform) {
    auto it = locations.find(uniform);
    if (it != locations.end())
        return it->second;
    int loc = glGetUniformLocation(program, uniform);
    // A name the program lacks gives -1, which is cached too; GL silently ignores writes to it.
    locations.emplace(uniform, loc);
    return loc;
}

void ShaderProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, const Vector2& value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}
void ShaderProgram::Set(const char* uniform, const Vector3& value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}
void ShaderProgram::Set(const char* uniform, const Vector4& value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}
void ShaderProgram::Set(const char* uniform, const Matrix4x4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
// The array's plain name locates its first element, and the rest follow. With a count of 0 the
// uniform keeps its former values.
void ShaderProgram::SetArray(const char* uniform, const Vector4* values, int count) {
    if (count > 0)
        glUniform4fv(Location(uniform), count, &values[0].x);
}
