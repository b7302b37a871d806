#pragma once
// Find number on stickers: every sticker shows the target number, as many places show it too and
// the others show distractors. The child drags each sticker onto a place of its number; a pair
// of paws then works on the drops one at a time, in drop order: on a right place a paw presses
// the sticker on (it sticks for good), on a wrong one it scratches it (a mistake), the scratches
// fade and the sticker goes home. A release farther than the square root of 0.7 from every free
// place sends the sticker home without a mistake. The activity completes 3 s after the last
// sticker sticks. Pointer positions are screen points (z 0) turned into world points by the
// edition camera. Main thread only.
//
// A template with no sticker, fewer places than stickers, fewer than two paws or no distractor
// number for its wrong places cannot be played: the controller logs it and offers the pass
// button at once.

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/kit/IDraggableController.h"
#include "edition/kit/MarwenActivityController.h"
#include "edition/kit/MarwenActivityStateBase.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/disposables/DisposableToken.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class AudioSource;
class Camera;
class RichTextWorld;
class SortingGroup;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Marwen::Core::Activities::FindNumberOnStickers {

class MarwenFindNumberOnStickerActivity final : public MarwenActivityDescription {
 public:
  MarwenFindNumberOnStickerActivity() = default;

  Quarn::Engine::AssetReference<Platform::GameObject> EnvironmentPrefab;
  Quarn::Engine::AssetReference<Platform::GameObject> ObjectPrefab;
  std::int32_t TargetNumber = 0;
  // Wrong places show 0 to MaxNumber, never the target.
  std::int32_t MaxNumber = 9;
};

class MarwenStickerHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenStickerHierarchy() = default;

  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> DraggableBehaviour;
  // By back kind: the stuck and the loose sticker's back.
  std::vector<Platform::Ref<Platform::Sprite>> BackSprites;
  std::vector<Platform::Ref<Platform::Sprite>> UnstuckBackSprites;
  Platform::Ref<Platform::SpriteRenderer> BackSprite;
  // Entry 0 is drawn by the left paw, entry 1 by the right one.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> Scratches;
  Platform::Ref<Platform::RichTextWorld> Label;
  Platform::Ref<Platform::SortingGroup> SortingGroup;
};

class MarwenStickerPlaceHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenStickerPlaceHierarchy() = default;

  Platform::Ref<Platform::RichTextWorld> Label;
};

class MarwenFindNumberOnStickerPawHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindNumberOnStickerPawHierarchy() = default;

  // The authored "Transform" and "Animator".
  Platform::Ref<Platform::Transform> PawTransform;
  Platform::Ref<Platform::Animator> PawAnimator;
};

class MarwenFindNumberOnStickerHierarchy final : public Platform::MonoBehaviour {
 public:
  MarwenFindNumberOnStickerHierarchy() = default;

  Platform::Ref<Platform::GameObject> TutorialHand;
  // Entry 0 is the left paw, entry 1 the right one.
  std::vector<Platform::Ref<MarwenFindNumberOnStickerPawHierarchy>> Paws;
  Platform::Ref<Platform::AudioSource> AudioSource;
  Platform::Ref<Platform::AudioClip> StickerTakeAudioClip;
  Platform::Ref<Platform::AudioClip> StickerPutAudioClip;
};

class MarwenStickerPlaceController final {
 public:
  MarwenStickerPlaceController(Platform::Ref<MarwenStickerPlaceHierarchy> hierarchy,
                               std::int32_t number, bool isTarget);

  bool IsTarget() const noexcept { return isTarget_; }
  bool IsBusy() const noexcept { return isBusy_; }
  void SetBusy(bool busy) noexcept { isBusy_ = busy; }
  std::int32_t Number() const noexcept { return number_; }
  Platform::Vector3 Position() const;
  const Platform::Ref<MarwenStickerPlaceHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }

 private:
  Platform::Ref<MarwenStickerPlaceHierarchy> _hierarchy;
  std::int32_t number_;
  bool isTarget_;
  bool isBusy_ = false;
};

// Its positions are screen points; pointer-up is not a sticker's (its drop ends a drag).
class MarwenStickerController final : public Quarn::Disposable::DisposableBase,
                                      public Context::Activities::DraggableControllerBase {
 public:
  static constexpr int HeldOrder = 10;
  static constexpr int ReleasedOrder = 5;
  static constexpr float TravelSpeed = 5.0f;
  static constexpr float BackSeconds = 0.5f;
  static constexpr float ScratchFadeSeconds = 0.5f;
  static constexpr int CopyOrder = 500;
  static constexpr float CopyAlpha = 0.75f;

  MarwenStickerController(Platform::Ref<MarwenStickerHierarchy> hierarchy, std::int32_t number,
                          std::int32_t backKind, Platform::Ref<Platform::Camera> camera);
  ~MarwenStickerController() override;

  bool IsPlaced() const noexcept { return isPlaced_; }
  bool IsDragging() const noexcept { return isDragging_; }
  Platform::Vector3 StartPosition() const noexcept { return _startPosition; }
  Platform::Vector3 Position() const;
  std::int32_t BackKind() const noexcept { return backKind_; }
  int InitialSortingOrder() const noexcept { return initialOrder_; }
  const Platform::Ref<MarwenStickerHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

  Base::Event<MarwenStickerController&> Taken, Moved, Dropped, Placed;

  void MoveToPlace(MarwenStickerPlaceController& place);
  void MoveBack();
  void Attach();
  void AddScratch(std::int32_t index, float alpha);
  void HideScratchesAndMoveBack();
  // A ghost of the sticker for the hint: no collider, drawn above everything.
  Platform::Ref<Platform::GameObject> GetCopy() const;
  void Subscribe();
  void Unsubscribe();
  static void DoFade(const Platform::Ref<Platform::GameObject>& object, float value);

  // ---- IDraggableController ----
  void OnHandlePointerDown(const Platform::Vector3& position) override;
  void OnHandleBeginDrag(const Platform::Vector3& position) override;
  void OnHandleDrag(const Platform::Vector3& position) override;
  void OnHandleEndDrag(const Platform::Vector3& position) override;
  // Throws Base::NotImplementedException.
  void OnHandlePointerUp(const Platform::Vector3& position, bool isDragging) override;

 private:
  void DragTo(const Platform::Vector3& screen);
  Platform::Vector3 ToWorld(const Platform::Vector3& screen) const;
  void SetSortingOrder(int order);

  Platform::Ref<MarwenStickerHierarchy> _hierarchy;
  Platform::Ref<Platform::Transform> _transform;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Vector3 _startPosition;
  int initialOrder_ = 0;
  std::int32_t backKind_;
  bool isDragging_ = false;
  bool isPlaced_ = false;
  Platform::Vector3 lastPointer_;
};

class MarwenFindNumberOnStickersPawsController final : public Quarn::Disposable::DisposableBase {
 public:
  static constexpr float ReachSeconds = 0.1f;
  static constexpr float StickSeconds = 0.5f;
  static constexpr float ScratchStepSeconds = 0.2f;
  static constexpr float ScratchEndSeconds = 0.1f;
  static constexpr float RestSeconds = 0.5f;

  struct TargetParams {
    MarwenStickerController* Sticker;
    MarwenStickerPlaceController* Place;
  };

  // Needs two paws (left, right).
  explicit MarwenFindNumberOnStickersPawsController(
      std::vector<Platform::Ref<MarwenFindNumberOnStickerPawHierarchy>> paws);
  ~MarwenFindNumberOnStickersPawsController() override;

  void SetActive(const MarwenStickerController& sticker);
  void Dropped();
  void OnPlace(MarwenStickerController& sticker, MarwenStickerPlaceController& place);

  std::size_t Pending() const noexcept { return _queue.size(); }
  const Platform::Vector3& StartPosition(std::size_t paw) const { return _startPositions.at(paw); }

 private:
  void ProcessNextTarget();
  void Raise(std::size_t paw, bool raised);

  std::vector<Platform::Ref<MarwenFindNumberOnStickerPawHierarchy>> _paws;
  std::vector<Platform::Vector3> _startPositions;
  std::deque<TargetParams> _queue;
};

class MarwenFindNumberOnSticker final
    : public MarwenActivityController<MarwenFindNumberOnStickerActivity> {
 public:
  static constexpr float DropRadiusSqr = 0.7f;
  static constexpr float TutorialDelay = 5.0f;
  static constexpr float TutorialRepeat = 6.0f;
  static constexpr float CompleteDelay = 3.0f;

  explicit MarwenFindNumberOnSticker(Platform::Ref<Platform::GameObject> objectTemplate);
  ~MarwenFindNumberOnSticker() override;

  void StartTutorial(float delay);

  const Platform::Ref<MarwenFindNumberOnStickerHierarchy>& Hierarchy() const noexcept {
    return _hierarchy;
  }
  const std::vector<std::shared_ptr<MarwenStickerController>>& Stickers() const noexcept {
    return _stickers;
  }
  // In their shuffled order (the target places first).
  const std::vector<std::shared_ptr<MarwenStickerPlaceController>>& Places() const noexcept {
    return _places;
  }
  const std::shared_ptr<MarwenFindNumberOnStickersPawsController>& Paws() const noexcept {
    return _paws;
  }
  const std::shared_ptr<MarwenDragTutorialController>& Tutorial() const noexcept {
    return _tutorial.Value();
  }
  std::int32_t StuckCount() const noexcept { return stuck_; }

 protected:
  void OnInit() override;

 private:
  // False (logged) when the template cannot hold the task.
  bool Playable();
  void CreateStickers();
  void CreateTargets();
  void HandleTaken(MarwenStickerController& sticker);
  void HandleDropped(MarwenStickerController& sticker);
  void HandlePlaced(MarwenStickerController& sticker);
  void PlayPhrase(bool right);

  Platform::Ref<Platform::GameObject> _object;
  Platform::Ref<MarwenFindNumberOnStickerHierarchy> _hierarchy;
  Quarn::Disposable::DisposableToken<MarwenDragTutorialController> _tutorial;
  std::vector<std::shared_ptr<MarwenStickerController>> _stickers;
  std::vector<std::shared_ptr<MarwenStickerPlaceController>> _places;
  std::shared_ptr<MarwenFindNumberOnStickersPawsController> _paws;
  std::int32_t stuck_ = 0;
};

class MarwenFindNumberOnStickerActivityState final
    : public MarwenActivityStateBase<MarwenFindNumberOnStickerActivity> {
 public:
  static constexpr std::string_view Name = "MarwenFindNumberOnStickerActivityState";

  MarwenFindNumberOnStickerActivityState(
      Platform::Ref<MarwenFindNumberOnStickerActivity> description,
      Core::LevelMarwenStateContext& levelContext);
  ~MarwenFindNumberOnStickerActivityState() override;

  void Start() override;

  const std::shared_ptr<MarwenFindNumberOnSticker>& Controller() const noexcept {
    return _controller;
  }

 private:
  std::shared_ptr<MarwenFindNumberOnSticker> _controller;
};

}  // namespace Velmoor::Marwen::Core::Activities::FindNumberOnStickers
