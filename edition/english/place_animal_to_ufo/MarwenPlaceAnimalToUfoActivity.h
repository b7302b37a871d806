#pragma once
// The place-animal-to-UFO activity: animals carrying stickers, UFOs and a hero holding a sign
// with the target. The child drags into a UFO every animal whose own target is the activity's;
// a right animal flies to the UFO's anchor (0.5 s), is taken in and says its phrase, and 3 s
// later counts as done; a wrong animal flies in too, shrinks away on arrival and costs a
// mistake, the UFO staying free. A tap or a drop beside every free UFO sends the animal back in
// 0.5 s. Once every right animal is on its way, the others shrink away; 3 s after the last right
// one arrived the UFOs fly away, the level may show its pass button and the activity completes
// 6 s later.
//
// A UFO takes one right animal for good, so a play field with fewer UFOs than right animals (or
// without a right animal) cannot be finished by play: it is logged and the pass button is
// offered at once. A missing template or scene component fails the state's Start with an error
// naming it, so the level counts the activity as unsuccessful and goes on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/english/detail/UfoStickerSupport.h"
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
class AudioSource;
class Camera;
class Collider2D;
class PointerEventData;
class SortingGroup;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::PlaceAnimalToUfo {

class MarwenPlaceAnimalToUfoActivity final : public MarwenActivityDescription {
 public:
  MarwenPlaceAnimalToUfoActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  // One is drawn each time the activity starts.
  std::vector<Quarn::Engine::AssetReference<Platform::GameObject>> ObjectPrefabs;
  // Compared exactly (case matters) with each animal's own.
  std::string Target;
};

class MarwenPlaceAnimalToUfoUfoHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceAnimalToUfoUfoHierarchy() = default;

  // Triggers "Busy" and "Fly".
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::Collider2D> ZoneCollider2D;
  Platform::Ref<Platform::Transform> ItemAnchor;
  // Shown until the UFO has taken an animal.
  Platform::Ref<Platform::SpriteRenderer> Circle;
};

class MarwenPlaceAnimalToUfoCommonHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceAnimalToUfoCommonHierarchy() = default;

  Platform::Ref<MarwenHeroWithSignHierarchy> HeroWithSign;
  std::vector<Platform::Ref<MarwenPlaceAnimalToUfoUfoHierarchy>> UfoHierarchies;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> TakeStickerAudioClip;
  Platform::Ref<Platform::AudioClip> ObjectDisappearanceAudioClip;
  Platform::Ref<Platform::AudioClip> UfoFlyAwayAudioClip;
  Platform::Ref<Platform::AudioClip> UfoBlinkingClip;
};

class MarwenPlaceAnimalToUfoItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceAnimalToUfoItemHierarchy() = default;

  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  // Trigger "Action" when a UFO takes the animal in.
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  std::string Target;
  std::vector<MarwenConversationPlayer::ClipReference> CompleteConversation;
  // Moved by drags and flights, scaled, re-parented to the UFO that takes it.
  Platform::Ref<Platform::Transform> BodyTransform;
  Platform::Ref<Platform::SpriteRenderer> Sticker;
};

class MarwenPlaceAnimalToUfoHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenPlaceAnimalToUfoHierarchy() = default;

  Platform::Ref<MarwenPlaceAnimalToUfoCommonHierarchy> CommonHierarchy;
  std::vector<Platform::Ref<MarwenPlaceAnimalToUfoItemHierarchy>> ItemHierarchies;
};

class MarwenPlaceAnimalToUfoItemController;

// One UFO: free until its first right animal arrives, then busy for good.
class MarwenPlaceAnimalToUfoUfoController final : public Quarn::Disposable::DisposableBase {
 public:
  static const int BusyId;
  static const int FlyId;

  explicit MarwenPlaceAnimalToUfoUfoController(
      Platform::Ref<MarwenPlaceAnimalToUfoUfoHierarchy> hierarchy);
  ~MarwenPlaceAnimalToUfoUfoController() override;

  bool IsBusy() const noexcept { return _isBusy; }
  Platform::Vector3 Position() const;
  const Platform::Ref<MarwenPlaceAnimalToUfoUfoHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  // Whether the catch area holds the point's (x, y).
  bool IsOver(const Platform::Vector3& position) const;
  void Place(MarwenPlaceAnimalToUfoItemController& item);
  void FlyAway();

 private:
  Platform::Ref<MarwenPlaceAnimalToUfoUfoHierarchy> _hierarchy;
  bool _isBusy = false;
};

// One animal: pressed, dragged with its offset from the finger, then dropped, tapped (back in
// 0.5 s) or flown into a UFO (no more input from then on).
class MarwenPlaceAnimalToUfoItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static const int ActionId;
  static constexpr int DragSortingOffset = 500;
  static constexpr int GhostSortingOffset = 4000;
  static constexpr float ReturnSeconds = 0.5f;
  static constexpr float FlightSeconds = 0.5f;
  static constexpr float SettleSeconds = 3.0f;
  static constexpr float ShrinkSeconds = 0.5f;
  static constexpr float SpeakerButtonSeconds = 0.7f;

  MarwenPlaceAnimalToUfoItemController(Platform::Ref<MarwenPlaceAnimalToUfoItemHierarchy> hierarchy,
                                       bool isTarget,
                                       std::shared_ptr<MarwenConversationPlayer> conversationPlayer,
                                       Platform::Ref<Platform::Camera> camera);
  ~MarwenPlaceAnimalToUfoItemController() override;

  Base::Event<MarwenPlaceAnimalToUfoItemController&> Taken;
  Base::Event<MarwenPlaceAnimalToUfoItemController&> Dropped;
  Base::Event<MarwenPlaceAnimalToUfoItemController&> Completed;
  Base::Event<MarwenPlaceAnimalToUfoItemController&> Placed;

  bool IsTarget() const noexcept { return _isTarget; }
  bool AttachedToUfo() const noexcept { return _attachedToUfo; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  const Platform::Ref<Platform::Transform>& Transform() const noexcept { return _transform; }
  Platform::Vector3 Position() const;
  const Platform::Ref<MarwenPlaceAnimalToUfoItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  void AttachToUfo(const std::shared_ptr<MarwenPlaceAnimalToUfoUfoController>& ufo);
  void HandleAttachCompleted(MarwenPlaceAnimalToUfoUfoController& ufo);
  void Return();
  void Hide();
  void Subscribe();
  void Unsubscribe();
  // A ghost of the animal for the hint: no collider, no speaker button, drawn above everything.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  // The sticker's alpha to value × 0.5, every mesh renderer's below the animal to value × 0.75.
  static void DoFade(const Platform::Ref<Platform::GameObject>& sceneObject, float value);

  void HandlePointerDown(Platform::PointerEventData& data);
  void HandleDrag(Platform::PointerEventData& data);
  void HandlePointerUp(Platform::PointerEventData& data);

 private:
  void SetSortingOrder(int order);
  Platform::Vector3 ToWorld(Platform::PointerEventData& data) const;

  Platform::Ref<MarwenPlaceAnimalToUfoItemHierarchy> _hierarchy;
  std::shared_ptr<MarwenConversationPlayer> _conversationPlayer;
  Platform::Ref<Platform::Camera> _camera;
  std::shared_ptr<SpeakerButtonController> _speakerButton;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Vector3 _startPosition;
  int _startSortingOrder = 0;
  Quarn::Disposable::DisposableToken<> _move;
  Platform::Vector3 _pointerPosition;
  bool _isDrag = false;
  bool _isTarget;
  bool _attachedToUfo = false;
  bool _isCompleted = false;
};

class MarwenPlaceAnimalToUfoController final
    : public MarwenActivityController<MarwenPlaceAnimalToUfoActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float ReturnTutorialDelay = 6.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 5.0f;
  static constexpr float CompleteDelay = 6.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenPlaceAnimalToUfoController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenPlaceAnimalToUfoController() override;

  bool IsAllCompleted() const;
  bool IsAllTargetAttached() const;
  const std::vector<std::shared_ptr<MarwenPlaceAnimalToUfoItemController>>& Items() const noexcept {
    return _items;
  }
  const std::vector<std::shared_ptr<MarwenPlaceAnimalToUfoUfoController>>& Ufos() const noexcept {
    return _ufos;
  }
  const Platform::Ref<MarwenPlaceAnimalToUfoHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  // The hint showing or waiting; none when no hint is due.
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void CreateItems();
  void CreateUfos();
  void StartTutorial(float delay);
  void HandleItemTaken(MarwenPlaceAnimalToUfoItemController& item);
  void HandleItemDropped(MarwenPlaceAnimalToUfoItemController& item);
  void HandleItemPlaced(MarwenPlaceAnimalToUfoItemController& item);
  void HandleItemCompleted(MarwenPlaceAnimalToUfoItemController& item);

 protected:
  void OnInit() override;

 private:
  const Platform::Ref<MarwenPlaceAnimalToUfoCommonHierarchy>& Common() const;
  void PlayRandom(const std::vector<MarwenConversationPlayer::ClipReference>& clips);

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenPlaceAnimalToUfoHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenPlaceAnimalToUfoItemController>> _items;
  std::vector<std::shared_ptr<MarwenPlaceAnimalToUfoUfoController>> _ufos;
};

class MarwenPlaceStickerActivityState final
    : public MarwenActivityStateBase<MarwenPlaceAnimalToUfoActivity> {
 public:
  static constexpr std::string_view Name = "MarwenPlaceStickerActivityState";

  MarwenPlaceStickerActivityState(Platform::Ref<MarwenPlaceAnimalToUfoActivity> description,
                                  Core::LevelMarwenStateContext& levelContext);
  ~MarwenPlaceStickerActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenPlaceAnimalToUfoController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenPlaceAnimalToUfoController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::PlaceAnimalToUfo
