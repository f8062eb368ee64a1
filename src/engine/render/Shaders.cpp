/*
 * Holds the GLSL source of four programs as vertex and fragment pairs: lit surfaces, shadow depth,
 * particles and the flat overlay. The surface vertex stage places each point in world space and in
 * both light spaces. Its fragment stage takes the colour, tints it near hole rims, then returns
 * early for arc and unlit modes or goes on to sun, shadow and fog. The shadow pair draws the depth
 * that the surface stage later compares against, so both must use the same light matrix for a map.
 * Uniform names and attribute locations form the contract with the drawing code.
 */
#include "engine/render/Shaders.h"

namespace Shaders {

// The matrix in aModel takes up locations 4 to 7, one per column, which is why aTint sits at 8.
// The world position is worked out once and projected three times: for the camera, the moving
// casters' map and the still casters' map. vNormal goes out neither normalised nor corrected for
// uneven scale, because SURFACE_FS takes the true face normal from screen derivatives and uses
// vNormal only to choose which side it points to. A normal of zero length is allowed: the side
// facing the camera is then taken.
const char* const SURFACE_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform mat4 uStillLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vLightPos;
out vec4 vStillLightPos;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aModel) * aNormal;
    vColor = aColor * aTint;
    vUv = aUv;
    vLightPos = uLightViewProj * world;
    vStillLightPos = uStillLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// Openings are cut with the stencil buffer rather than by discarding fragments, so that the solid
// variant keeps early depth rejection (the ground has several coplanar layers). Only the arc mode,
// compiled with CUTOUT, throws fragments away.
const char* const SURFACE_FS = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vLightPos;
in vec4 vStillLightPos;
uniform int uMode; // 0 lit, 1 unlit, 2 arc
uniform vec4 uColor;
uniform int uUseTex;
uniform sampler2D uTex;
uniform vec4 uTexST; // offset xy, scale zw
uniform float uArc;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
uniform float uShadowStrength;
uniform int uShadows; // 1: what moves, 2: what stands still, 3: both
uniform float uShadowTexel;
uniform float uStillShadowTexel;
uniform int uShadowTaps; // 1 or 4
uniform vec4 uMovingRect; // where the moving map holds casters: x0, y0, x1, y1
uniform highp sampler2DShadow uShadowMap;
uniform highp sampler2DShadow uStillShadowMap;
uniform int uCut;
uniform int uHoleCount;
uniform vec4 uHoles[16];      // centre x, centre z, radius, rim width
uniform vec4 uHoleColors[16];
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float ShadowIn(highp sampler2DShadow map, vec4 lightPos, float texel, float bias) {
    vec3 p = lightPos.xyz / lightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    if (uShadowTaps == 1)
        return texture(map, vec3(p.xy, p.z - bias));
    float sum = 0.0;
    sum += texture(map, vec3(p.xy + vec2(-0.7, -0.7) * texel, p.z - bias));
    sum += texture(map, vec3(p.xy + vec2(0.7, -0.7) * texel, p.z - bias));
    sum += texture(map, vec3(p.xy + vec2(-0.7, 0.7) * texel, p.z - bias));
    sum += texture(map, vec3(p.xy + vec2(0.7, 0.7) * texel, p.z - bias));
    return sum * 0.25;
}

float Shadow(vec3 n) {
    float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
    float bias = 0.0008 + 0.0025 * slope;
    float lit = 1.0;
    if ((uShadows & 2) != 0)
        lit = ShadowIn(uStillShadowMap, vStillLightPos, uStillShadowTexel, bias);
    if ((uShadows & 1) != 0 && lit > 0.0) {
        vec2 m = vLightPos.xy / vLightPos.w * 0.5 + 0.5;
        if (all(greaterThanEqual(m, uMovingRect.xy)) && all(lessThanEqual(m, uMovingRect.zw)))
            lit = min(lit, ShadowIn(uShadowMap, vLightPos, uShadowTexel, bias));
    }
    return lit;
}

vec3 Fog(vec3 c) {
    float d = distance(vWorld, uCameraPos);
    return mix(c, uFogColor, smoothstep(uFogRange.x, uFogRange.y, d) * 0.85);
}

void main() {
    vec4 base = vColor * uColor;
    if (uUseTex == 1)
        base *= texture(uTex, vUv * uTexST.zw + uTexST.xy);
    if (uCut == 1) {
        for (int i = 0; i < uHoleCount; i++) {
            vec4 h = uHoles[i];
            float d = distance(vWorld.xz, h.xy);
            float edge = h.z + h.w;
            if (d < edge) {
                float t = (d - h.z) / max(h.w, 1e-4);
                vec3 rim = uHoleColors[i].rgb * (1.15 - 0.35 * t);
                base.rgb = mix(rim, base.rgb, smoothstep(0.75, 1.0, t));
            }
        }
    }
    if (uMode == 2) {
        vec2 c = vUv * 2.0 - 1.0;
        float angle = degrees(atan(c.x, c.y));
        if (angle < 0.0)
            angle += 360.0;
        float r = length(c);
#ifdef CUTOUT
        if (angle > uArc || (uUseTex == 0 && (r > 1.0 || r < 0.72)))
            discard;
#endif
        fragColor = base;
        return;
    }
    if (uMode == 1) {
        fragColor = vec4(Fog(base.rgb), base.a);
        return;
    }
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 hint = dot(vNormal, vNormal) > 1e-8 ? vNormal : uCameraPos - vWorld;
    if (dot(n, hint) < 0.0)
        n = -n;
    float diffuse = max(dot(n, -uSunDir), 0.0);
    float shadow = uShadows != 0 ? Shadow(n) : 1.0;
    shadow = mix(1.0, shadow, uShadowStrength);
    vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uSunColor * diffuse * shadow);
    fragColor = vec4(Fog(lit), base.a);
}
)";

// Position and model matrix keep the locations they have in SURFACE_VS, so the same vertex layout
// can feed both. The transform must also stay the same as the one behind vLightPos and
// vStillLightPos, or surfaces would be compared with depths from another place.
const char* const SHADOW_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 4) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * aModel * vec4(aPos, 1.0);
}
)";

// The colour is a constant, and the depth is the rasteriser's own, as gl_FragDepth is not written.
// Nothing is discarded here, so a whole triangle casts a shadow even where its texture is
// transparent.
const char* const SHADOW_FS = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// There is no model matrix: corners must arrive already in world space. Locations 1 and 2 hold the
// texture coordinate and colour, unlike in SURFACE_VS, so the two need separate vertex layouts.
const char* const PARTICLE_VS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Draws a soft round dot without a texture. The distance r is 0 in the middle of the quad and 1 at
// the middle of each side; alpha is full up to 0.55 and gone at 1. At vUv (0.9, 0.5), r is 0.8 and
// about 42% of the alpha is left. The corners lie beyond 1 and are discarded, so they write no
// depth either. The colour is not multiplied by alpha.
const char* const PARTICLE_FS = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (a <= 0.003)
        discard;
    fragColor = vec4(vColor.rgb, a);
}
)";

// Turns pixels counted from the top left into clip space, flipping y because clip space points up.
// On a 720 x 1280 screen, (0, 0) becomes (-1, 1) and (360, 320) becomes (0, 0.5). Neither part of
// uScreen may be 0, as both are divisors.
const char* const OVERLAY_VS = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The marker in vUv.x lets plain and textured triangles share one draw call. It is interpolated
// across the triangle, so all three corners of a plain one must carry it.
const char* const OVERLAY_FS = R"(
in vec2 vUv;
in vec4 vColor;
uniform int uUseTex;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    // Plain-colour triangles in a textured draw carry a texture coordinate far below 0.
    if (uUseTex == 1 && vUv.x > -1000.0)
        c *= texture(uTex, vUv);
    fragColor = c;
}
)";

} // namespace Shaders
