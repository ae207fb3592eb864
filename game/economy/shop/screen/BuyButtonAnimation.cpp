/*
 * Restarts the purchase effect each time its object is switched on, running the glow and the spark
 * side by side, each growing before it fades.
 */
#include "game/economy/shop/screen/BuyButtonAnimation.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"

namespace Game::Shop {

void BuyButtonAnimation::OnEnable() {
    if (Sound) Sound->Play();
    if (BackGLow) {
        // The last run left the glow at alpha 0, so it is made visible again before the tween.
        BackGLow->SetAlpha(1);
        BackGLow->GetTransform().SetLocalScale(Vec3(1));
        const Ref<Image> glow = BackGLow;
        Tweens::Scale(glow->GetTransform(), Vec3(1), 0.2f).SetEase(Ease::OutBack).SetRealTime().OnComplete([glow] {
            if (glow) Tweens::Fade(*glow, 0, 0.1f).SetRealTime();
        });
    }
    if (!Spark) return;
    Spark->SetAlpha(0.85f);
    Spark->GetTransform().SetLocalScale(Vec3(0.1f));
    const Ref<Image> spark = Spark;
    const Ref<SceneObject> flash = GetObject();
    Tweens::Scale(spark->GetTransform(), Vec3(1.3f, 1, 1), 0.2f)
        .SetEase(Ease::OutBack)
        .SetRealTime()
        .OnComplete([spark, flash] {
            // The callback holds its own references and tests them, since the image may be gone
            // when the tween ends.
            if (!spark) return;
            Tweens::Fade(*spark, 0, 0.1f).SetRealTime().OnComplete([flash] {
                if (flash) flash->SetActive(false);
            });
        });
}

}  // namespace Game::Shop
