#pragma once

#include <string>

// The renderer's GLSL ES 3.00 programs. Each is assembled from a header of defines and a shared body.
namespace Engine::ShaderSources {

/// Variants of the scene shader, as defines.
inline constexpr const char* Skinned = "#define SKINNED\n";
inline constexpr const char* Billboard = "#define BILLBOARD\n";
inline constexpr const char* Ribbon = "#define RIBBON\n";
inline constexpr const char* Lit = "#define LIT\n";
/// Lit surfaces that take the sun's shadow map; without it no shadow is sampled.
inline constexpr const char* Shadowed = "#define SHADOWS\n";
/// Surfaces whose material has an emission texture; without it the emission is the material's colour alone.
inline constexpr const char* EmissionMap = "#define EMISSION_MAP\n";

/// Surfaces whose material has a main texture; without it the albedo is the material's and the vertices' colour.
inline constexpr const char* MainTexture = "#define MAIN_TEXTURE\n";

std::string SceneVertex(const std::string& defines);
std::string SceneFragment(const std::string& defines);
std::string ShadowVertex(const std::string& defines);
std::string ShadowFragment();
std::string FullScreenVertex();
std::string SkyVertex();
std::string SkyFragment();
/// `effect` defines `vec4 Effect(vec4 colour, vec2 uv)`; the default applies the tint and overlay colour.
std::string ScreenFragment(const std::string& effect);
std::string OverlayVertex();
std::string OverlayFragment();

}  // namespace Engine::ShaderSources
