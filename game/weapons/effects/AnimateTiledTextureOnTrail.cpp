/*
 * Plays a sprite sheet on a trail by moving the texture offset of the renderer's material.
 * Creation picks the material, enabling sizes the tile and may call `Play`, and each frame then
 * counts `wait` down and runs `Step` as often as time demands. When `Step` reports the end of a
 * single play, `Finish` runs the callbacks and may hide the trail.
 */
#include "game/weapons/effects/AnimateTiledTextureOnTrail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"

namespace Game::Weapons {

void AnimateTiledTextureOnTrail::OnCreate() {
    renderer = Find<TrailRenderer>();
    // Callbacks registered before creation are dropped here.
    if (_enableEvents) _voidEventCallbackList.clear();
    if (renderer) ChangeMaterial(renderer->SharedMaterial, _newMaterialInstance);
}

void AnimateTiledTextureOnTrail::OnEnable() {
    CalcTextureSize();
    if (_playOnEnable) Play();
}

void AnimateTiledTextureOnTrail::OnDestroy() {
    _materialInstance.reset();
    _hasMaterialInstance = false;
}

void AnimateTiledTextureOnTrail::CalcTextureSize() {
    // The tile is one cell divided by the scale, less the buffer: a 2 × 2 sheet at scale 1 and no
    // buffer gives 0.5 × 0.5.
    _textureSize = Vec2(1.0f / _columns, 1.0f / _rows) / _scale - _buffer;
    if (renderer && renderer->SharedMaterial) renderer->SharedMaterial->TextureScale = _textureSize;
}

void AnimateTiledTextureOnTrail::ChangeMaterial(const std::shared_ptr<Material>& material, bool newInstance) {
    if (!renderer || !material) return;
    if (newInstance) {
        // Offsets are written to the renderer's material, so without a copy the animation would
        // show on everything that shares it.
        _materialInstance = material->Copy();
        renderer->SharedMaterial = _materialInstance;
        _hasMaterialInstance = true;
    } else {
        renderer->SharedMaterial = material;
    }
    // The new material still has its own scale, so it must be sized again.
    CalcTextureSize();
}

void AnimateTiledTextureOnTrail::Play() {
    _isPlaying = false;
    if (renderer) renderer->SetEnabled(true);
    _index = _columns;
    _isPlaying = true;
    limit = _rows * _columns;
    wait = 0;
}

void AnimateTiledTextureOnTrail::OnFrame() {
    if (!_isPlaying) return;
    wait -= Time::Delta();
    // One long frame may take several steps. At 10 frames per second, a 0.25 s delta from `wait` 0
    // runs three, leaving 0.05 s, so the speed holds at low frame rates.
    while (_isPlaying && wait <= 0) {
        if (!Step()) Finish();
    }
}

bool AnimateTiledTextureOnTrail::Step() {
    // Wrapping adds nothing to `wait`, so the loop goes straight on to frame 0. A single play of a
    // 2 × 2 sheet shows 2, 3, then lowers `limit` to 2 and shows 0, 1; the next wrap finds `limit`
    // equal to `_columns` and ends it.
    if (_index >= limit) {
        _index = 0;
        if (_playOnce) {
            if (limit == _columns) return false;
            limit = _columns;
        }
        return true;
    }
    ApplyOffset();
    ++_index;
    wait += 1 / _framesPerSecond;
    return true;
}

void AnimateTiledTextureOnTrail::Finish() {
    if (_enableEvents) {
        for (const VoidEvent& callback : _voidEventCallbackList) callback();
    }
    if (_disableUponCompletion && renderer) renderer->SetEnabled(false);
    _isPlaying = false;
}

void AnimateTiledTextureOnTrail::ApplyOffset() const {
    const float row = std::floor(static_cast<float>(_index) / _columns);
    // Rows count down from the top of the offset range: on a 2 × 2 sheet, index 3 is row 1 and
    // gives (0.5, 0.5).
    Vec2 offset(static_cast<float>(_index) / _columns - row, 1 - row / _rows);
    if (offset.y == 1) offset.y = 0;
    // Centres a tile smaller than its cell: 0.25 wide in a 0.5 cell shifts by 0.125.
    offset.x += (1.0f / _columns - _textureSize.x) / 2;
    offset.y += (1.0f / _rows - _textureSize.y) / 2;
    offset += _offset;
    if (renderer && renderer->SharedMaterial) renderer->SharedMaterial->TextureOffset = offset;
}

void AnimateTiledTextureOnTrail::RegisterCallback(VoidEvent callback) {
    if (!_enableEvents) {
        Log::Warning(
            "AnimateTiledTextureOnTrail: You are attempting to register a callback but the events of this object are "
            "not enabled!");
        return;
    }
    _voidEventCallbackList.push_back(std::move(callback));
}

void AnimateTiledTextureOnTrail::UnRegisterCallback(const VoidEvent& callback) {
    if (!_enableEvents) {
        Log::Warning(
            "AnimateTiledTextureOnTrail: You are attempting to un-register a callback but the events of this object "
            "are not enabled!");
        return;
    }
    // Searching from the back removes the latest of equal callbacks, one per call; `base()` lies
    // one past the match, hence `std::prev`.
    const auto found = std::find(_voidEventCallbackList.rbegin(), _voidEventCallbackList.rend(), callback);
    if (found != _voidEventCallbackList.rend()) _voidEventCallbackList.erase(std::prev(found.base()));
}

}  // namespace Game::Weapons
