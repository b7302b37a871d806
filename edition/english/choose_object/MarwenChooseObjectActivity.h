#pragma once
// The choose-object activity: objects beside two heroes, Lumo holding a sign with the
// activity's letter and Penguin. The child taps the objects of the letter; each tapped object
// shrinks away and its word is spoken, and an object of another letter (the other case of the
// same letter too) costs a mistake once it has gone. When the last object of the letter has gone
// the praise plays, the level may show its pass button and the activity completes 6 s later.
//
// Every object is judged once: its first tap makes it untappable. A play field without an object
// of the letter (or without any object) cannot be solved: it is logged and the pass button is
// offered at once. A missing template or scene component fails the state's Start with an error
// naming it, so the level counts the activity as unsuccessful and goes on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Bounds.h"

namespace Platform {
class PolygonCollider2D;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleClickableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::ChooseObject {

class MarwenChooseObjectActivity final : public MarwenActivityDescription {
 public:
  MarwenChooseObjectActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // The letter, one character; compared exactly (case matters).
  std::string Target;
};

class MarwenChooseObjectItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenChooseObjectItemHierarchy() = default;

  // The visual; hiding shrinks it and its parent.
  Platform::Ref<Platform::Transform> Root;
  Platform::Ref<Platform::PolygonCollider2D> Area;
  // Its enabled flag is whether the object takes taps.
  Platform::Ref<Velmoor::Lib::Util::SimpleClickableBehaviour> ClickableBehaviour;
  std::string Target;
  Platform::Ref<SpeakerButtonHierarchy> SpeakerButton;
};

class MarwenChooseObjectHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenChooseObjectHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<MarwenHeroWithSignHierarchy> Lumo;
  Platform::Ref<MarwenHeroHierarchy> Penguin;
  std::vector<Platform::Ref<MarwenChooseObjectItemHierarchy>> Items;
  Platform::Ref<Platform::AudioClip> WrongItemHideSound;
};

// One object: its speaker button shows 4 s after it is made, a tap shrinks it away (Completed
// 0.5 s after the tap, the outer shrink ending at 0.8 s).
class MarwenChooseObjectItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float SpeakerButtonDelay = 4.0f;
  static constexpr float SpeakerButtonSeconds = 0.7f;
  static constexpr float OuterShrinkSeconds = 0.8f;
  static constexpr float ShrinkSeconds = 0.5f;

  MarwenChooseObjectItemController(Platform::Ref<MarwenChooseObjectItemHierarchy> hierarchy,
                                   bool isTarget,
                                   std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~MarwenChooseObjectItemController() override;

  Base::Event<MarwenChooseObjectItemController&> Clicked;
  Base::Event<MarwenChooseObjectItemController&> Completed;

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  bool IsActive() const;
  void SetIsActive(bool value);
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }
  const Quarn::Engine::AssetReference<Platform::AudioClip>& LinkedSound() const;
  const Quarn::Engine::AssetReference<Platform::AudioClip>& ItemAudioClipReference() const;
  Platform::Bounds GetBounds() const;
  Platform::Vector3 TutorialHandPosition() const { return GetBounds().Center(); }
  const std::shared_ptr<SpeakerButtonController>& SpeakerButton() const noexcept {
    return _speakerButton;
  }

  void Hide();
  void Deactivate();
  void HandleClicked(Platform::PointerEventData& eventData);
  void HandleSpeakerButtonClicked(SpeakerButtonController& button,
                                  const SpeakerButtonController::LinkedSoundReference& clip);

 private:
  Platform::Ref<MarwenChooseObjectItemHierarchy> _hierarchy;
  std::shared_ptr<MarwenConversationPlayer> _marwenConversationPlayer;
  std::shared_ptr<SpeakerButtonController> _speakerButton;
  Platform::Ref<Platform::Transform> _transform;
  bool _isTarget;
  bool _isCompleted = false;
};

class MarwenChooseObjectController final
    : public MarwenActivityController<MarwenChooseObjectActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float CompleteDelay = 6.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenChooseObjectController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenChooseObjectController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenChooseObjectItemController>>& Items() const noexcept {
    return _items;
  }
  const Platform::Ref<MarwenChooseObjectHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The hint showing or waiting; none between a hint's end and the next.
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void CreateItems(const std::string& target,
                   const std::vector<Platform::Ref<MarwenChooseObjectItemHierarchy>>& items);
  void StartTutorial(float delay);
  void HandleItemClicked(MarwenChooseObjectItemController& item);
  void HandleItemCompleted(MarwenChooseObjectItemController& item);

 protected:
  void OnInit() override;

 private:
  void PlayConversation(const std::vector<MarwenConversationPlayer::ClipReference>& clips);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenChooseObjectHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenChooseObjectItemController>> _items;
};

class MarwenChooseObjectActivityState final
    : public MarwenActivityStateBase<MarwenChooseObjectActivity> {
 public:
  static constexpr std::string_view Name = "MarwenChooseObjectActivityState";

  MarwenChooseObjectActivityState(Platform::Ref<MarwenChooseObjectActivity> description,
                                  Core::LevelMarwenStateContext& levelContext);
  ~MarwenChooseObjectActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenChooseObjectController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenChooseObjectController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::ChooseObject
