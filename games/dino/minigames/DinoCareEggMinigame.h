#pragma once
// The egg-care mini-game: one care of an egg that is waiting to hatch. Each run has two phases on
// the mini-game's own camera and scene root:
//
//   Show()            the dirt phase: cobwebs and leaves cover the egg; a tap takes one away;
//                     after _helpDelay idle seconds the first remaining part hints
//   (last dirt gone)  the rope phase: a number from 1 to 10; the child drags that many toy
//                     dinosaurs out of the buckets onto the ropes (back and front row); every hung
//                     toy is counted aloud and fills the bar
//   (all hung)        the congratulation sound; 2 s later Cared
//   Close()           by the controller after Cared or Closing: toys gone, ropes free, hidden
//
// Closing (the close button) can come at any time; a Close within the 2 s after the last hang
// cancels the Cared. The rope rows leave the screen during every dirt phase.

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "games/dino/minigames/DinoCareEggParts.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioClip;
class Camera;
class GameObject;
class RichTextWorld;
class Sprite;
class Transform;
}  // namespace Platform
namespace Quarn::Engine::UI {
class ProgressBarVertical;
}
namespace Velmoor::Lib::Util {
class DraggableObject;
class SimpleDraggableBehaviour;
}  // namespace Velmoor::Lib::Util
namespace Velmoor::App {
class TutorialArrowWithHand;
}

namespace Velmoor::App::Dino {

class DinoGameController;
class IDinoMinigameHost;

class DinoCareEggMinigame : public Platform::MonoBehaviour {
 public:
  static constexpr int kMaxTargetNumber = 10;
  static constexpr float kBucketOffset = 10.0f;
  static constexpr float kBucketSlideSeconds = 2.0f;
  static constexpr float kRopeLeaveMargin = 3.0f;
  static constexpr float kHandAfterHint = 4.0f;
  static constexpr float kDragHintDelay = 5.0f;
  static constexpr float kCompleteDelay = 2.0f;
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr float kHungZ = -10.0f;

  DinoCareEggMinigame() = default;

  // Once, when the world starts.
  void Init(DinoGameController& controller);
  void Init(std::shared_ptr<IDinoMinigameHost> host);
  void Show();
  void Close();
  // The tap on a dirt part, with its tappable (Init wires each part's tap to it).
  void OnDirtClicked(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& part);
  // Hides the egg button and starts the rope phase.
  void OnEggClicked();
  // Cared now (the controller's debug completion).
  void CallCared();

  Base::Event<>& Closing() noexcept { return _closing; }
  Base::Event<>& Cared() noexcept { return _cared; }

  int TargetNumber() const noexcept { return _targetNumber; }
  void SetTargetNumber(int number) noexcept { _targetNumber = number; }
  int HookedDinos() const noexcept { return _hookedDinos; }
  bool IsRopesHidden() const noexcept { return _isRopesHidden; }
  const std::vector<Platform::Ref<DinoRope>>& BackRopes() const noexcept { return _backRopes; }
  const std::vector<Platform::Ref<DinoRope>>& FrontRopes() const noexcept { return _frontRopes; }
  const std::vector<Platform::Ref<Velmoor::Lib::Util::DraggableObject>>& Dinos() const noexcept {
    return _dinos;
  }

  // Ropes shown for a row holding `count` toys: first index and how many (five ropes, the middle
  // one at 2).
  static int FirstShownRope(int count) { return 2 - count / 2; }
  // "<sprite index=d>" per decimal digit, left to right.
  static std::string NumberText(int number);

  // The template's fields.
  float _ropesShowDuration = 2.0f;
  float _helpDelay = 5.0f;
  Platform::Ref<Platform::Transform> _allBackRopes;
  Platform::Ref<Platform::Transform> _allFrontRopes;
  std::vector<Platform::Ref<Velmoor::Lib::Util::DraggableObject>> _dinoPrefabs;
  Platform::Ref<Platform::Animator> _bucketAnimator;
  Platform::Ref<DinoBucket> _leftBucket;
  Platform::Ref<DinoBucket> _rightBucket;
  Platform::Ref<Platform::Camera> _minigameCamera;
  Platform::Ref<Platform::GameObject> _minigameRoot;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _closeButton;
  Platform::Ref<Platform::RichTextWorld> _intTaskText;
  Platform::Ref<Platform::RichTextWorld> _intTaskMaskText;
  Platform::Ref<Platform::Transform> _helpHand;
  Platform::Ref<Platform::GameObject> _tutorialArrowPrefab;
  Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> _eggButton;
  Platform::Ref<Quarn::Engine::UI::ProgressBarVertical> _progressBarVertical;
  std::vector<DirtParts> _dirtParts;
  Platform::Ref<Platform::AudioClip> _wireShowSound;
  Platform::Ref<Platform::AudioClip> _webClickSound;
  Platform::Ref<Platform::AudioClip> _leafClickSound;
  Platform::Ref<Platform::AudioClip> _toyTapSound;
  Platform::Ref<Platform::AudioClip> _toyHangSound;
  Platform::Ref<Platform::AudioClip> _congratulateSound;
  // The sprite sheet of the number texts, sprite i showing the digit i; set on both texts at
  // Init when they have none of their own.
  std::vector<Platform::Ref<Platform::Sprite>> _digitSprites;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPartHint();
  void ShowHelpHand(const Platform::Ref<Platform::Transform>& at, float delay);
  void HideHelpHand();
  void HideRopes();
  void StartRopePhase();
  void SpawnToy(const Platform::Ref<Platform::Transform>& spot);
  void ShowRopeRow(const std::vector<Platform::Ref<DinoRope>>& row, int count);
  void RestartDragHint();
  void StopHelpToyDrag();
  Platform::Routine HelpToyDrag();
  bool TryHang(const Platform::Ref<DinoRope>& rope,
               const Platform::Ref<Velmoor::Lib::Util::DraggableObject>& toy, bool& hung);
  void OnCareComplete();
  void FreeAllRopes();
  void PlayEffect(const Platform::Ref<Platform::AudioClip>& clip) const;
  void DropSubscriptions();

  std::shared_ptr<IDinoMinigameHost> _host;
  float _cameraSize = 5.0f;
  Platform::Vector3 _cameraPosition;
  Platform::Vector3 _closeButtonScale{1.0f, 1.0f, 1.0f};
  Platform::Vector3 _closeButtonOffset;
  Platform::Vector3 _leftBucketPosition, _rightBucketPosition;
  Platform::Vector3 _backRopesPosition, _frontRopesPosition;
  std::vector<Platform::Ref<DinoRope>> _backRopes;
  std::vector<Platform::Ref<DinoRope>> _frontRopes;
  std::vector<Platform::Ref<Velmoor::Lib::Util::DraggableObject>> _dinos;
  int _targetNumber = 0;
  int _hookedDinos = 0;
  Platform::Tween _helpHandTween;
  Platform::Tween _careCompleteTween;
  // The rope phase's first hand; separate from _helpHandTween, which the drag hint takes over.
  Platform::Tween _ropeHandTween;
  Platform::Coroutine _helpRoutine;
  Platform::Ref<Velmoor::App::TutorialArrowWithHand> _hand;
  bool _isRopesHidden = false;
  bool _careComplete = false;
  std::vector<Base::Subscription> _subscriptions;
  Base::Event<> _closing;
  Base::Event<> _cared;
};

}  // namespace Velmoor::App::Dino
