#pragma once
// The find-object-on-letter activity: objects placed on a big letter, each with a small sign,
// and Lumo holding a sign with the activity's letter. A release on an object judges it, once: an
// object of the letter plays its animation and its sign turns "Right"; another shrinks away in
// 0.3 s, its sign turns "Wrong" and 2 s later "Disabled", and it costs a mistake. When every
// object of the letter has been found the others shrink away, the praise plays, the level may show
// its pass button and the activity completes 6 s later.
//
// A play field without an object of the letter cannot be solved: it is logged and the pass button
// is offered at once. A missing template or scene component fails the state's Start with an error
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
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::FindObjectOnLetter {

class MarwenFindObjectOnLetterActivity final : public MarwenActivityDescription {
 public:
  MarwenFindObjectOnLetterActivity() = default;

  // Not read: completion follows the ready signal after a fixed 6 s.
  float FinishDelay = 8.0f;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // The letter, one character; compared exactly (case matters).
  std::string Target;
};

class MarwenFindObjectOnLetterItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindObjectOnLetterItemHierarchy() = default;

  Platform::Ref<Platform::Animator> Animator;  // NOLINT: the authored name
  Platform::Ref<Platform::Transform> Root;
  Platform::Ref<Platform::Animator> SignAnimator;
  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  std::string Target;
};

class MarwenFindObjectOnLetterHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindObjectOnLetterHierarchy() = default;

  std::vector<Platform::Ref<MarwenFindObjectOnLetterItemHierarchy>> Items;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<MarwenHeroWithSignHierarchy> Lumo;
  Platform::Ref<Platform::AudioClip> WrongItemHideSound;
};

class MarwenFindObjectOnLetterItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float PressScale = 0.95f;
  static constexpr float ScaleSeconds = 0.3f;
  static constexpr float SpeakerButtonSeconds = 0.7f;
  static constexpr float DisabledDelay = 2.0f;

  static int Action();
  static int Right();
  static int Wrong();
  static int Disabled();

  MarwenFindObjectOnLetterItemController(
      Platform::Ref<MarwenFindObjectOnLetterItemHierarchy> hierarchy, bool isTarget,
      std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~MarwenFindObjectOnLetterItemController() override;

  Base::Event<MarwenFindObjectOnLetterItemController&> Completed;
  Base::Event<> PointerDown;

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  Platform::Vector3 Position() const;
  const Platform::Ref<Platform::Transform>& Root() const;
  const Quarn::Engine::AssetReference<Platform::AudioClip>& LinkedSound() const;

  void Hide();
  void HandlePointerDown(Platform::PointerEventData& eventData);
  void HandlePointerUp(Platform::PointerEventData& eventData);
  void HandleSpeakerButtonClicked(SpeakerButtonController& button,
                                  const SpeakerButtonController::LinkedSoundReference& clip);

 private:
  void ScaleRoot(const Platform::Vector3& scale);
  void ClearHandlers();

  Platform::Ref<MarwenFindObjectOnLetterItemHierarchy> _hierarchy;
  std::shared_ptr<SpeakerButtonController> _speakerButtonController;
  Platform::Vector3 _startScale;
  Quarn::Disposable::DisposableToken<> _token;
  std::shared_ptr<MarwenConversationPlayer> _conversationPlayer;
  bool _isTarget;
  bool _isCompleted = false;
};

class MarwenFindObjectOnLetterController final
    : public MarwenActivityController<MarwenFindObjectOnLetterActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float CompleteDelay = 6.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenFindObjectOnLetterController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenFindObjectOnLetterController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenFindObjectOnLetterItemController>>& Items()
      const noexcept {
    return _items;
  }
  const Platform::Ref<MarwenFindObjectOnLetterHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void CreateItems(const std::string& target,
                   const std::vector<Platform::Ref<MarwenFindObjectOnLetterItemHierarchy>>& items);
  void StartTutorial(float delay);
  void HandleItemPointerDown();
  void HandleItemCompleted(MarwenFindObjectOnLetterItemController& item);

 protected:
  void OnInit() override;

 private:
  void PlayConversation(const std::vector<MarwenConversationPlayer::ClipReference>& clips);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenFindObjectOnLetterHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenFindObjectOnLetterItemController>> _items;
};

class MarwenFindObjectOnLetterActivityState final
    : public MarwenActivityStateBase<MarwenFindObjectOnLetterActivity> {
 public:
  static constexpr std::string_view Name = "MarwenFindObjectOnLetterActivityState";

  MarwenFindObjectOnLetterActivityState(Platform::Ref<MarwenFindObjectOnLetterActivity> description,
                                        Core::LevelMarwenStateContext& levelContext);
  ~MarwenFindObjectOnLetterActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenFindObjectOnLetterController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenFindObjectOnLetterController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::FindObjectOnLetter
