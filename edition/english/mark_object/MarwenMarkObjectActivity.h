#pragma once
// The mark-object activity: pictured objects, a row of stickers showing the letter (one per
// object of the letter, 2 units apart, centred on the sticker template) and Lumo holding a sign
// with the letter. The child marks each object of the letter with a sticker, by dragging one
// onto it or by tapping the object, which sends a free sticker flying there (5 units a second,
// at most 0.6 s). A sticker on an object of another letter comes back (0.5 s), the object
// shrinks away and a mistake is counted. When the last object of the letter is marked, the
// unmarked others shrink away, the level may show its pass button and the activity completes
// 6 s later.
//
// An object that is marked, or that a sticker is flying to, catches no dropped sticker: one
// object never takes two stickers, so there is always one left for every object of the letter.
// A play field without an object of the letter, or with one that has no sticker place, cannot
// be finished by play: it is logged and the pass button is offered at once. A missing template
// or scene component fails the state's Start with an error naming it, so the level counts the
// activity as unsuccessful and goes on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/english/detail/UfoStickerSupport.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/kit/MarwenKeptPlaybacks.h"
#include "edition/kit/SpeakerButtonController.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class Camera;
class PointerEventData;
class RichTextWorld;
class SortingGroup;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class SimpleDraggableBehaviour;
}

namespace Velmoor::Marwen::Core::Activities::MarkObject {

class MarwenMarkObjectActivity final : public MarwenActivityDescription {
 public:
  MarwenMarkObjectActivity() = default;

  // Not read: the activity completes a fixed 6 s after the last mark.
  float FinishDelay = 8.0f;
  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  // The letter, one character; compared exactly (case matters).
  std::string Target;
};

class MarwenMarkObjectItemHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMarkObjectItemHierarchy() = default;

  // Trigger "Action" when marked right.
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::Transform> Root;
  // Triggers "Right", "Wrong" and "Disabled".
  Platform::Ref<Platform::Animator> SignAnimator;
  Platform::Ref<Core::SpeakerButtonHierarchy> SpeakerButtonHierarchy;
  // Its object's 2D collider is the press and drop area.
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> SimpleDraggableBehaviour;
  Platform::Ref<Platform::Transform> StickerPosition;
  std::string Target;
};

class MarwenMarkObjectStickerHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMarkObjectStickerHierarchy() = default;

  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  Platform::Ref<Platform::RichTextWorld> Label;
  Platform::Ref<Platform::SpriteRenderer> BackSprite;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
  Platform::Ref<Platform::AudioClip> TakeSound;
  Platform::Ref<Platform::AudioClip> PutSound;
};

class MarwenMarkObjectHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenMarkObjectHierarchy() = default;

  std::vector<Platform::Ref<MarwenMarkObjectItemHierarchy>> Items;
  Platform::Ref<Platform::GameObject> TutorialHand;
  Platform::Ref<MarwenHeroWithSignHierarchy> Lumo;
  // Its position is the middle of the sticker row; cloned per sticker, then switched off.
  Platform::Ref<MarwenMarkObjectStickerHierarchy> StickerHierarchy;
  Platform::Ref<Platform::AudioClip> WrongItemHideSound;
};

class MarwenMarkObjectStickerController;

// One object: a press shrinks it to 0.95, the release asks for a sticker; a sticker landing
// marks it right (back to full size) or wrong (shrunk away, the sticker sent back).
class MarwenMarkObjectItemController final : public Quarn::Disposable::DisposableBase {
 public:
  static const int ActionId;
  static const int RightId;
  static const int WrongId;
  static const int DisabledId;
  static constexpr float PressScale = 0.95f;
  static constexpr float ScaleSeconds = 0.3f;
  static constexpr float DisableDelay = 2.0f;
  static constexpr float SpeakerButtonSeconds = 0.7f;

  MarwenMarkObjectItemController(Platform::Ref<MarwenMarkObjectItemHierarchy> hierarchy,
                                 bool isTarget,
                                 std::shared_ptr<MarwenConversationPlayer> conversationPlayer);
  ~MarwenMarkObjectItemController() override;

  Base::Event<> PointerDown;
  Base::Event<MarwenMarkObjectItemController&> Clicked;
  Base::Event<MarwenMarkObjectItemController&> Completed;

  bool IsTarget() const noexcept { return _isTarget; }
  bool IsCompleted() const noexcept { return _isCompleted; }
  // Tapped; never cleared.
  bool IsBusy() const noexcept { return _isBusy; }
  // A sticker is flying to it or has landed on it.
  bool HasSticker() const noexcept { return _hasSticker; }
  const MarwenConversationPlayer::ClipReference& LinkedSound() const;
  const Platform::Ref<Platform::Transform>& Root() const { return _hierarchy->Root; }
  Platform::Vector3 Position() const;
  Platform::Vector3 StickerPosition() const;
  const Platform::Ref<MarwenMarkObjectItemHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  void StickerComing() { _hasSticker = true; }
  void StickerAttached(MarwenMarkObjectStickerController& sticker);
  void Hide();
  bool IsOver(const Platform::Vector3& position) const;
  void Unsubscribe();

  void HandlePointerDown(Platform::PointerEventData& data);
  void HandlePointerUp(Platform::PointerEventData& data);

 private:
  void ScaleRoot(const Platform::Vector3& scale);

  Platform::Ref<MarwenMarkObjectItemHierarchy> _hierarchy;
  std::shared_ptr<MarwenConversationPlayer> _conversationPlayer;
  std::shared_ptr<SpeakerButtonController> _speakerButtonController;
  Platform::Vector3 _startScale;
  Quarn::Disposable::DisposableToken<> _token;
  bool _isTarget;
  bool _isCompleted = false;
  bool _isBusy = false;
  bool _hasSticker = false;
};

// One sticker of the row: dragged with its offset from the finger, flown onto an object, or
// sent back to its place (0.5 s, OutBack) and draggable again. Positions are screen points.
class MarwenMarkObjectStickerController final
    : public Quarn::Disposable::DisposableBase,
      public Velmoor::Marwen::Context::Activities::DraggableControllerBase {
 public:
  static constexpr int DragSortingOffset = 10;
  static constexpr int DroppedSortingOffset = 5;
  static constexpr int FlightSortingOffset = 3;
  static constexpr int GhostSortingOrder = 500;
  static constexpr float FlightSpeed = 5.0f;
  static constexpr float MaxFlightSeconds = 0.6f;
  static constexpr float BackSeconds = 0.5f;

  MarwenMarkObjectStickerController(const Platform::Ref<MarwenMarkObjectStickerHierarchy>& sticker,
                                    const Platform::Vector3& position, const std::string& labelText,
                                    Platform::Ref<Platform::Camera> camera,
                                    std::shared_ptr<MarwenSoundPlayer> soundPlayer);
  ~MarwenMarkObjectStickerController() override;

  Base::Event<MarwenMarkObjectStickerController&> Taken;
  Base::Event<MarwenMarkObjectStickerController&> Dropped;
  Base::Event<MarwenMarkObjectStickerController&, MarwenMarkObjectItemController&> Attached;

  // On, or on its way to, an object of the letter.
  bool IsPlaced() const noexcept { return _isPlaced; }
  Platform::Vector3 Position() const;
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  const Platform::Ref<MarwenMarkObjectStickerHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

  void MoveToPlace(const std::shared_ptr<MarwenMarkObjectItemController>& item);
  void MoveBack();
  void Subscribe();
  void Unsubscribe();
  void DragTo(const Platform::Vector3& pointerPosition);
  // A ghost of the sticker for the hint: no collider, drawn at order 500.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  // The label's and the background's alpha to value × 0.75.
  static void DoFade(const Platform::Ref<Platform::GameObject>& sceneObject, float value);

  // ---- IDraggableController (no pointer-up) ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void SetSortingOrder(int order);
  void PlayClip(const Platform::Ref<Platform::AudioClip>& clip);

  Platform::Ref<MarwenMarkObjectStickerHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Platform::Camera> _camera;
  std::shared_ptr<MarwenSoundPlayer> _soundPlayer;
  Platform::Vector3 _startPosition;
  int _sortingOrder = 0;
  bool _dragNotLocked = false;
  Platform::Vector2 _lastPointerPosition;
  Quarn::Disposable::DisposableToken<> _moveTweenerToken;
  bool _isPlaced = false;
  MarwenKeptPlaybacks _playbacks;
};

class MarwenMarkObjectController final : public MarwenActivityController<MarwenMarkObjectActivity> {
 public:
  static constexpr float StartTutorialDelay = 6.0f;
  static constexpr float BackTutorialDelay = 5.0f;
  static constexpr float RightTutorialDelay = 6.0f;
  static constexpr float WrongTutorialDelay = 3.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float CompleteDelay = 6.0f;
  static constexpr float StickerSpacing = 2.0f;

  // Throws Base::InvalidOperationException for a missing template or scene component.
  explicit MarwenMarkObjectController(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenMarkObjectController() override;

  bool IsAllCompleted() const;
  const std::vector<std::shared_ptr<MarwenMarkObjectItemController>>& Items() const noexcept {
    return _items;
  }
  const std::vector<std::shared_ptr<MarwenMarkObjectStickerController>>& Stickers() const noexcept {
    return _stickers;
  }
  const Platform::Ref<MarwenMarkObjectHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  // The hint showing or waiting; none when no hint is due.
  std::shared_ptr<Quarn::Disposable::IObservableDisposable> Tutorial() const {
    return _tutorial.Value();
  }

  void CreateItems(const std::string& target,
                   const std::vector<Platform::Ref<MarwenMarkObjectItemHierarchy>>& hierarchies);
  void CreateStickers();
  void StartTutorial(float delay);
  void HandleItemPointerDown();
  void HandleItemClicked(MarwenMarkObjectItemController& item);
  void HandleItemCompleted(MarwenMarkObjectItemController& item);
  void HandleStickerTaken(MarwenMarkObjectStickerController& sticker);
  void HandleStickerDropped(MarwenMarkObjectStickerController& sticker);
  void HandleStickerAttached(MarwenMarkObjectStickerController& sticker,
                             MarwenMarkObjectItemController& item);

 protected:
  void OnInit() override;

 private:
  std::shared_ptr<MarwenMarkObjectItemController> Shared(
      const MarwenMarkObjectItemController& item) const;
  void PlayConversation(const std::vector<MarwenConversationPlayer::ClipReference>& clips);
  MarwenConversationPlayer::ClipReference RandomOf(
      const std::vector<MarwenConversationPlayer::ClipReference>& clips) const;

  Platform::Ref<Platform::GameObject> _clone;
  Platform::Ref<MarwenMarkObjectHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<> _tutorial;
  std::vector<std::shared_ptr<MarwenMarkObjectItemController>> _items;
  std::vector<std::shared_ptr<MarwenMarkObjectStickerController>> _stickers;
};

class MarwenMarkObjectActivityState final
    : public MarwenActivityStateBase<MarwenMarkObjectActivity> {
 public:
  static constexpr std::string_view Name = "MarwenMarkObjectActivityState";

  MarwenMarkObjectActivityState(Platform::Ref<MarwenMarkObjectActivity> description,
                                Core::LevelMarwenStateContext& levelContext);
  ~MarwenMarkObjectActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenMarkObjectController>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenMarkObjectController> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::MarkObject
