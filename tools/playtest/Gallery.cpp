#include "tools/playtest/Gallery.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <fmt/core.h>

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/quality/QualityManager.h"
#include "tools/harness/Picture.h"

namespace Playtest {

namespace {

constexpr const char* GalleryCameraName = "Gallery camera";

std::map<std::string, PictureMaker>& Makers() {
    static std::map<std::string, PictureMaker> makers;
    return makers;
}

std::vector<GallerySet>& Sets() {
    static std::vector<GallerySet> sets;
    return sets;
}

}  // namespace

bool AddToGallery(std::string name, PictureMaker maker) {
    Makers().emplace(std::move(name), std::move(maker));
    return true;
}

int MakeGallery(const std::filesystem::path& folder, const std::string& prefix) {
    std::filesystem::create_directories(folder);
    int made = 0;
    for (const auto& [name, maker] : Makers()) {
        if (!name.starts_with(prefix)) continue;
        fmt::print("{}\n", name);
        maker(folder);
        ++made;
    }
    return made;
}

bool AddToGallery(GallerySet set) {
    Sets().push_back(std::move(set));
    return true;
}

Engine::Camera& LookFrom(Engine::Vec3 position, Engine::Vec3 target, float fieldOfView) {
    using namespace Engine;
    Ref<SceneObject> object = FindObject(GalleryCameraName);
    if (!object) object = SceneObject::Create(GalleryCameraName);
    object->GetTransform().SetPose(position, LookRotation(target - position));
    Ref<Camera> camera = object->Find<Camera>();
    if (!camera) camera = object->Add<Camera>();
    camera->FieldOfView = fieldOfView;
    camera->Clear = ClearMode::Sky;
    // Any other camera would draw its own picture underneath, and be paid for in the figures.
    for (const Ref<Camera>& other : FindAllInScene<Camera>()) {
        if (other != camera) other->SetEnabled(false);
    }
    return *camera;
}

int DrawGallery(const std::filesystem::path& folder, const std::string& prefix) {
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const GallerySet& set : Sets()) {
        const bool wanted = std::ranges::any_of(
            set.Pictures, [&](const GalleryPicture& picture) { return picture.Name.starts_with(prefix); });
        if (!wanted) continue;
        Harness::Stage stage;
        Content::RegisterScenes();
        // The pictures show the game at its best quality, and only after the scene's own start has applied it.
        Game::QualityManager::ChangeQuality(Game::QualityManager::UltraQualityLevelIndex, false);
        stage.EnterScene(set.Scene);
        // The scene's managers apply their settings, the camera's far clip among them, over its first frames; the
        // pictures arrange the camera after that.
        stage.AdvanceFrames(30);
        for (const GalleryPicture& picture : set.Pictures) {
            if (!picture.Name.starts_with(prefix)) continue;
            picture.Arrange(stage);
            stage.AdvanceFrames(1);
            const std::filesystem::path file = folder / (picture.Name + ".png");
            Harness::DrawToPng(file, 1280, 720);
            const Engine::FrameStats& drawn = Engine::World::Get<Engine::RenderSystem>().LastFrame();
            std::printf("%s: %d draws, %d triangles\n", file.c_str(), drawn.Drawn, drawn.Triangles);
            ++written;
        }
    }
    return written;
}

}  // namespace Playtest
