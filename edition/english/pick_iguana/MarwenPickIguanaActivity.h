#pragma once
// The pick-iguana activity: pictures around an iguana and Lumo holding a sign with the letter.
// The child drags into the iguana's catch area every picture of the letter; one of another letter
// dropped there is eaten too but costs a mistake. A drop is judged by the picture's pivot: a
// picture let go with its pivot outside the area flies back in 0.3 s and costs nothing. Tapping a
// picture (or its speaker button) says its word. When the last picture of the letter is in, the
// others shrink away, the praise plays, the level may show its pass button and the activity
// completes 6 s later. A drag hint carries a ghost of a picture to the iguana; after a mistake it
// carries only pictures of the letter.
//
// A play field without a picture of the letter (or without pictures) cannot be solved: it is
// logged and the pass button is offered at once. A missing template or scene component (an
// item's root, draggable, animator or its "ChangeOrder" state behaviour, the catch area, Lumo)
// fails the state's Start with an error naming it, so the level counts the activity as
// unsuccessful and goes on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "edition/core/data/MarwenDescriptions.h"
#include "edition/english/detail/LetterPickDragItem.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class Collider2D;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::PickIguana {

class MarwenPickIguanaActivity final : public MarwenActivityDescription {
 public:
  MarwenPickIguanaActivity() = default;

  // Not read: the activity completes a fixed 6 s after the last right picture.
  float FinishDelay = 8.0f;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // The letter, one character; compared exactly (case matters).
  std::string Target;
};

class MarwenPickIguanaItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPickIguanaItemHierarchy() = default;

  // Moved by the finger and the flights; the picture's position.
  Platform::Ref<Platform::Transform> Root;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  // "Color" (integer), "Tap", "Right", "Wrong" (triggers), "Shadow" (bool); one state carries a
  // reactor tagged "ChangeOrder", where the picture goes behind everything.
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  std::string Target;
  std::int32_t ColorIndex = 0;
  Platform::Ref<SpeakerButtonHierarchy> SpeakerButton;
};

class MarwenPickIguanaHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPickIguanaHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<MarwenHeroWithSignHierarchy> Lumo;
  std::vector<Platform::Ref<MarwenPickIguanaItemHierarchy>> Items;
  // Its object's position is where a dropped picture flies to.
  Platform::Ref<Platform::Collider2D> DropZone;
  Platform::Ref<Platform::AudioClip> TakeItemSound;
};

class MarwenPickIguanaItemController final : public LetterPickDragItem {
 public:
  static constexpr int BackOrder = -1000;
  static constexpr float GhostAlpha = 0.75f;

  // Throws Base::InvalidOperationException for a missing part.
  MarwenPickIguanaItemController(Platform::Ref<MarwenPickIguanaItemHierarchy> hierarchy,
                                 bool isTarget, Platform::Ref<Platform::Camera> camera,
                                 std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~MarwenPickIguanaItemController() override;

  const Platform::Ref<MarwenPickIguanaItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  bool ShadowEnabled() const;
  void SetShadowEnabled(bool value);

  // Into the catcher; "Right" or "Wrong" and completed on arrival.
  void Place(const Platform::Vector3& position);
  void Return();
  void PlayNameAndAnimation();
  Platform::Ref<Platform::GameObject> GetCopy() const;
  // Every renderer of the picture at `value` × 0.75 opacity.
  static void DoFade(const Platform::Ref<Platform::GameObject>& item, float value);

 protected:
  void OnDragStarted(const Platform::Vector3& position) override;

 private:
  Platform::Ref<MarwenPickIguanaItemHierarchy> _hierarchy;
};

class MarwenPickIguanaController final : public MarwenActivityController<MarwenPickIguanaActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float TapTutorialDelay = 4.0f;
  static constexpr float ReturnTutorialDelay = 4.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float CompleteDelay = 6.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenPickIguanaController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPickIguanaController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenPickIguanaItemController>>& Items() const noexcept {
    return _items;
  }
  const Platform::Ref<MarwenPickIguanaHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  // The drag hint showing or waiting, if any.
  std::shared_ptr<MarwenDragTutorialController> Tutorial() const;

  void StartTutorial(float delay);

 protected:
  void OnInit() override;

 private:
  void CreateItems(const std::string& target,
                   const std::vector<Platform::Ref<MarwenPickIguanaItemHierarchy>>& hierarchies);
  void HandleItemTakenDown();
  void HandleItemClicked(MarwenPickIguanaItemController& item);
  void HandleItemDropped(MarwenPickIguanaItemController& item);
  void HandleItemCompleted(MarwenPickIguanaItemController& item);
  void Play(const std::vector<MarwenConversationPlayer::ClipReference>& clips);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenPickIguanaHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenPickIguanaItemController>> _items;
};

class MarwenPickIguanaActivityState final
    : public MarwenActivityStateBase<MarwenPickIguanaActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPickIguanaActivityState";

  MarwenPickIguanaActivityState(Platform::Ref<MarwenPickIguanaActivity> description,
                                Core::LevelMarwenStateContext& levelContext);
  ~MarwenPickIguanaActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPickIguanaController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPickIguanaController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PickIguana
