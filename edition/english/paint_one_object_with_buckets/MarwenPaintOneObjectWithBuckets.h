#pragma once
// The one-object colouring activity: one large object made of parts beside a tray of paint
// buckets, Lumo with the letter sign and a speaker button saying the object's word. The child
// paints every part, in any colour and order, by dropping a bucket on it or picking a bucket and
// tapping it: the bucket circles over the part while the part's colour blends from the present
// one to the bucket's. No answer is wrong; the last unpainted part completes the activity (the
// object plays its animation) and until then a part may be painted again in another colour.
//
// A missing template or scene component fails the state's Start with an error naming it; a tray
// entry that is no BucketHierarchy, or an object without parts, is logged and leaves only the
// pass button.

#include <memory>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/english/paint_object_with_bucket/MarwenPaintObjectWithBucket.h"
#include "edition/kit/MarwenRandomTemplateActivityState.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class Collider2D;
class Material;
class Renderer;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::PaintOneObjectWithBuckets {

using PaintObjectWithBucket::BucketController;
using PaintObjectWithBucket::BucketHierarchy;
using PencilPainting::IPencilTarget;
using PencilPainting::MarwenPaintObjectWithPencilCommonHierarchy;
using PencilPainting::PencilController;

class MarwenPaintOneObjectActivity final : public MarwenActivityDescription {
 public:
  MarwenPaintOneObjectActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  // Shown on Lumo's sign.
  std::string Target;
};

class MarwenPaintOneObjectItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaintOneObjectItemHierarchy() = default;

  Platform::Ref<Platform::Collider2D> Zone;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  // Its material's colour is what gets painted.
  Platform::Ref<Platform::Renderer> MeshRenderer;
};

class MarwenPaintOneObjectHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPaintOneObjectHierarchy() = default;

  Platform::Ref<MarwenPaintObjectWithPencilCommonHierarchy> Common;
  Platform::Ref<Platform::Animator> ObjectAnimator;
  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
  std::vector<Platform::Ref<MarwenPaintOneObjectItemHierarchy>> Items;
};

// The circle a bucket flies over a part (its own positions, so the pour point draws the circle):
// eight points 0.35 around the bounds' centre, counter-clockwise from the right.
std::vector<Platform::Vector3> CirclePath(const Platform::Bounds& bounds,
                                          const Platform::Vector3& offset);

// A bucket that colours by blending the part's colour while it circles, without stamps.
class BucketWithoutMaskController final : public BucketController {
 public:
  static constexpr float Radius = 0.35f;
  static constexpr int Points = 8;
  static constexpr float CircleFirstSeconds = 0.5f;
  static constexpr float CircleTargetSeconds = 0.2f;

  using BucketController::BucketController;
  ~BucketWithoutMaskController() override;

  void BeginPaint(IPencilTarget& target) override;
};

class MarwenPaintOneObjectWithBucketItemController final : public Quarn::Disposable::DisposableBase,
                                                           public IPencilTarget {
 public:
  explicit MarwenPaintOneObjectWithBucketItemController(
      Platform::Ref<MarwenPaintOneObjectItemHierarchy> hierarchy);
  ~MarwenPaintOneObjectWithBucketItemController() override;

  Base::Event<MarwenPaintOneObjectWithBucketItemController&> Selected;
  Base::Event<MarwenPaintOneObjectWithBucketItemController&> Painted;

  void BeginPaint(const Platform::Color& color) override;
  Platform::Bounds GetBounds() const override;
  void SetPainted(bool hideMask) override;
  bool IsTarget() const override { return true; }
  void AssignMask(const Platform::Ref<Platform::GameObject>&) override {}
  void Paint(float value) override;

  bool IsOver(const PencilController& bucket) const;
  bool IsPainted() const noexcept { return _isPainted; }
  const Platform::Color& Color() const noexcept { return _color; }
  const Platform::Ref<Platform::Material>& Material() const noexcept { return _material; }
  Platform::Vector3 TutorialHandPosition() const { return GetBounds().Center(); }
  const Platform::Ref<MarwenPaintOneObjectItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

 private:
  Platform::Ref<MarwenPaintOneObjectItemHierarchy> _hierarchy;
  Platform::Ref<Platform::Material> _material;
  Platform::Color _startColor = Platform::Color::White();
  Platform::Color _color = Platform::Color::White();
  Platform::Color _targetColor = Platform::Color::White();
  bool _isPainted = false;
};

class MarwenPaintOneObjectWithBucketController final
    : public MarwenActivityController<MarwenPaintOneObjectActivity> {
 public:
  static constexpr const char* Name = "MarwenPaintOneObjectWithBucketController";
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float CompleteDelay = 6.0f;
  static constexpr float SpeakerButtonSeconds = 0.7f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenPaintOneObjectWithBucketController(
      Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPaintOneObjectWithBucketController() override;

  using Item = MarwenPaintOneObjectWithBucketItemController;

  bool IsAllCompleted() const;
  const Platform::Ref<MarwenPaintOneObjectHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::vector<std::shared_ptr<BucketWithoutMaskController>>& Pencils() const noexcept {
    return _pencils;
  }
  const std::vector<std::shared_ptr<Item>>& Items() const noexcept { return _items; }
  const std::shared_ptr<SpeakerButtonController>& SpeakerButton() const noexcept {
    return _speakerButton;
  }
  PencilController* SelectedPencil() const noexcept { return _selectedPencil; }
  bool IsBusy() const noexcept { return _currentPencilBusy; }
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void HandlePencilSelected(PencilController& bucket);
  void HandlePencilDropped(PencilController& bucket);
  void HandlePencilReturned();
  void HandleItemSelected(Item& item);
  void HandleItemPainted(Item& item);
  void HandleSpeakerButtonClicked(SpeakerButtonController& button,
                                  const SpeakerButtonController::LinkedSoundReference& clip);
  void ProcessPaint(PencilController& bucket, Item& item);
  void StartTutorial(float delay);

 protected:
  void OnInit() override;
  void StartFinishAnimation();

 private:
  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenPaintOneObjectHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<BucketWithoutMaskController>> _pencils;
  std::vector<std::shared_ptr<Item>> _items;
  PencilController* _selectedPencil = nullptr;
  bool _currentPencilBusy = false;
  std::shared_ptr<SpeakerButtonController> _speakerButton;
};

class MarwenPaintOneObjectWithBucketActivityState final
    : public MarwenRandomTemplateActivityState<MarwenPaintOneObjectActivity,
                                               MarwenPaintOneObjectWithBucketController> {
 public:
  MarwenPaintOneObjectWithBucketActivityState(
      Platform::Ref<MarwenPaintOneObjectActivity> description,
      Core::LevelMarwenStateContext& levelContext);
  ~MarwenPaintOneObjectWithBucketActivityState() override;
};

}  // namespace Velmoor::Marwen::Core::Activities::PaintOneObjectWithBuckets
