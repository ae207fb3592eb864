#pragma once

#include <memory>
#include <string>

#include "engine/math/Curve.h"
#include "game/Game.h"

namespace Engine {
class Graphic;
struct CanvasShader;
}  // namespace Engine

namespace Game {

/// Gives the interface graphic on its object a material of its own on its shader while it is enabled, and writes the
/// shader's values to it every frame. Without a graphic or a shader the device can run, it switches itself off.
class UISpriteColorBase : public Component {
public:
    Ref<Graphic> uispriteRenderer;  ///< The graphic on its object.
    std::shared_ptr<const CanvasShader> m_Shader;

protected:
    UISpriteColorBase() = default;
    UISpriteColorBase(const UISpriteColorBase&) = default;

    /// The name its warnings and its material go by.
    virtual std::string TypeName() const = 0;
    virtual void Initialize() {}
    virtual void UpdateShader() {}

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// False when it had to switch itself off.
    bool CreateMaterial();
};

/// A bright band across the graphic at `shinePositon`.
class UIColorShine final : public UISpriteColorBase {
public:
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0;  ///< 0 at the graphic's bottom left corner, 1 at its top right.
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

private:
    std::string TypeName() const override { return "UIColorShine"; }
    void Initialize() override;
    void UpdateShader() override;

    int shineLocationParameterID = 0, shineWidthParameterID = 0, shineEmissionParameterID = 0;
};

/// Sweeps the shine beside it along its curve, in real time, so that it also moves while the game is paused.
class ShineAnimation final : public Component {
public:
    Curve animCurve;
    float speed = 1;

private:
    void OnEnable() override;
    void OnFrame() override;

    float t = 0;
    Ref<UIColorShine> m_UIColorShine;
};

}  // namespace Game
