#pragma once
// The count-items activity: the play field shows items holding some number of objects each; the
// child taps the items whose count is the description's target. A wrong tap counts a mistake and
// moves the hint hand at once; a right tap while targets remain gives a short cheer; the last
// target blocks the rest, sets the play field's "Finale" 0.5 s later and completes the activity
// NextLevelTimeout seconds after that (the pass button is offered at once). Items may be
// re-armed by tagged animator states; a re-armed item is judged again but never hinted again,
// and once the last target is found every tap is ignored.
//
// A play field without an item of the target count cannot be played: the controller logs it and
// offers the pass button at once. A missing template is the state's error (the level logs it and
// goes on).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IPointerClickController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class PointerEventData;
}

namespace Velmoor::Marwen::Core::Activities::CountItems {

class MarwenCountItemsActivity final : public MarwenActivityDescription {
 public:
  MarwenCountItemsActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  std::int32_t TargetNumber = 0;
  std::int32_t ContinuousMistakesBeforeShowCorrectAnswer = 100;
  float NextLevelTimeout = 0.0f;
};

class MarwenCountItemsItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountItemsItemHierarchy() = default;

  std::int32_t Count = 0;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> Button;
  std::string AnimationTriggerName;
  bool RecoverActiveAfterAnimation = false;
  std::string RecoverActiveTag;
};

class MarwenCountItemsHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenCountItemsHierarchy() = default;

  Platform::Ref<Platform::Animator> Animator;
  std::vector<Platform::Ref<MarwenCountItemsItemHierarchy>> Items;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::AudioSource> TapSound;
  Platform::Ref<Platform::AudioClip> TapCorrect;
  Platform::Ref<Platform::AudioClip> TapWrong;
};

class MarwenCountItemsItemController final : public Context::Activities::IPointerClickController {
 public:
  MarwenCountItemsItemController(Platform::Ref<MarwenCountItemsItemHierarchy> hierarchy,
                                 bool isTarget);
  ~MarwenCountItemsItemController() override;

  bool IsTarget() const noexcept { return isTarget_; }
  bool IsClickDisabled() const override { return isClickDisabled_; }
  void SetIsClickDisabled(bool value) override { isClickDisabled_ = value; }
  Base::Event<Platform::Vector3>& Click() override { return click_; }
  Base::Event<MarwenCountItemsItemController&>& Selected() { return selected_; }
  Platform::Ref<Platform::Transform> HintTransform() const;
  const std::string& AnimationTriggerName() const;
  const Platform::Ref<MarwenCountItemsItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // Whether the tap handler is assigned.
  bool IsArmed() const noexcept { return armed_.IsActive(); }

  void HandlePointerClicked(Platform::PointerEventData& data);
  void OnHandlePointerClick(const Platform::Vector3& position) override;
  void BlockButton(bool hard);
  void Unblock();

 private:
  Platform::Ref<MarwenCountItemsItemHierarchy> _hierarchy;
  bool isTarget_;
  bool isClickDisabled_ = false;
  Base::Subscription armed_;
  Base::Event<Platform::Vector3> click_;
  Base::Event<MarwenCountItemsItemController&> selected_;
};

class MarwenCountItemsController final : public MarwenActivityController<MarwenCountItemsActivity> {
 public:
  static constexpr float TutorialDelay = 6.0f;
  static constexpr float FinaleDelay = 0.5f;

  explicit MarwenCountItemsController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenCountItemsController() override;

  void StartTutorial(float delay);
  void HandleItemSelected(MarwenCountItemsItemController& item);
  void PlayFinishAnimation();

  const Platform::Ref<MarwenCountItemsHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  // Every item, in the order of Items.
  const std::vector<std::shared_ptr<MarwenCountItemsItemController>>& AllItems() const noexcept {
    return all_;
  }
  // The items not yet tapped.
  const std::vector<MarwenCountItemsItemController*>& Items() const noexcept { return _items; }
  const std::shared_ptr<MarwenClickTutorialHandController>& TutorialHand() const noexcept {
    return _tutorialHand.Value();
  }
  bool IsFinished() const noexcept { return finished_; }
  // The item the current hint points at; none without a hint.
  MarwenCountItemsItemController* HintedItem() const noexcept {
    return _tutorialHand.Value() ? hinted_ : nullptr;
  }

 protected:
  void OnInit() override;

 private:
  void PlayTap(const Platform::Ref<Platform::AudioClip>& clip);
  void PlayPhrase(const std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>& phrases);

  Platform::Ref<Platform::GameObject> clone_;
  Platform::Ref<MarwenCountItemsHierarchy> _hierarchy;
  std::vector<std::shared_ptr<MarwenCountItemsItemController>> all_;
  std::vector<MarwenCountItemsItemController*> _items;
  Quarn::Disposable::DisposableToken<MarwenClickTutorialHandController> _tutorialHand;
  MarwenCountItemsItemController* hinted_ = nullptr;
  bool finished_ = false;
};

class MarwenCountItemsActivityState final
    : public MarwenActivityStateBase<MarwenCountItemsActivity> {
 public:
  static constexpr std::string_view Name = "MarwenCountItemsActivityState";

  MarwenCountItemsActivityState(Platform::Ref<MarwenCountItemsActivity> description,
                                Core::LevelMarwenStateContext& levelContext);
  ~MarwenCountItemsActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenCountItemsController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenCountItemsController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::CountItems
