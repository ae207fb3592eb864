#include "content/environment/Underwater.h"

#include "engine/render/ScreenEffect.h"
#include "game/camera/events/UnderwaterEffect.h"

namespace Content::Environment {

namespace {

/// Sways the picture in slow waves, takes the red out of it and darkens it with depth towards the bottom of the view,
/// with a faint shimmer of light from the surface above.
constexpr const char* RippleShader = R"(
vec4 Effect(vec4 colour, vec2 uv) {
    vec2 sway = vec2(sin(uv.y * 34.0 + uTime * 1.9), cos(uv.x * 27.0 + uTime * 1.4)) * 0.0045;
    vec3 seen = texture(uSource, clamp(uv + sway, 0.001, 0.999)).rgb;
    vec3 water = uWater.rgb;
    vec3 filtered = seen * vec3(0.45, 0.8, 0.9);
    float depth = mix(0.6, 1.0, uv.y);
    float shimmer = 0.05 * max(0.0, sin(uv.x * 60.0 + uTime * 2.3) * sin(uv.y * 45.0 - uTime * 1.7)) * uv.y;
    return vec4(mix(filtered, water, 0.4) * depth + shimmer, 1.0);
}
)";

constexpr Color WaterColor = Color::Hex(0x16606f);

}  // namespace

Game::UnderwaterEffect& AddUnderwaterLook() {
    auto& look = SceneObject::Create("UnderwaterEffect").Add<Game::UnderwaterEffect>();
    look.FogColor = WaterColor;
    look.FogStartDistance = 28;
    return look;
}

void AddUnderwaterDistortion(Game::UnderwaterEffect& look, SceneObject& camera) {
    auto& ripple = camera.Add<Engine::ScreenEffect>();
    ripple.Shader = RippleShader;
    ripple.Parameters["uWater"] = Vec4(WaterColor.R, WaterColor.G, WaterColor.B, 1);
    ripple.SetEnabled(false);
    look.Distortion = ripple;
}

}  // namespace Content::Environment
