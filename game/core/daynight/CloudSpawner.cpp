/*
 * Keeps a stock of clouds drifting away from a scaled box. Three routines follow one another: the
 * first fills the pool with inactive copies, the second spreads a first batch along the drift, and
 * the third adds a few at a time without end. Each spawned cloud gets a `Move` routine of its own,
 * which puts it back into the pool once it is far enough away.
 */
#include "game/core/daynight/CloudSpawner.h"

#include <algorithm>

#include "game/core/timing/MainThreadDispatcher.h"

namespace Game {

namespace {
constexpr int FirstSpreadCount = 30;
}

void CloudSpawner::OnFirstFrame() {
    random.emplace(Seed);
    StartRoutine(FillPool());
}

Routine CloudSpawner::FillPool() {
    // Clouds are made one a frame, so that filling the sky costs no hitch.
    while (static_cast<int>(CloudsPool.size()) < poolSize && !Clouds.empty()) {
        const Ref<const SceneObject> original = random->Pick(Clouds);
        if (original) {
            SceneObject& cloud = Instantiate(*original, {.Parent = GetTransform()});
            // A cloud keeps its own size inside the scaled box.
            const Vec3 box = GetTransform().LocalScale();
            // Dividing by the box's scale cancels what the parent would add: a cloud of scale 2 in
            // a box of scale 100 gets 0.02. The lower bound keeps a flat box from dividing by
            // zero.
            cloud.GetTransform().SetLocalScale(original->GetTransform().LocalScale() / glm::max(box, Vec3(1e-4f)));
            cloud.SetActive(false);
            CloudsPool.emplace_back(cloud);
        }
        // Waiting even after an empty pick keeps the loop from spinning within one frame when
        // entries of `Clouds` are null.
        co_await EndOfFrame();
    }
    StartRoutine(FirstSpread());
}

Routine CloudSpawner::FirstSpread() {
    for (int i = 0; i < FirstSpreadCount; ++i) {
        // The first batch starts anywhere up to the distance where clouds vanish, so the sky does
        // not have to fill from the box outwards.
        Spawn(random->Range(0.0f, DistnceToDeSpawn));
        co_await EndOfFrame();
    }
    StartRoutine(SteadySpawning());
}

Routine CloudSpawner::SteadySpawning() {
    for (;;) {
        for (int i = 0; i < CountPerSpawn; ++i) {
            Spawn(Around(GetTransform().LocalScale().z / 2));
            co_await EndOfFrame();
        }
        co_await MainThreadDispatcher::GetWaitForSeconds(SpawnRate);
    }
}

void CloudSpawner::Spawn(float ahead) {
    // With all clouds in flight the spawn is skipped, so `poolSize` caps how many are seen at
    // once.
    if (CloudsPool.empty()) return;
    const Ref<SceneObject> cloud = CloudsPool.back();
    CloudsPool.pop_back();
    if (!cloud) return;
    CloudsPool_Spawned.push_back(cloud);
    const Transform& box = GetTransform();
    const Vec3 scale = box.LocalScale();
    cloud->GetTransform().SetPosition(box.Position() + box.Forward() * ahead + box.Up() * Around(scale.y / 2) +
                                      box.Right() * Around(scale.x / 2));
    cloud->SetActive(true);
    StartRoutine(Move(cloud));
}

Routine CloudSpawner::Move(Ref<SceneObject> cloud) {
    // Tested again after each wait, since the cloud may be destroyed between frames.
    while (cloud) {
        Transform& drifting = cloud->GetTransform();
        if (Distance(drifting.Position(), GetTransform().Position()) >= DistnceToDeSpawn) break;
        // The drift is along the box's forward axis taken in the cloud's own axes.
        drifting.SetPosition(drifting.Position() +
                             drifting.Rotation() * (GetTransform().Forward() * (Time::Delta() * speed)));
        co_await EndOfFrame();
    }
    if (!cloud) co_return;
    cloud->SetActive(false);
    std::erase(CloudsPool_Spawned, cloud);
    // The pool is used from its back, so this cloud is the next to be spawned.
    CloudsPool.push_back(cloud);
}

}  // namespace Game
