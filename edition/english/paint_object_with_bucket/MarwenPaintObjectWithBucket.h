#pragma once
// The bucket-painting activity: the pencil-painting game (items, a tray, Lumo with the letter
// sign, right and wrong items, hints, completion) played with buckets of paint. A bucket tips
// over and pours along the item's diagonal; on an item of the letter its splashes grow and stay,
// on any other they burst while the bucket pours slowly, and the item then shrinks away.
//
// BucketController is also the painter of the one-object colouring activity, which pours its
// own way (BeginPaint) but fades and shows as here. A tray entry that is no BucketHierarchy is
// logged and stops the set-up: the activity then offers only the pass button.

#include <memory>
#include <vector>

#include "edition/english/pencil_painting/MarwenPencilPaintingActivity.h"
#include "edition/kit/MarwenRandomTemplateActivityState.h"
#include "platform/tween/Tween.h"

namespace Platform {
class ParticleSystem;
}

namespace Velmoor::Marwen::Core::Activities::PaintObjectWithBucket {

using PencilPainting::IPencilTarget;
using PencilPainting::MarwenPaintObjectWithPencilCommonHierarchy;
using PencilPainting::PencilController;
using PencilPainting::PencilHierarchy;

class MarwenPaintObjectWithBucketActivity final
    : public PencilPainting::MarwenPaintObjectWithPencilActivity {
 public:
  MarwenPaintObjectWithBucketActivity() = default;
};

class BucketHierarchy final : public PencilHierarchy {
 public:
  BucketHierarchy() = default;

  Platform::Ref<Platform::SpriteRenderer> BackSpriteRenderer;
  Platform::Ref<Platform::ParticleSystem> FlowParticleSystem;
  Platform::Ref<Platform::ParticleSystem> OutParticleSystem;
  // Where the paint lands, relative to the bucket's own position.
  Platform::Ref<Platform::Transform> PaintPointTransform;
  // The body that tilts while pouring.
  Platform::Ref<Platform::Transform> Root;
};

// The pour along a box's diagonal, bottom-left to top-right, as the bucket's own positions (the
// pour point lands on the diagonal): count + 1 points, count the larger cell count of the sides.
std::vector<Platform::Vector3> BucketPath(const Platform::Bounds& bounds,
                                          const Platform::Vector2& minSize,
                                          const Platform::Vector3& offset);

class BucketController : public PencilController {
 public:
  static constexpr float TiltDegrees = 35.0f;
  static constexpr float FirstMoveSeconds = 1.0f;
  static constexpr float TargetMoveSeconds = 0.3f;
  static constexpr float OtherMoveSeconds = 1.0f;
  static constexpr float LevelSeconds = 1.0f;
  static constexpr float TargetSplashScale = 15.0f;
  static constexpr float TargetSplashSeconds = 2.0f;
  static constexpr float OtherSplashScale = 3.0f;
  static constexpr float OtherSplashSeconds = 0.1f;
  static constexpr float OtherSplashGoneSeconds = 0.2f;

  BucketController(Platform::Ref<BucketHierarchy> hierarchy, Platform::Ref<Platform::Camera> camera,
                   Platform::Ref<MarwenPaintObjectWithPencilCommonHierarchy> commonHierarchy);
  ~BucketController() override;

  void Fade(float delay) override;
  void BeginPaint(IPencilTarget& target) override;
  void DoFade(const Platform::Ref<Platform::GameObject>& copy, float alpha) override;
  void Show() override;

  Platform::Sequence CreateFadeSequence(float delay, float alpha);
  void PlacePoint(const Platform::Vector3& point, IPencilTarget& target);

  const Platform::Ref<BucketHierarchy>& Bucket() const noexcept { return _hierarchy; }

 protected:
  // The common start of a pour: the painting order, the tray's input off, the move sound, the
  // target's colour and the particles'; returns where paint lands relative to the bucket.
  Platform::Vector3 BeginPour(IPencilTarget& target);
  // A pour's moves with the tilt over the first one and the streams started after it, then the
  // streams stopped, the bucket levelled and the painting handed in (owned by the bucket).
  void Pour(const std::vector<Platform::Vector3>& path, float firstSeconds, float moveSeconds,
            IPencilTarget& target, Base::Action<Platform::Vector3> place,
            Platform::Tween alongside = nullptr);

 private:
  Platform::Ref<BucketHierarchy> _hierarchy;
};

class MarwenPaintObjectWithBucketController final
    : public PencilPainting::MarwenPaintObjectWithPencilController {
 public:
  static constexpr const char* Name = "MarwenPaintObjectWithBucketController";

  using MarwenPaintObjectWithPencilController::MarwenPaintObjectWithPencilController;
  ~MarwenPaintObjectWithBucketController() override;

 protected:
  std::shared_ptr<PencilController> CreatePainter(
      const Platform::Ref<PencilHierarchy>& hierarchy) override;
};

class MarwenPaintObjectWithBucketActivityState final
    : public MarwenRandomTemplateActivityState<MarwenPaintObjectWithBucketActivity,
                                               MarwenPaintObjectWithBucketController> {
 public:
  MarwenPaintObjectWithBucketActivityState(
      Platform::Ref<MarwenPaintObjectWithBucketActivity> description,
      Core::LevelMarwenStateContext& levelContext);
  ~MarwenPaintObjectWithBucketActivityState() override;
};

}  // namespace Velmoor::Marwen::Core::Activities::PaintObjectWithBucket
