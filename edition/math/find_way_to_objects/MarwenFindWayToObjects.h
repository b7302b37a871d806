#pragma once
// Find way to objects: roads lead from the characters' start area to objects showing quantities.
// The child draws a line from the start to the object whose quantity is the target number (or
// back from it). A right line snaps onto the road, the road fades and the characters play the
// object's animation; any other finished line is erased and costs a mistake. Drawing is locked
// from the end of each line until the characters' animation ends; the activity completes when
// the last target's animation ends. The trace hint runs along a road (or straight to an object).
//
// A missing template or scene component fails the state's Start with an error naming it, so the
// level counts the activity as unsuccessful; a play field without a target object is logged and
// offers the pass button at once.

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenDrawPathController.h"
#include "edition/kit/MarwenRandomTemplateActivityState.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class BezierCurve;
class Collider2D;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::FindWayToObjects {

class MarwenFindWayToObjectsActivity final : public MarwenActivityDescription {
 public:
  MarwenFindWayToObjectsActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  std::int32_t TargetNumber = 0;
};

class MarwenFindWayToObjectsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindWayToObjectsItemHierarchy() = default;

  std::int32_t Count = 0;
  std::string AnimationTriggerName;
  Platform::Ref<Platform::Collider2D> Collider2D;  // NOLINT: the authored name
  Platform::Ref<Platform::BezierCurve> PathCurve;
  Platform::Ref<Platform::SpriteRenderer> RoadSpriteRenderer;
  Platform::Ref<Platform::Animator> Animator;  // NOLINT: the authored name
};

class MarwenFindWayToObjectsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindWayToObjectsHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  std::vector<Platform::Ref<MarwenFindWayToObjectsItemHierarchy>> Items;
  Platform::Ref<Platform::Collider2D> StartCollider2D;
  Platform::Ref<Platform::Animator> Characters;
  Platform::Ref<DrawPath::MarwenDrawPathHierarchy> DrawPath;
  Platform::Ref<Platform::AudioSource> WrongSound;
};

class MarwenFindWayToObjectsItemController;

class IMarwenFindWayCharactersController {
 public:
  virtual ~IMarwenFindWayCharactersController() = default;
  virtual Base::Event<>& AnimationPlayed() = 0;
  virtual void PlayWrong(MarwenFindWayToObjectsItemController* item) = 0;
  virtual void Play(const std::string& triggerName) = 0;
};

class MarwenFindWayToObjectsItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr int PathSteps = 30;
  static constexpr float RoadFadeSeconds = 0.3f;

  MarwenFindWayToObjectsItemController(Platform::Ref<MarwenFindWayToObjectsItemHierarchy> hierarchy,
                                       std::int32_t targetNumber);
  ~MarwenFindWayToObjectsItemController() override;

  Base::Event<> Completed;

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  Platform::Vector3 Position() const;
  const Platform::Ref<Platform::BezierCurve>& PathCurve() const { return _hierarchy->PathCurve; }
  const Platform::Ref<MarwenFindWayToObjectsItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  bool HasPath() const;
  // One contour: the road's points at every thirtieth of its length.
  std::vector<std::vector<Platform::Vector3>> GetPath() const;
  bool HasPoint(const Platform::Vector3& point) const;
  void SetCompleted(IMarwenFindWayCharactersController& characters);
  void SetWrong(IMarwenFindWayCharactersController& characters);

 private:
  void PlayOwn(IMarwenFindWayCharactersController& characters);

  Platform::Ref<MarwenFindWayToObjectsItemHierarchy> _hierarchy;
  bool _isTarget = false;
  bool _isCompleted = false;
};

// The characters inside the activity object: each trigger leads to a state whose reactor is
// tagged "End", and that reactor ends the animation.
class MarwenFindWayEmbeddedCharactersController final : public Quarn::Disposable::DisposableBase,
                                                        public IMarwenFindWayCharactersController {
 public:
  explicit MarwenFindWayEmbeddedCharactersController(Platform::Ref<Platform::Animator> characters);
  ~MarwenFindWayEmbeddedCharactersController() override;

  Base::Event<>& AnimationPlayed() override { return _animationPlayed; }
  void PlayWrong(MarwenFindWayToObjectsItemController* item) override;
  void Play(const std::string& triggerName) override;

 private:
  Platform::Ref<Platform::Animator> _characters;
  Base::Event<> _animationPlayed;
};

// The environment's heroes: their reactions have no end signal, so it follows on a timer.
class MarwenFindWayStandardCharactersController final : public Quarn::Disposable::DisposableBase,
                                                        public IMarwenFindWayCharactersController {
 public:
  static constexpr float RightSeconds = 2.5f;
  static constexpr float WrongSeconds = 1.0f;

  MarwenFindWayStandardCharactersController(Base::Action<> playWrong, Base::Action<> playRight);
  ~MarwenFindWayStandardCharactersController() override;

  Base::Event<>& AnimationPlayed() override { return _animationPlayed; }
  void PlayWrong(MarwenFindWayToObjectsItemController* item) override;
  void Play(const std::string& triggerName) override;

 private:
  void RaiseAfter(float seconds);

  Base::Action<> _playWrong;
  Base::Action<> _playRight;
  Base::Event<> _animationPlayed;
};

class MarwenFindWayToObjectsController final
    : public MarwenActivityController<MarwenFindWayToObjectsActivity> {
 public:
  static constexpr const char* Name = "MarwenFindWayToObjectsController";

  using DrawPathController =
      DrawPath::MarwenDrawPathController<MarwenFindWayToObjectsItemController*>;
  using DrawState = DrawPathController::DrawState;

  static constexpr float IntroTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float RoadTraceSeconds = 0.05f * MarwenFindWayToObjectsItemController::PathSteps;
  static constexpr float StraightTraceSeconds = 2.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenFindWayToObjectsController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenFindWayToObjectsController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenFindWayToObjectsItemController>>& Items() const noexcept {
    return _items;
  }
  const Platform::Ref<MarwenFindWayToObjectsHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::shared_ptr<DrawPathController>& DrawPathControl() const noexcept {
    return _drawPathController;
  }
  const std::shared_ptr<MarwenDrawPathTutorialController>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

  void CreateItems();
  void PlayTutorial(float delay);
  void AlignPathAndSetItemCompleted(MarwenFindWayToObjectsItemController& item);
  void HandleBeginDraw(DrawState& state);
  void HandleEndDraw(DrawState& state);
  void HandleItemCompleted();
  void HandleAnimationPlayed();

 protected:
  void OnInit() override;

 private:
  bool InStart(const Platform::Vector3& point) const;
  MarwenFindWayToObjectsItemController* ItemAt(const Platform::Vector3& point) const;

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenFindWayToObjectsHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<MarwenDrawPathTutorialController> _tutorial;
  std::vector<std::shared_ptr<MarwenFindWayToObjectsItemController>> _items;
  std::shared_ptr<DrawPathController> _drawPathController;
  std::shared_ptr<Quarn::Disposable::DisposableBase> _charactersOwner;
  IMarwenFindWayCharactersController* _characters = nullptr;
};

class MarwenFindWayToObjectsActivityState final
    : public MarwenRandomTemplateActivityState<MarwenFindWayToObjectsActivity,
                                               MarwenFindWayToObjectsController> {
 public:
  MarwenFindWayToObjectsActivityState(Platform::Ref<MarwenFindWayToObjectsActivity> description,
                                      Core::LevelMarwenStateContext& levelContext);
  ~MarwenFindWayToObjectsActivityState() override;
};

}  // namespace Velmoor::Marwen::Core::Activities::FindWayToObjects
