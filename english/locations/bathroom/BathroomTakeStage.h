#pragma once
// The bathroom's first stage: a belt carrying this game's things (the care activities' tools)
// mixed with distractors. A tap on a right thing shows it big with its English name while the
// avatar talks about it, then its counterpart appears in the bathroom; a distractor brings the
// avatar's wrong-answer reaction and never stops the belt. After the last right thing the belt
// leaves, the avatar moves down and, once the completed conversation ends, Completed is raised
// (once).
//
//   stage.Start(selection)   intro conversation → belt running (inactivity hint pending)
//   tap on a right thing     belt locked → shown and talked about → back to running
//   last right thing         belt away, avatar down → completed conversation → Completed
//
// The belt: the selected words first, then, when at most five were selected, the level's stubs
// up to seven things; shuffled; spread over max(view width + 3, 3 n) with equal spacing around
// the loop. One new-item conversation per game at most. A missing conversation is logged and
// counts as finished at once, so the stage never stalls. Main thread only; make it with
// std::make_shared (its tweens and conversations hold it weakly).

#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/learning/ItemSelectHelper.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHierarchies.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Camera;
class GameObject;
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class ConversationController;
class ConversationDescription;
class MainCamera;
class NewItemFxController;
class PlayerModel;
class RecognitionAvailabilityService;
class WordDescription;
class WordStatisticProvider;

// On a belt thing's template.
class BathroomItemHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  Platform::Ref<Platform::SpriteRenderer> SpriteRenderer;
  // May be none.
  Platform::Ref<Platform::SpriteRenderer> ShadowRenderer;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
};

// A thing of the bathroom scene that stands for a word; shown once the word's tool was taken
// (or at once when the word is not on the belt).
class BathroomElementHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<WordDescription> AssociatedWord;
};

struct BathroomStageArgs {
  Platform::Ref<App::Wordvale::BathroomDescription> BathroomDescription;
  Platform::Ref<BathroomLocationHierarchy> Location;
  Platform::Ref<Platform::GameObject> LocationRoot;
  Platform::Ref<BathroomLevelDescription> Level;
  std::shared_ptr<AvatarController> Avatar;
  std::vector<Platform::Ref<BathroomLevelItemDescription>> Items;
};

class BathroomItemController final : public Base::IDisposable,
                                     public std::enable_shared_from_this<BathroomItemController> {
 public:
  static constexpr float PressedScale = 0.7f;

  static std::shared_ptr<BathroomItemController> Create(
      Platform::Ref<Platform::GameObject> sceneObject,
      Platform::Ref<BathroomLevelItemDescription> itemDescription, bool isStub);
  BathroomItemController(Platform::Ref<Platform::GameObject> sceneObject,
                         Platform::Ref<BathroomLevelItemDescription> itemDescription, bool isStub);
  ~BathroomItemController() override;
  BathroomItemController(const BathroomItemController&) = delete;
  BathroomItemController& operator=(const BathroomItemController&) = delete;

  Base::Event<BathroomItemController&> Clicked;

  // Past the wrap limit, x goes one whole loop (twice the limit) back.
  void SetPosition(Platform::Vector3 position);
  void StartMoveOnConveyor(float speed);
  // Stops the belt movement and the taps, then moves the sprite there, enlarged.
  Platform::Sequence Show(const Platform::Vector3& position, int sortingOrder);
  void Hide();
  void SetMaxOffset(float value) noexcept { _maxOffset = value; }
  void Dispose() override;

  const Platform::Ref<BathroomLevelItemDescription>& ItemDescriptionDescription() const noexcept {
    return _itemDescription;
  }
  bool IsStub() const noexcept { return _isStub; }
  bool Locked() const noexcept { return _locked; }
  void SetLocked(bool locked) noexcept { _locked = locked; }
  const Platform::Vector3& SavedScale() const noexcept { return _savedScale; }
  Platform::Ref<Platform::Transform> ItemRootTransform() const;
  Platform::Ref<Platform::SpriteRenderer> MainSpriteRenderer() const;
  const Platform::Ref<Platform::GameObject>& SceneObject() const noexcept { return _sceneObject; }
  float MaxOffset() const noexcept { return _maxOffset; }

 private:
  void Attach();
  void OnFrame();

  Platform::Ref<Platform::GameObject> _sceneObject;
  std::shared_ptr<EngineEventProxy> _engineEventProxy;
  Platform::Ref<BathroomItemHierarchy> _hierarchy;
  Platform::Ref<BathroomLevelItemDescription> _itemDescription;
  bool _isStub = false;
  bool _locked = false;
  float _maxOffset = 0.0f;
  Platform::Vector3 _speed;
  Platform::Vector3 _savedScale{1, 1, 1};
  Platform::Sequence _moveSequence;
  Base::Subscription _frame, _pointerDown, _pointerUp;
};

class BathroomTakeStage final : public Base::IDisposable,
                                public std::enable_shared_from_this<BathroomTakeStage> {
 public:
  using Selection = ItemSelectResult<BathroomLevelItemDescription>;
  static constexpr int MaxThingsOnBelt = 7;
  static constexpr int MaxSelectedForStubs = 5;
  static constexpr int HintHandSortingOrder = 5000;

  explicit BathroomTakeStage(BathroomStageArgs args);
  ~BathroomTakeStage() override;
  BathroomTakeStage(const BathroomTakeStage&) = delete;
  BathroomTakeStage& operator=(const BathroomTakeStage&) = delete;

  Base::Event<>& Completed() { return _completed; }
  void Start(Selection itemSelectResult);
  // The debug completion: every right thing still on the belt counts as answered.
  void InvokeComplete();
  void Dispose() override;

  const std::vector<std::shared_ptr<BathroomItemController>>& Items() const noexcept {
    return _items;
  }
  const std::shared_ptr<ConversationController>& CurrentConversation() const noexcept {
    return _currentConversation;
  }
  bool NewItemConversationPlayed() const noexcept { return _newItemConversationPlayed; }
  bool HintPlayed() const noexcept { return _hintPlayed; }

 private:
  void CreateItems();
  std::shared_ptr<BathroomItemController> CreateItem(
      const Platform::Ref<BathroomLevelItemDescription>& item, bool isStub);
  void PlayStageConversation(const Platform::Ref<ConversationDescription>& description,
                             const char* name, Base::Action<> onCompleted);
  void OnItemClicked(BathroomItemController& item);
  void LockItems(bool locked);
  void ScheduleHint();
  void PlayHint();
  void StopHint();
  void PlaceItem(const std::shared_ptr<BathroomItemController>& item);
  void AfterItemConversation(const std::shared_ptr<BathroomItemController>& item);
  void ShowElements(const Platform::Ref<WordDescription>& word, Platform::Sequence* sequence);
  void RaiseCompleted();
  bool Offline() const;

  Base::Event<> _completed;
  BathroomStageArgs _args;
  std::shared_ptr<MainCamera> _mainCamera;
  std::shared_ptr<RecognitionAvailabilityService> _recognitionAvailabilityService;
  std::shared_ptr<WordStatisticProvider> _wordStatisticProvider;
  std::shared_ptr<PlayerModel> _playerModel;
  std::vector<std::shared_ptr<BathroomItemController>> _items;
  std::vector<Platform::Ref<BathroomElementHierarchy>> _elements;
  Platform::Sequence _moveSequence;
  std::shared_ptr<ConversationController> _currentConversation;
  std::shared_ptr<BathroomItemController> _currentItem;
  std::shared_ptr<NewItemFxController> _currentFx;
  float _savedConveyorMaxVolume = 1.0f;
  bool _newItemConversationPlayed = false;
  Selection _selectedResult;
  Platform::Sequence _hintSequence;
  bool _hintPlayed = false;
  bool _disposed = false;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Wordvale
