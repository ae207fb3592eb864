#include "tools/playtest/Gallery.h"

#include <cstdio>

#include "content/Content.h"
#include "engine/render/RenderSystem.h"
#include "tools/harness/Picture.h"

namespace Playtest {

namespace {

std::vector<GallerySet>& Sets() {
    static std::vector<GallerySet> sets;
    return sets;
}

}  // namespace

bool AddToGallery(GallerySet set) {
    Sets().push_back(std::move(set));
    return true;
}

int DrawGallery(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const GallerySet& set : Sets()) {
        Harness::Stage stage;
        Content::RegisterScenes();
        stage.EnterScene(set.Scene);
        for (const GalleryPicture& picture : set.Pictures) {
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
