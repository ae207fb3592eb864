#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Signal.h"
#include "game/Game.h"

namespace Engine {
class Material;
class TrailRenderer;
}  // namespace Engine

namespace Game::Weapons {

/// A callback without arguments, run when a single play ends.
using VoidEvent = Engine::Callback<>;

/// A flip-book on its trail's texture sheet: `_columns` × `_rows` frames, played from the second row on.
class AnimateTiledTextureOnTrail final : public Component {
public:
    int _columns = 2;
    int _rows = 2;
    Vec2 _scale{1};
    Vec2 _offset{0};
    Vec2 _buffer{0};
    float _framesPerSecond = 10;
    bool _playOnce = false;
    bool _disableUponCompletion = false;
    bool _enableEvents = false;
    bool _playOnEnable = true;
    bool _newMaterialInstance = false;

    void Play();
    void ChangeMaterial(const std::shared_ptr<Material>& material, bool newInstance);
    void RegisterCallback(VoidEvent callback);
    void UnRegisterCallback(const VoidEvent& callback);

    int Frame() const { return _index; }
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void CalcTextureSize();
    void ApplyOffset() const;
    /// One step of the tiling routine; false once a single play has ended.
    bool Step();
    void Finish();

    int _index = 0;
    Vec2 _textureSize{1};
    std::shared_ptr<Material> _materialInstance;
    bool _hasMaterialInstance = false;
    bool _isPlaying = false;
    std::vector<VoidEvent> _voidEventCallbackList;
    Ref<TrailRenderer> renderer;
    int limit = 0;
    float wait = 0;  ///< Seconds until the routine's next step.
};

}  // namespace Game::Weapons
