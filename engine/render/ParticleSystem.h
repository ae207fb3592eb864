#pragma once

#include <memory>
#include <optional>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class ParticleSpace {
    World,  ///< Particles stay where they were emitted when the system moves.
    Local,  ///< Particles move along with the system.
};

struct ParticleBurst {
    float Time = 0;  ///< Seconds into each cycle.
    int Count = 10;
};

/// Soft, camera-facing sprites: smoke, sparks, splashes, fire, stars. Particles live in game time, so a paused game
/// holds them still. They start inside a cone along the object's +z and change colour and size over their lives.
class ParticleSystem final : public Renderer {
public:
    // Each particle's start, chosen evenly between the two values.
    Vec2 Lifetime{1, 2};    ///< Seconds.
    Vec2 Speed{1, 3};       ///< Metres a second.
    Vec2 Size{0.3f, 0.5f};  ///< Metres across.
    Color StartColor = Colors::White;
    float GravityScale = 0;  ///< Of 9.81 m/s² downwards; negative rises, as smoke does.
    float Drag = 0;          ///< Per second: speed *= max(0, 1 - drag * dt).

    // Emission.
    float Duration = 5;  ///< Seconds in a cycle.
    bool Looping = true;
    bool PlayOnEnable = true;
    float Rate = 10;  ///< Particles a second while playing.
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 200;

    // Shape.
    float ConeAngle = 25;  ///< Degrees between +z and the widest direction; 180 emits in all directions.
    float Radius = 0;      ///< Metres from the centre within which particles start.

    // Over each particle's life, from 0 at birth to 1 at death; empty ramps change nothing.
    Gradient ColorOverLife;  ///< Multiplies the start colour, alpha included.
    Curve SizeOverLife;      ///< Multiplies the start size.

    ParticleSpace Space = ParticleSpace::World;
    /// Unlit, and normally blended; none uses a soft round sprite.
    std::shared_ptr<Material> SharedMaterial;

    ParticleSystem() : Renderer(true) { CastShadows = false; }

    /// Starts a cycle; `withChildren` does the same to the systems below.
    void Play(bool withChildren = true);
    /// Stops emitting; `clear` also removes the particles alive.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    /// Emits this many now, playing or not.
    void Emit(int count);
    /// Moves the particles on by `seconds` beside the frame's own advance, without restarting: for effects that run
    /// on real time while the game is paused.
    void Simulate(float seconds, bool withChildren);

    bool IsPlaying() const { return playing; }
    /// Playing, or with particles still alive.
    bool IsAlive() const { return playing || !particles->empty(); }
    int ParticleCount() const { return static_cast<int>(particles->size()); }

    void Advance() override;
    void Rebuild() override;
    void Gather(std::vector<DrawItem>& items) const override;

    /// The soft round sprite that systems without a material use.
    static const std::shared_ptr<Material>& DefaultMaterial();

protected:
    Bounds ComputeWorldBounds() const override;
    bool ShapeChanged() const override { return true; }
    void OnEnable() override;

private:
    struct Particle {
        Vec3 Position;  ///< In world space, or the object's space for a local system.
        Vec3 Velocity;
        float Age = 0, Lifetime = 1;
        float Size = 1;
        Color Tint;
    };

    template <class Action>
    void ForTree(bool withChildren, const Action& action);
    void Simulate(float dt);
    void EmitByTime(float from, float to);
    void Spawn();
    void BuildMesh() const;

    Transient<std::vector<Particle>> particles;
    Transient<std::optional<RandomStream>>
        random;  ///< Seeded by the object, so that looks never touch the game's source.
    mutable Transient<std::shared_ptr<Mesh>> mesh;
    bool playing = false;
    float cycleTime = 0;  ///< Seconds into the current cycle.
    float emitDebt = 0;   ///< Fractions of a particle owed by the rate.
};

}  // namespace Engine
