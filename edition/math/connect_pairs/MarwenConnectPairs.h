#pragma once
// Connect pairs: items showing quantities stand in two or more groups; the child draws a line from
// an item to the item of another group with the same quantity. A right pair (a quantity listed in
// Targets) lights up and stays animated; any other finished line disappears and costs a mistake.
// When every item of a listed quantity is paired, drawing locks and the activity completes
// NextLevelTimeout seconds later. The hint joins two items of different groups (a right pair once
// two mistakes are counted; none when no such pair is left).
//
// A missing template or scene component fails the state's Start with an error naming it, so the
// level counts the activity as unsuccessful; a group with fewer allowed items than places is
// logged and offers the pass button at once.

#include <memory>
#include <string>
#include <vector>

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
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class Collider2D;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::ConnectPairs {

struct MarwenConnectPairsGroupSettings {
  std::vector<std::int32_t> Items;
};

class MarwenConnectPairsActivity final : public MarwenActivityDescription {
 public:
  MarwenConnectPairsActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  float NextLevelTimeout = 8.0f;
  std::vector<MarwenConnectPairsGroupSettings> GroupSettings;
  std::vector<std::int32_t> Targets;
};

class MarwenConnectionPairsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenConnectionPairsItemHierarchy() = default;

  std::vector<Platform::Ref<Platform::Animator>> Animators;
  std::int32_t Target() const { return static_cast<std::int32_t>(Animators.size()); }
};

class MarwenConnectionPairsPlaceHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenConnectionPairsPlaceHierarchy() = default;

  Platform::Ref<Platform::Animator> Animator;  // NOLINT: the authored name
  Platform::Ref<Platform::Transform> Root;
  Platform::Ref<Platform::Collider2D> Collider2D;  // NOLINT: the authored name
};

class MarwenConnectionPairsGroupHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenConnectionPairsGroupHierarchy() = default;

  std::vector<Platform::Ref<MarwenConnectionPairsItemHierarchy>> Items;
  std::vector<Platform::Ref<MarwenConnectionPairsPlaceHierarchy>> Places;
};

class MarwenConnectionPairsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenConnectionPairsHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<DrawPath::MarwenDrawPathHierarchy> DrawPath;
  std::vector<Platform::Ref<MarwenConnectionPairsGroupHierarchy>> Groups;
  Platform::InspectorEvent<> OnCompleted;
  Platform::InspectorEvent<> OnWrongPath;
};

class MarwenConnectPairsItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float MaxAnimationOffset = 0.2f;

  static int Selected();
  static int Action();

  MarwenConnectPairsItemController(Platform::Ref<MarwenConnectionPairsItemHierarchy> item,
                                   Platform::Ref<MarwenConnectionPairsPlaceHierarchy> place,
                                   std::int32_t group);
  ~MarwenConnectPairsItemController() override;

  Base::Event<> Completed;

  std::int32_t Group() const noexcept { return _group; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  std::int32_t Target() const { return _itemHierarchy->Target(); }
  Platform::Vector3 Position() const;
  const Platform::Ref<MarwenConnectionPairsItemHierarchy>& ItemHierarchy() const noexcept {
    return _itemHierarchy;
  }
  const Platform::Ref<MarwenConnectionPairsPlaceHierarchy>& PlaceHierarchy() const noexcept {
    return _placeHierarchy;
  }

  bool HasPoint(const Platform::Vector3& point) const;
  void SetSelected(bool selected);
  void SetCompleted();

 private:
  Platform::Ref<MarwenConnectionPairsItemHierarchy> _itemHierarchy;
  Platform::Ref<MarwenConnectionPairsPlaceHierarchy> _placeHierarchy;
  std::int32_t _group = 0;
  bool _isCompleted = false;
};

class MarwenConnectPairsController final
    : public MarwenActivityController<MarwenConnectPairsActivity> {
 public:
  static constexpr const char* Name = "MarwenConnectPairsController";

  struct DrawPathPair {
    MarwenConnectPairsItemController* From = nullptr;
    MarwenConnectPairsItemController* To = nullptr;
  };
  using DrawPathController = DrawPath::MarwenDrawPathController<DrawPathPair>;
  using DrawState = DrawPathController::DrawState;

  static constexpr float IntroTutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float TutorialMoveSeconds = 1.0f;
  // From this many mistakes on, the hint shows a right pair.
  static constexpr int RightHintMistakes = 2;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenConnectPairsController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenConnectPairsController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenConnectPairsItemController>>& Items() const noexcept {
    return _items;
  }
  const Platform::Ref<MarwenConnectionPairsHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::shared_ptr<DrawPathController>& DrawPathControl() const noexcept {
    return _drawPathController;
  }
  const std::shared_ptr<MarwenDrawPathTutorialController>& Tutorial() const noexcept {
    return _tutorial.Value();
  }

  // False when a group holds fewer allowed items than places.
  bool CreateItems();
  void PlayTutorial(float delay);
  void PlayFinishAnimation();
  void HandleBeginDraw(DrawState& state);
  void HandleDraw(DrawState& state);
  void HandleEndDraw(DrawState& state);
  void HandleItemCompleted();

 protected:
  void OnInit() override;

 private:
  bool IsTarget(std::int32_t quantity) const;
  void PlayPhrase(bool right);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenConnectionPairsHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<MarwenDrawPathTutorialController> _tutorial;
  std::vector<std::shared_ptr<MarwenConnectPairsItemController>> _items;
  std::shared_ptr<DrawPathController> _drawPathController;
};

class MarwenConnectPairsActivityState final
    : public MarwenRandomTemplateActivityState<MarwenConnectPairsActivity,
                                               MarwenConnectPairsController> {
 public:
  MarwenConnectPairsActivityState(Platform::Ref<MarwenConnectPairsActivity> description,
                                  Core::LevelMarwenStateContext& levelContext);
  ~MarwenConnectPairsActivityState() override;
};

}  // namespace Velmoor::Marwen::Core::Activities::ConnectPairs
