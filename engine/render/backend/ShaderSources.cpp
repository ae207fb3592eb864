/*
 * Builds the complete GLSL source of each shader the renderer compiles, as a new string on every
 * call. The version header comes first, then any defines, then a shared body whose `#ifdef`
 * branches those defines select. A scene program needs the same defines in its vertex and fragment
 * halves, because the values passed between them are declared under those names. Screen effects
 * are the exception in layout: their function is placed between a block of declarations and a
 * small `main`.
 */
#include "engine/render/backend/ShaderSources.h"

namespace Engine::ShaderSources {

namespace {

// GLSL ES accepts `#version` only at the very start of the source, so this stays apart from the
// bodies, whose raw strings begin with a line break. Fragment shaders have no default float
// precision, hence the `precision` lines.
const char* const version = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Define at most one of SKINNED, BILLBOARD and RIBBON. Only the plain branch uses `uModel`: bone
// matrices must already lead to world space, and sprites and ribbons arrive in world space. A
// sprite's `aNormal` holds its corner offset in xy and a scale in z. A ribbon's `aNormal` gives
// its direction, and its length is half the width: length 0.1 with `aUv.y` of 0 and 1 moves the
// two edges by -0.1 and +0.1. A ribbon seen end on has no side direction and collapses to zero
// width instead of dividing by zero.
const char* const sceneVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
in vec4 aBones;
in vec4 aWeights;

uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
uniform vec3 uCameraPosition;
uniform vec4 uTextureTransform;
#ifdef SKINNED
uniform mat4 uBones[64];
#endif

// Only what the variant's fragments read is passed on: every value a vertex carries costs each triangle's setup
// and each pixel's interpolation.
#if defined(MAIN_TEXTURE) || defined(EMISSION_MAP)
#define TEXTURED
#endif
out vec3 vWorld;
#ifdef LIT
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
out vec4 vColor;
#ifdef SHADOWS
out vec4 vShadow;
#endif

void main() {
    vec4 world;
    vec3 normal = aNormal;
#if defined(SKINNED)
    mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    world = skin * vec4(aPosition, 1.0);
    normal = mat3(skin) * aNormal;
#elif defined(BILLBOARD)
    // The corner is offset in view space, so the sprite faces every camera.
    vec4 centre = uView * vec4(aPosition, 1.0);
    vec2 corner = aNormal.xy * aNormal.z;
    world = vec4(aPosition, 1.0);
    normal = -vec3(uView[0][2], uView[1][2], uView[2][2]);
    vWorld = world.xyz;
    gl_Position = uProjection * (centre + vec4(corner, 0.0, 0.0));
#elif defined(RIBBON)
    // The line is widened across the direction to the camera, so it faces every camera.
    vec3 along = aNormal;
    vec3 toCamera = uCameraPosition - aPosition;
    vec3 side = cross(along, toCamera);
    float sideLength = length(side);
    side = sideLength > 1e-6 ? side / sideLength * length(along) : vec3(0.0);
    world = vec4(aPosition + side * (aUv.y * 2.0 - 1.0), 1.0);
    normal = normalize(toCamera);
#else
    world = uModel * vec4(aPosition, 1.0);
    normal = mat3(uModel) * aNormal;
#endif
    vWorld = world.xyz;
#ifdef LIT
    vNormal = normal;
#endif
#ifdef TEXTURED
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
#endif
    vColor = aColor;
#ifdef SHADOWS
    // Moving the looked-up point along the normal keeps flat surfaces from shadowing themselves.
    vShadow = uLightMatrix * vec4(world.xyz + normalize(normal + vec3(1e-6)) * 0.04, 1.0);
#endif
#ifndef BILLBOARD
    gl_Position = uViewProjection * world;
#endif
}
)";

// Points outside the shadow map count as lit. With a strength of 0.6 and half of the filtered taps
// lit, visibility is 1 - 0.6 * 0.5 = 0.7. Surfaces facing away from the sun skip the taps, since
// their sun term is zero anyway. Fog runs from `uFog.x` to `uFog.y` when `uFog.z` is above 0.5:
// between 10 and 50, a point 30 away is half fog. Emission is added after lighting, so shadows do
// not dim it, but fog still covers it.
const char* const sceneFragment = R"(
#if defined(MAIN_TEXTURE) || defined(EMISSION_MAP)
#define TEXTURED
#endif
in vec3 vWorld;
#ifdef LIT
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
in vec4 vColor;
#ifdef SHADOWS
in vec4 vShadow;
#endif

uniform vec4 uBaseColor;
uniform sampler2D uMainTexture;
uniform vec3 uEmission;
uniform sampler2D uEmissionTexture;
uniform vec3 uCameraPosition;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform float uShadowsOn;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;
uniform vec3 uFogColor;

out vec4 fragColor;

#ifdef SHADOWS
float SunVisibility() {
    if (uShadowsOn < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four taps half a texel apart, each filtered by the hardware's comparison over 2x2 texels, soften the edge
    // over about three texels for little cost.
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = (vec2(float(i & 1), float(i >> 1)) - 0.5) * uShadowTexel;
        lit += texture(uShadowMap, vec3(p.xy + offset, p.z - 0.0015));
    }
    lit /= 4.0;
    return 1.0 - uShadowStrength * (1.0 - lit);
}
#endif

void main() {
#ifdef MAIN_TEXTURE
    vec4 albedo = texture(uMainTexture, vUv) * uBaseColor * vColor;
#else
    vec4 albedo = uBaseColor * vColor;
#endif
#ifdef BILLBOARD
    if (albedo.a < 0.004) discard;
#endif
    vec3 colour = albedo.rgb;
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float facing = max(dot(n, uToSun), 0.0);
    vec3 sky = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#ifdef SHADOWS
    colour *= sky + uSunColor * facing * (facing > 0.0 ? SunVisibility() : 1.0);
#else
    colour *= sky + uSunColor * facing;
#endif
#endif
#ifdef EMISSION_MAP
    colour += uEmission * texture(uEmissionTexture, vUv).rgb;
#else
    colour += uEmission;
#endif
    if (uFog.z > 0.5) {
        float fog = clamp((distance(vWorld, uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        colour = mix(colour, uFogColor, fog);
    }
    fragColor = vec4(colour, albedo.a);
}
)";

// Vertices must land where `sceneVertex` puts them, or shadows part from their casters. So the
// skinned branch leaves out `uModel` here too. There is no sprite or ribbon branch; those defines
// would change nothing.
const char* const shadowVertex = R"(
in vec3 aPosition;
in vec4 aBones;
in vec4 aWeights;
uniform mat4 uModel;
uniform mat4 uLightMatrix;
#ifdef SKINNED
uniform mat4 uBones[64];
#endif
void main() {
#ifdef SKINNED
    mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    gl_Position = uLightMatrix * skin * vec4(aPosition, 1.0);
#else
    gl_Position = uLightMatrix * uModel * vec4(aPosition, 1.0);
#endif
}
)";

// Depth is written without any help from the fragment stage, but a GLSL ES program still has to
// have one.
const char* const shadowFragment = R"(
void main() {}
)";

// Needs no vertex buffer, just a draw of three vertices. Ids 0, 1 and 2 give corners (0,0), (2,0)
// and (0,2), which become clip positions (-1,-1), (3,-1) and (-1,3). The visible part therefore
// has `vUv` from 0 to 1.
const char* const fullScreenVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The direction is left at its full length, because normalising it per corner would bend the
// interpolated rays; the fragment shader normalises instead. Depth comes out as 1, the far plane,
// so a strict less-than test against a buffer cleared to 1 would reject the sky.
const char* const skyVertex = R"(
uniform mat4 uClipToWorld;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 clip = corner * 2.0 - 1.0;
    // The view ray through each corner; rays interpolate linearly across the screen, so one per corner does.
    vec4 far = uClipToWorld * vec4(clip, 1.0, 1.0);
    vec4 near = uClipToWorld * vec4(clip, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(clip, 1.0, 1.0);
}
)";

// `up` is the sine of the ray's elevation. The square root makes the zenith colour come in early:
// at 0.25 the smoothstep gives about 0.16 and the mix about 0.4. Below the horizon the ground
// colour is complete at -0.12, roughly 7 degrees down.
const char* const skyFragment = R"(
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec3 colour = up >= 0.0 ? mix(uHorizon, uZenith, sqrt(smoothstep(0.0, 1.0, up)))
                            : mix(uHorizon, uGround, smoothstep(0.0, 0.12, -up));
    fragColor = vec4(colour, 1.0);
}
)";

// Declarations only, placed ahead of the effect so that its code can read these uniforms. One that
// an effect leaves unused may be optimised away and then has no location.
const char* const screenFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uTint;
uniform vec4 uOverlay;
uniform vec4 uResolution;
uniform float uTime;
out vec4 fragColor;
)";

// The overlay's alpha is its share of the result: 0 leaves the tinted picture, 0.25 keeps three
// quarters of it and 1 replaces it. Output alpha is fixed at 1.
const char* const defaultEffect = R"(
vec4 Effect(vec4 colour, vec2 uv) {
    return vec4(mix(colour.rgb * uTint.rgb, uOverlay.rgb, uOverlay.a), 1.0);
}
)";

// Has to follow the effect's text, since GLSL needs a function declared before it is called.
const char* const screenMain = R"(
void main() { fragColor = Effect(texture(uSource, vUv), vUv); }
)";

// Positions are in the units of `uScreen`, counted from the bottom left: with a screen of 800 by
// 600, (400, 300) lands at the centre. `aPosition.z` is ignored, so depth cannot order overlays.
const char* const overlayVertex = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `uShine` holds the band's place along the diagonal, its half width and its strength. With place
// 0.5 and half width 0.2, a pixel at 0.6 gets half the strength. A width of 0 turns the band off,
// which also avoids a smoothstep with equal edges, undefined in GLSL.
const char* const overlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uAlpha;
uniform vec4 uShineArea;
uniform vec3 uShine;
out vec4 fragColor;
void main() {
    vec4 colour = texture(uTexture, vUv) * vColor;
    if (uShine.y > 0.0) {
        // Along the area's diagonal, 0 at its bottom left corner and 1 at its top right.
        vec2 across = (gl_FragCoord.xy - uShineArea.xy) / max(uShineArea.zw - uShineArea.xy, vec2(1.0));
        float along = (across.x + across.y) * 0.5;
        colour.rgb += uShine.z * (1.0 - smoothstep(0.0, uShine.y, abs(along - uShine.x)));
    }
    fragColor = vec4(colour.rgb, colour.a * uAlpha);
}
)";

}  // namespace

// Each define needs its own line break at the end, or the next one would run into it.
std::string SceneVertex(const std::string& defines) {
    return version + defines + sceneVertex;
}
std::string SceneFragment(const std::string& defines) {
    return version + defines + sceneFragment;
}
// SKINNED is the one define this body tests.
std::string ShadowVertex(const std::string& defines) {
    return version + defines + shadowVertex;
}
// Both parts are plain character pointers, which `+` cannot join, so the first is turned into a
// string.
std::string ShadowFragment() {
    return std::string(version) + shadowFragment;
}
std::string FullScreenVertex() {
    return std::string(version) + fullScreenVertex;
}
std::string SkyVertex() {
    return std::string(version) + skyVertex;
}
std::string SkyFragment() {
    return std::string(version) + skyFragment;
}
// A given effect replaces the default entirely, so it must apply `uTint` and `uOverlay` itself if
// it wants them.
std::string ScreenFragment(const std::string& effect) {
    return std::string(version) + screenFragment + (effect.empty() ? defaultEffect : effect) + screenMain;
}
std::string OverlayVertex() {
    return std::string(version) + overlayVertex;
}
std::string OverlayFragment() {
    return std::string(version) + overlayFragment;
}

}  // namespace Engine::ShaderSources
