#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

/// What the overlay can do to a graphic beyond drawing it.
enum class CanvasEffect {
    None,   ///< Nothing this device can run.
    Shine,  ///< A bright band across the graphic: "_ShineLocation" along it (0..1), "_ShineWidth", "_EmissionGain".
};

/// A shader of the interface: a named effect of the overlay.
struct CanvasShader {
    std::string Name;
    CanvasEffect Effect = CanvasEffect::None;

    bool IsSupported() const { return Effect != CanvasEffect::None; }

    /// The overlay's own shine.
    static std::shared_ptr<const CanvasShader> Shine();
};

/// How a graphic is drawn when it is not drawn plainly: its shader and the values the shader reads, by property id.
class CanvasMaterial {
public:
    std::string Name;
    std::shared_ptr<const CanvasShader> Shader;
    Color BaseColor = Colors::White;  ///< "_Color".
    Vec2 MainTextureOffset{0}, MainTextureScale{1};
    Vec2 BumpMapOffset{0}, BumpMapScale{1};

    /// The same id for the same name, for as long as the program runs.
    static int PropertyToID(std::string_view name);

    void SetFloat(int id, float value) { floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    /// 0 for a value never set.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.contains(std::string(keyword)); }

    CanvasEffect Effect() const { return Shader ? Shader->Effect : CanvasEffect::None; }

private:
    std::map<int, float> floats;
    std::set<std::string> keywords;
};

}  // namespace Engine
