/*
 * Keeps a list of live particles, moves it on with game time and turns it into a mesh of
 * camera-facing squares. Once a frame `Advance` ages, moves and removes particles, then emits new
 * ones for the time that passed. Before each picture `Rebuild` writes the survivors into the mesh,
 * and `Gather` hands that mesh to the passes, so it has nothing to offer before the first
 * `Rebuild`. `Play` and `Stop` only switch emission: particles already alive run out their lives
 * either way.
 */
#include "engine/render/ParticleSystem.h"

namespace Engine {

namespace {

constexpr float gravity = 9.81f;
constexpr int spriteSize = 64;

std::shared_ptr<Texture> SoftSprite() {
    std::vector<std::uint8_t> rgba(spriteSize * spriteSize * 4, 255);
    for (int y = 0; y < spriteSize; ++y) {
        for (int x = 0; x < spriteSize; ++x) {
            const Vec2 offset = (Vec2(float(x), float(y)) + 0.5f) / float(spriteSize) * 2.0f - 1.0f;
            // Full in the middle and fading smoothly to nothing at the rim: no square edges.
            const float edge = 1 - SmoothStep(0, 1, Length(offset));
            // Only alpha varies; the colour stays white so that the tint decides it. Halfway to
            // the rim `edge` is 0.5, giving 0.25 * 255 + 0.5, stored as 64.
            rgba[(y * spriteSize + x) * 4 + 3] = static_cast<std::uint8_t>(edge * edge * 255 + 0.5f);
        }
    }
    auto texture = Texture::FromPixels(spriteSize, spriteSize, std::move(rgba));
    texture->Name = "Soft particle";
    texture->Wrap = TextureWrap::Clamp;
    return texture;
}

}  // namespace

const std::shared_ptr<Material>& ParticleSystem::DefaultMaterial() {
    // Built on first use and then shared by every system without a material, so a change to it
    // shows in all of them.
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Make(Colors::White, "Soft particle");
        made->MainTexture = SoftSprite();
        made->Blend = BlendMode::Transparent;
        made->Shade = Shading::Unlit;
        made->CastsShadows = false;
        return made;
    }();
    return material;
}

template <class Action>
void ParticleSystem::ForTree(bool withChildren, const Action& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : FindAllInChildren<ParticleSystem>(Inactive::Include)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) {
        // A system already playing keeps its place in the cycle; only a stopped one starts from
        // zero.
        if (!system.playing) system.cycleTime = 0;
        system.playing = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem& system) {
        system.playing = false;
        // Dropped so that a fraction owed before the stop does not bring forward the first
        // particle after the next `Play`.
        system.emitDebt = 0;
        if (clear) system.particles->clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& system) { system.particles->clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Only this system, since each one below has its own `PlayOnEnable`.
    if (PlayOnEnable) Play(false);
}

void ParticleSystem::Spawn() {
    // At the limit new particles are dropped, not queued, and the living ones stay.
    if (static_cast<int>(particles->size()) >= MaxParticles) return;
    if (!*random) random->emplace(0x9e3779b97f4a7c15ull ^ Id().Serial);
    RandomStream& dice = **random;
    // A direction within the cone around +z, spread evenly over the cap of the sphere.
    const float cosine = LerpUnclamped(1, std::cos(Radians(Clamp(ConeAngle, 0.0f, 180.0f))), dice.Value());
    // Rounding can push the squared cosine just above 1; the clamp keeps the root from becoming
    // NaN.
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = dice.Range(0.0f, 2 * Pi);
    const Vec3 local(sine * std::cos(turn), sine * std::sin(turn), cosine);
    const Vec3 start = dice.InsideSphere() * Radius;
    Particle particle;
    // The floor keeps the division by `Lifetime` in `BuildMesh` finite.
    particle.Lifetime = std::max(0.01f, dice.Range(Lifetime.x, Lifetime.y));
    particle.Size = dice.Range(Size.x, Size.y);
    particle.Tint = StartColor;
    const float speed = dice.Range(Speed.x, Speed.y);
    if (Space == ParticleSpace::World) {
        const Transform& transform = GetTransform();
        particle.Position = transform.PointToWorld(start);
        particle.Velocity = transform.DirectionToWorld(local) * speed;
    } else {
        particle.Position = start;
        particle.Velocity = local * speed;
    }
    particles->push_back(particle);
}

void ParticleSystem::EmitByTime(float from, float to) {
    // At a rate of 10 and steps of 0.016 s the debt grows by 0.16: the seventh step reaches 1.12,
    // emits one and carries 0.12 over.
    emitDebt += Rate * (to - from);
    const int whole = FloorToInt(emitDebt);
    emitDebt -= float(whole);
    Emit(whole);
    for (const ParticleBurst& burst : Bursts) {
        // Half-open, so a burst on the border between two steps fires once, and one at time 0
        // fires as each cycle starts.
        if (burst.Time >= from && burst.Time < to) Emit(burst.Count);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    const Vec3 fall = Vec3(0, -gravity * GravityScale, 0) * dt;
    // Local particles keep their velocity in the object's space, so world-down has to be turned
    // into it.
    const Vec3 localFall = Space == ParticleSpace::Local ? GetTransform().DirectionToLocal(fall) : fall;
    for (Particle& particle : *particles) {
        particle.Age += dt;
        // Without the clamp, a drag times step above 1 would reverse the velocity.
        particle.Velocity = particle.Velocity * std::max(0.0f, 1 - Drag * dt) + localFall;
        particle.Position += particle.Velocity * dt;
    }
    // Runs before emission, so the dead free their places under `MaxParticles` and new particles
    // begin at age 0.
    std::erase_if(*particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!playing) return;
    float remaining = dt;
    // A long frame may cross the end of a cycle; each part emits what it owes.
    while (remaining > 0 && playing) {
        // With a duration of 5, a time of 4.9 and 0.3 s to go, this takes 0.1, wraps to 0, then
        // takes 0.2.
        const float step = std::min(remaining, std::max(Duration - cycleTime, 0.0f));
        EmitByTime(cycleTime, cycleTime + step);
        cycleTime += step;
        remaining -= step;
        if (cycleTime >= Duration) {
            // A zero duration makes every step zero, so looping on it would never use up
            // `remaining`.
            if (Looping && Duration > 0) {
                cycleTime = 0;
            } else {
                playing = false;
            }
        }
    }
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForTree(withChildren, [seconds](ParticleSystem& system) { system.Simulate(seconds); });
}

void ParticleSystem::Advance() {
    Simulate(Time::Delta());
}

void ParticleSystem::Rebuild() {
    BuildMesh();
}

void ParticleSystem::BuildMesh() const {
    if (!*mesh) *mesh = std::make_shared<Mesh>();
    Mesh& shape = **mesh;
    shape.Positions.clear();
    shape.Normals.clear();
    shape.Uvs.clear();
    shape.Colors.clear();
    shape.Indices.clear();
    const Transform& transform = GetTransform();
    static constexpr Vec2 corners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (const Particle& particle : *particles) {
        const float life = particle.Age / particle.Lifetime;
        const Color tint = ColorOverLife.Keys().empty() ? particle.Tint : particle.Tint * ColorOverLife.At(life);
        const float size = particle.Size * (SizeOverLife.Keys().empty() ? 1 : SizeOverLife.At(life));
        const Vec3 centre =
            Space == ParticleSpace::World ? particle.Position : transform.PointToWorld(particle.Position);
        const auto base = static_cast<std::uint32_t>(shape.Positions.size());
        for (const Vec2& corner : corners) {
            shape.Positions.push_back(centre);
            // All four vertices sit at the centre; the corner and size travel in the normal,
            // because one mesh serves cameras that face different ways.
            shape.Normals.emplace_back(corner, size);
            shape.Uvs.push_back(corner + 0.5f);
            shape.Colors.push_back(tint);
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) shape.Indices.push_back(base + i);
    }
    shape.MarkChanged();
}

void ParticleSystem::Gather(std::vector<DrawItem>& items) const {
    if (particles->empty() || !*mesh) return;
    DrawItem item = BaseItem();
    item.Shape = mesh->get();
    item.Look = (SharedMaterial ? SharedMaterial : DefaultMaterial()).get();
    // The vertices are already in world space; the object's matrix from `BaseItem` would move them
    // twice.
    item.Model = Mat4(1);
    item.Geometry = Geometry::Billboard;
    item.Dynamic = true;
    item.CastShadows = false;
    items.push_back(item);
}

Bounds ParticleSystem::ComputeWorldBounds() const {
    Bounds bounds;
    const Transform& transform = GetTransform();
    float largest = 0;
    for (const Particle& particle : *particles) {
        bounds.Include(Space == ParticleSpace::World ? particle.Position : transform.PointToWorld(particle.Position));
        largest = std::max(largest, particle.Size);
    }
    // Without particles the box still needs a place, so it takes the object's position.
    if (bounds.IsEmpty()) bounds.Include(transform.Position());
    return bounds.Grown(largest);
}

}  // namespace Engine
