/*
 * Puts a graphic on a material made for the effect and feeds it shader values. Enabling finds the
 * graphic, builds the material and then calls Initialize; after that each frame ends in
 * UpdateShader, and disabling takes the material off again. ShineAnimation never touches the
 * material: it only writes shinePositon, which UIColorShine passes on at its next update.
 */
#include "game/weapons/visuals/SpriteShine.h"

#include "engine/canvas/CanvasMaterial.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Log.h"

namespace Game {

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Find<Graphic>();
    if (!uispriteRenderer) {
        Log::Warning("'{}' without UISpriteRenderer, disabled.", TypeName());
        SetEnabled(false);
        return;
    }
    if (CreateMaterial()) Initialize();
}

// Both shader checks come before the graphic is touched, so a failure leaves its current material
// in place.
bool UISpriteColorBase::CreateMaterial() {
    const std::string name = TypeName();
    if (!m_Shader) {
        Log::Warning("Failed to load '{0}', {1} disabled.", "Shader", name);
        SetEnabled(false);
        return false;
    }
    if (!m_Shader->IsSupported()) {
        Log::Warning("Shader '{0}' not supported, {1} disabled.", m_Shader->Name, name);
        SetEnabled(false);
        return false;
    }
    auto material = std::make_shared<CanvasMaterial>();
    material->Shader = m_Shader;
    material->Name = "UISprite/" + name;
    // What the graphic was drawn with carries over.
    if (const std::shared_ptr<CanvasMaterial>& previous = uispriteRenderer->Material) {
        if (previous->IsKeywordEnabled("PIXELSNAP_ON")) {
            material->SetFloat("PixelSnap", 1);
            material->EnableKeyword("PIXELSNAP_ON");
        }
        material->BaseColor = previous->BaseColor;
        material->MainTextureOffset = previous->MainTextureOffset;
        material->MainTextureScale = previous->MainTextureScale;
        if (previous->IsKeywordEnabled("_BumpMap")) {
            material->BumpMapOffset = previous->BumpMapOffset;
            material->BumpMapScale = previous->BumpMapScale;
        }
    }
    // The reference named previous is bound to this same member, so everything worth keeping must
    // be copied before this assignment replaces it.
    uispriteRenderer->Material = std::move(material);
    return true;
}

void UISpriteColorBase::OnFrame() {
    if (!uispriteRenderer) uispriteRenderer = Find<Graphic>();
    if (uispriteRenderer && uispriteRenderer->Material) UpdateShader();
}

// The graphic is left with no material of its own; the one it had before enabling is not put back.
// A material named "UI/Default" is left alone.
void UISpriteColorBase::OnDisable() {
    if (uispriteRenderer && uispriteRenderer->Material && uispriteRenderer->Material->Name != "UI/Default") {
        uispriteRenderer->Material = nullptr;
    }
}

// Names are turned into ids once per enabling, so a property name changed later takes effect only
// when the component is enabled again.
void UIColorShine::Initialize() {
    shineLocationParameterID = CanvasMaterial::PropertyToID(m_LocationPropertyName);
    shineWidthParameterID = CanvasMaterial::PropertyToID(m_ShineWidthPropertyName);
    shineEmissionParameterID = CanvasMaterial::PropertyToID(m_EmissionPropertyName);
}

// The material is dereferenced without a test because the base OnFrame calls this only after
// checking the graphic and its material.
void UIColorShine::UpdateShader() {
    CanvasMaterial& material = *uispriteRenderer->Material;
    material.SetFloat(shineLocationParameterID, shinePositon);
    material.SetFloat(shineWidthParameterID, shineWidth);
    material.SetFloat(shineEmissionParameterID, shineEmission);
}

void ShineAnimation::OnEnable() {
    // Each enabling starts the sweep from the beginning of the curve.
    t = 0;
    m_UIColorShine = Find<UIColorShine>();
}

void ShineAnimation::OnFrame() {
    // At speed 2 the curve is read at 1 after half a second. The value is not wrapped here, so
    // what follows the last key is up to the curve.
    t += speed * Time::RealDelta();
    if (m_UIColorShine) m_UIColorShine->shinePositon = animCurve.At(t);
}

}  // namespace Game
