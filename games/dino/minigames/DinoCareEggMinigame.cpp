/*
 * Runs the egg-care round as a chain of taps, drags and delayed calls. Awake and Init record the
 * resting pose of ropes, camera, close button and buckets, and later steps move things relative to
 * those records, so both have to run while the scene still stands at rest. Show deals the dirt and
 * picks the number; the tap that removes the last part leads into StartRopePhase, where toys carry
 * their own drag callbacks and TryHang does the counting. The hint timers, the finish timer and
 * the hint coroutine are shared state: a step that starts a new hint first ends the previous one,
 * and Close ends them all.
 */
#include "games/dino/minigames/DinoCareEggMinigame.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/geometry/CameraUtil.h"
#include "framework/widgets/ui/ProgressBarVertical.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/minigames/IDinoMinigameHost.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/SpriteAsset.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Dino {

namespace {

using Velmoor::Lib::Util::DraggableObject;

// A null reference is skipped, so callers can pass scene pieces that the template leaves unset.
void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Works on the component's whole game object, not on the component's own enabled state.
template <class C>
void SetShown(const Platform::Ref<C>& component, bool shown) {
  if (component) component->GameObject()->SetActive(shown);
}

Platform::Ref<Platform::Animator> CareAnimatorOf(const DirtParts& part) {
  if (!part._mecanim) return nullptr;
  return part._mecanim->GetComponent<Platform::Animator>();
}

Platform::Ref<Velmoor::Lib::Cameras::Anchor2Camera> CareAnchorOf(
    const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& button) {
  if (!button) return nullptr;
  return button->GetComponent<Velmoor::Lib::Cameras::Anchor2Camera>();
}

}  // namespace

// Digits become sprite tags because the labels draw numbers from a sprite sheet: 10 gives "<sprite
// index=1><sprite index=0>". Other characters are dropped, so a minus sign leaves no trace.
std::string DinoCareEggMinigame::NumberText(int number) {
  std::string text;
  for (char digit : std::to_string(number)) {
    if (digit < '0' || digit > '9') continue;
    text += "<sprite index=";
    text += digit;
    text += ">";
  }
  return text;
}

// The rows' resting positions must be taken before HideRopes first shifts them, since
// StartRopePhase slides the rows back to exactly these points. The order of the ropes found here
// matters too: ShowRopeRow picks by index, and HideRopes takes the first and last rope as the
// row's ends.
void DinoCareEggMinigame::Awake() {
  if (_allBackRopes) {
    _backRopesPosition = _allBackRopes->Position();
    _backRopes = _allBackRopes->GetComponentsInChildren<DinoRope>(true);
  }
  if (_allFrontRopes) {
    _frontRopesPosition = _allFrontRopes->Position();
    _frontRopes = _allFrontRopes->GetComponentsInChildren<DinoRope>(true);
  }
}

// Calling it again is allowed for the wiring: the old subscriptions are dropped first, so one tap
// does not run its handler twice.
void DinoCareEggMinigame::Init(std::shared_ptr<IDinoMinigameHost> host) {
  SetShown(_eggButton, false);
  SetShown(_minigameCamera, false);
  SetShown(_minigameRoot, false);
  _host = std::move(host);
  DropSubscriptions();
  Platform::Ref<DinoCareEggMinigame> self(this);
  // Each dirt part's tap comes with its own tappable.
  for (const DirtParts& part : _dirtParts) {
    if (!part._collider) continue;
    const auto tappable = part._collider;
    // The callback holds its own copy of the tappable, because OnDirtClicked finds the tapped part
    // by comparing that reference.
    _subscriptions.push_back(
        tappable->PointerClick.Subscribe([self, tappable](Platform::PointerEventData&) {
          if (self) self->OnDirtClicked(tappable);
        }));
  }
  if (_closeButton) {
    // The button only announces the wish to leave. Nothing is hidden or stopped here; that waits
    // until the listener calls Close.
    _subscriptions.push_back(_closeButton->PointerUp.Subscribe([self](Platform::PointerEventData&) {
      if (self) self->_closing.Raise();
    }));
    // Scale and anchor offset are kept so that Show can put the button back the same way at the
    // start of each run.
    _closeButtonScale = _closeButton->Transform()->LocalScale();
    if (auto anchor = CareAnchorOf(_closeButton)) _closeButtonOffset = anchor->Offset();
  }
  if (_minigameCamera) {
    _cameraSize = _minigameCamera->OrthographicSize();
    _cameraPosition = _minigameCamera->Transform()->Position();
  }
  if (!_digitSprites.empty()) {
    auto digits = Platform::Object::CreateAsset<Platform::SpriteAsset>();
    // Each sprite is named after its index, so the tag index written by NumberText and the digit
    // shown agree as long as the list runs from 0 upwards.
    for (std::size_t digit = 0; digit < _digitSprites.size(); ++digit)
      digits->Add(_digitSprites[digit], std::to_string(digit));
    for (const auto& label : {_intTaskText, _intTaskMaskText})
      if (label && !label->SpriteAsset()) label->SetSpriteAsset(digits);
  }
  // The buckets' resting places; StartRopePhase computes both the off-side start and the end of
  // each slide from them.
  if (_leftBucket) _leftBucketPosition = _leftBucket->Transform()->Position();
  if (_rightBucket) _rightBucketPosition = _rightBucket->Transform()->Position();
}

// Prepares a fresh dirt phase but leaves the rope-phase counters alone; StartRopePhase resets
// those.
void DinoCareEggMinigame::Show() {
  if (_progressBarVertical) _progressBarVertical->FillAmount = 0.0f;
  // Close sets this trigger. One still pending would otherwise fire into the new run and disturb
  // the bucket animation.
  if (_bucketAnimator) _bucketAnimator->ResetTrigger("Reset");
  SetShown(_eggButton, false);
  SetShown(_minigameCamera, true);
  SetShown(_minigameRoot, true);

  if (_minigameCamera) {
    _minigameCamera->Transform()->SetPosition(_cameraPosition);
    _minigameCamera->SetOrthographicSize(_cameraSize);
  }
  if (_closeButton) {
    _closeButton->Transform()->SetLocalScale(_closeButtonScale);
    if (auto anchor = CareAnchorOf(_closeButton)) anchor->SetOffset(_closeButtonOffset);
  }

  // The upper bound is exclusive for whole numbers, so the + 1 lets 10 itself be drawn.
  _targetNumber = Platform::Random::Range(1, kMaxTargetNumber + 1);
  const std::string text = NumberText(_targetNumber);
  for (const auto& label : {_intTaskText, _intTaskMaskText}) {
    if (!label) continue;
    label->SetText(text);
    label->ForceMeshUpdate();
  }

  // Brings back the parts that OnDirtClicked switched off in an earlier run. A part without a
  // tappable never counts as shown, so it cannot hold up the rope phase.
  for (DirtParts& part : _dirtParts) {
    if (part._collider) {
      part._collider->GameObject()->SetActive(true);
      part._collider->SetEnabled(true);
    }
    if (!part._mecanim || part._mecanim->Skeleton() == nullptr || part._skins.empty()) continue;
    const auto& skin = part._skins[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(part._skins.size())))];
    // A skin that cannot be set is logged and the loop carries on, so one bad name in the template
    // does not keep the other parts from being prepared.
    try {
      part._mecanim->Skeleton()->SetSkin(skin);
    } catch (const std::exception& error) {
      Quarn::LogUtil::LogError(*this, "dirt part skin " + skin + ": " + error.what());
    }
    part._mecanim->Skeleton()->SetSlotsToSetupPose();
  }

  HideHelpHand();
  ShowPartHint();
  // The flag stays true from one hide until the next rope phase. Reopening after a close in the
  // dirt phase therefore leaves the rows where they are instead of drawing new sides for them.
  if (!_isRopesHidden) HideRopes();
}

// Starts the idle timer for the first part still there. Each tap comes back here through
// OnDirtClicked, which restarts the wait. With the default delay the part hints after 5 s and the
// hand follows 4 s later, 9 s after the last tap.
void DinoCareEggMinigame::ShowPartHint() {
  auto it = std::find_if(_dirtParts.begin(), _dirtParts.end(),
                         [](const DirtParts& part) { return part.IsShown(); });
  if (it == _dirtParts.end()) return;
  const std::size_t index = static_cast<std::size_t>(it - _dirtParts.begin());
  Platform::Ref<DinoCareEggMinigame> self(this);
  Quarn::Engine::TweenUtil::TryKill(_helpHandTween);
  // The callback keeps an index and checks it again when it fires, rather than holding a reference
  // into the vector across the delay.
  _helpHandTween = Platform::Tweens::DelayedCall(_helpDelay, [self, index] {
    if (!self || index >= self->_dirtParts.size()) return;
    const DirtParts& part = self->_dirtParts[index];
    if (auto animator = CareAnimatorOf(part)) animator->SetBool("hint", true);
    self->ShowHelpHand(part._handPosition, kHandAfterHint);
  });
}

// Leaves its timer in _helpHandTween, replacing whatever hint was waiting there. A null target
// just hides the hand and starts nothing.
void DinoCareEggMinigame::ShowHelpHand(const Platform::Ref<Platform::Transform>& at, float delay) {
  Quarn::Engine::TweenUtil::TryKill(_helpHandTween);
  HideHelpHand();
  if (!_helpHand || !at) return;
  _helpHand->SetPosition(at->Position());
  Platform::Ref<DinoCareEggMinigame> self(this);
  _helpHandTween = Platform::Tweens::DelayedCall(delay, [self, at] {
    if (!self || !self->_helpHand) return;
    // The target may have moved meanwhile (a rope row sliding back in).
    if (at) self->_helpHand->SetPosition(at->Position());
    self->_helpHand->GameObject()->SetActive(true);
  });
}

void DinoCareEggMinigame::HideHelpHand() {
  if (_helpHand) _helpHand->GameObject()->SetActive(false);
}

void DinoCareEggMinigame::OnDirtClicked(
    const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& tapped) {
  if (!tapped) return;
  // Has to come before the anyLeft check below, because an active tappable is what makes a part
  // count as still there.
  tapped->GameObject()->SetActive(false);
  for (DirtParts& part : _dirtParts) {
    if (part._collider != tapped) continue;
    PlayEffect(part.IsWeb() ? _webClickSound : _leafClickSound);
    if (auto animator = CareAnimatorOf(part)) {
      animator->SetTrigger("tap");
      animator->SetBool("hint", false);
    }
    break;
  }
  // The pending hint may point at the part just removed, so it is cancelled before the next one is
  // chosen.
  Quarn::Engine::TweenUtil::TryKill(_helpHandTween);
  HideHelpHand();
  const bool anyLeft = std::any_of(_dirtParts.begin(), _dirtParts.end(),
                                   [](const DirtParts& part) { return part.IsShown(); });
  if (anyLeft)
    ShowPartHint();
  else
    StartRopePhase();
}

void DinoCareEggMinigame::OnEggClicked() {
  SetShown(_eggButton, false);
  StartRopePhase();
}

void DinoCareEggMinigame::CallCared() { _cared.Raise(); }

// Pushes one row out to the left and the other to the right, with a coin toss for which goes
// where. It expects each row's ropes to be ordered from left to right.
void DinoCareEggMinigame::HideRopes() {
  _isRopesHidden = true;
  if (!_minigameCamera || !_allBackRopes || !_allFrontRopes) return;
  const Platform::Bounds bounds = Quarn::Engine::CameraUtil::GetOrthographicBounds(_minigameCamera);
  const bool backGoesLeft = Platform::Random::Range(0, 2) == 0;
  const auto& leftRow = backGoesLeft ? _backRopes : _frontRopes;
  const auto& rightRow = backGoesLeft ? _frontRopes : _backRopes;
  const auto& leftParent = backGoesLeft ? _allBackRopes : _allFrontRopes;
  const auto& rightParent = backGoesLeft ? _allFrontRopes : _allBackRopes;
  // The rightmost rope decides the shift, as it is the last to leave on this side. With that rope
  // at x 4 and the view's left edge at -8, the shift is -(4 + 8 + 3) = -15, which puts it at -11,
  // 3 units outside.
  if (!leftRow.empty() && leftRow.back()) {
    const float shift =
        -(leftRow.back()->Transform()->Position().x - bounds.Min().x + kRopeLeaveMargin);
    leftParent->Translate({shift, 0.0f, 0.0f}, Platform::Space::World);
  }
  // The mirror case, led by the leftmost rope: from x -4 with the right edge at 8, the shift is 8
  // + 4 + 3 = 15 and it ends at 11.
  if (!rightRow.empty() && rightRow.front()) {
    const float shift =
        bounds.Max().x - rightRow.front()->Transform()->Position().x + kRopeLeaveMargin;
    rightParent->Translate({shift, 0.0f, 0.0f}, Platform::Space::World);
  }
}

// Completion waits for _targetNumber hangs, so there must be room for that many toys: up to five
// spots in each bucket and five ropes in each row.
void DinoCareEggMinigame::StartRopePhase() {
  PlayEffect(_wireShowSound);
  _careComplete = false;
  _hookedDinos = 0;

  // Both rows get half, and a coin toss places the odd one: 7 becomes 4 and 3 or 3 and 4, while 10
  // becomes 5 and 5.
  int back = _targetNumber / 2;
  int front = _targetNumber / 2;
  if (_targetNumber % 2 == 1) {
    if (Platform::Random::Range(0, 2) == 0)
      ++back;
    else
      ++front;
  }

  // An earlier slide on the same bucket is ended first; otherwise two moves would pull at one
  // position.
  auto slideIn = [](const Platform::Ref<DinoBucket>& bucket, const Platform::Vector3& rest,
                    float side) {
    if (!bucket) return;
    const auto transform = bucket->Transform();
    Platform::Tweens::Kill(transform);
    transform->SetPosition(rest + Platform::Vector3{side * kBucketOffset, 0.0f, 0.0f});
    Platform::Tweens::Move(transform, rest, kBucketSlideSeconds);
  };
  auto spawnOn = [this](const Platform::Ref<DinoBucket>& bucket, int count) {
    if (!bucket) return;
    const auto& spots = bucket->DinoPositions();
    for (int i = 0; i < count && i < static_cast<int>(spots.size()); ++i)
      SpawnToy(spots[static_cast<std::size_t>(i)]);
  };
  // Up to five toys fit into the left bucket alone, and the right one is parked off to its side.
  // From six on both slide in, holding the same split as the rope rows.
  if (_targetNumber <= 5) {
    if (_rightBucket)
      _rightBucket->Transform()->SetPosition(_rightBucketPosition +
                                             Platform::Vector3{kBucketOffset, 0.0f, 0.0f});
    slideIn(_leftBucket, _leftBucketPosition, -1.0f);
    if (_bucketAnimator) _bucketAnimator->SetTrigger("action_left");
    spawnOn(_leftBucket, _targetNumber);
  } else {
    if (_bucketAnimator) _bucketAnimator->SetTrigger("action_both");
    slideIn(_leftBucket, _leftBucketPosition, -1.0f);
    slideIn(_rightBucket, _rightBucketPosition, 1.0f);
    spawnOn(_leftBucket, back);
    spawnOn(_rightBucket, front);
  }

  ShowRopeRow(_backRopes, back);
  ShowRopeRow(_frontRopes, front);
  _isRopesHidden = false;
  if (_allBackRopes) Platform::Tweens::Move(_allBackRopes, _backRopesPosition, _ropesShowDuration);
  if (_allFrontRopes)
    Platform::Tweens::Move(_allFrontRopes, _frontRopesPosition, _ropesShowDuration);

  // The rope hand keeps a timer of its own, so that the drag hint's timer below does not end it.
  Platform::Ref<DinoRope> firstRope;
  // The front row is searched first, the same order in which dragging and the drag hint look for a
  // rope.
  for (const auto* row : {&_frontRopes, &_backRopes}) {
    for (const auto& rope : *row)
      if (rope && rope->GameObject()->ActiveSelf()) {
        firstRope = rope;
        break;
      }
    if (firstRope) break;
  }
  ShowHelpHand(firstRope ? firstRope->Transform() : nullptr, _ropesShowDuration + _helpDelay);
  // ShowHelpHand has just stored its timer in _helpHandTween. The handle must be moved away before
  // RestartDragHint, which kills whatever that field holds.
  _ropeHandTween = _helpHandTween;
  _helpHandTween = nullptr;
  RestartDragHint();
}

// Shows a centred run of ropes and hides the rest. For 3 toys the first index is 2 - 1 = 1, so
// ropes 1 to 3 appear; for 5 it is 0 and the whole row of five appears.
void DinoCareEggMinigame::ShowRopeRow(const std::vector<Platform::Ref<DinoRope>>& row, int count) {
  const int first = FirstShownRope(count);
  for (int i = 0; i < static_cast<int>(row.size()); ++i) {
    const auto& rope = row[static_cast<std::size_t>(i)];
    if (!rope) continue;
    const bool shown = count > 0 && i >= first && i < first + count;
    rope->GameObject()->SetActive(shown);
    if (!shown || !rope->Target()) continue;
    // A push in a random direction sets the shown ropes swinging. The direction is
    // three-dimensional and its z part is dropped, so the strength varies between 0 and 2.
    Platform::Vector3 push = Platform::Random::OnUnitSphere() * 2.0f;
    rope->Target()->AddForce({push.x, push.y});
  }
}

void DinoCareEggMinigame::SpawnToy(const Platform::Ref<Platform::Transform>& spot) {
  if (!spot || _dinoPrefabs.empty()) return;
  const auto& prefab = _dinoPrefabs[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(_dinoPrefabs.size())))];
  if (!prefab) return;
  Platform::Ref<DraggableObject> toy = Quarn::Engine::EngineUtil::Clone(prefab, spot);
  if (!toy) return;
  // This list is what Close destroys from and what HelpToyDrag searches for a toy still to be
  // hung.
  _dinos.push_back(toy);

  Platform::Tweens::Kill(toy->Transform());
  HideHelpHand();
  Platform::Ref<DinoCareEggMinigame> self(this);
  // One flag per toy, shared by the drag and end-drag callbacks, so that the end of a drag can
  // tell a hung toy from a dropped one.
  auto hung = std::make_shared<bool>(false);
  toy->BeginDrag().Subscribe([self](Velmoor::Lib::Util::BaseDraggableObject& dragged) {
    if (!self) return;
    self->PlayEffect(self->_toyTapSound);
    self->HideHelpHand();
    Quarn::Engine::TweenUtil::TryKill(self->_helpHandTween);
    Quarn::Engine::TweenUtil::TryKill(self->_ropeHandTween);
    // The toy leaves its bucket spot while keeping its world position, so a bucket still sliding
    // does not carry it along under the finger.
    dragged.Transform()->SetParent(self->Transform(), true);
  });
  toy->Drag().Subscribe([self, toy, hung](Velmoor::Lib::Util::BaseDraggableObject&) {
    if (!self || *hung) return;
    for (const auto* row : {&self->_frontRopes, &self->_backRopes}) {
      for (const auto& rope : *row) {
        // A successful hang removes the shown hint, whose toy and rope are now used up, and starts
        // the wait for the next one.
        if (!self->TryHang(rope, toy, *hung)) continue;
        self->RestartDragHint();
        break;
      }
      if (*hung) break;
    }
    // Reached in the same drag event that hangs the last toy, since later events of that toy
    // return at the top. The active timer guards against a second completion during the delay, and
    // _careComplete does so after it.
    if (!self->_careComplete && !self->_careCompleteTween.IsActive() &&
        self->_hookedDinos >= self->_targetNumber) {
      self->PlayEffect(self->_congratulateSound);
      self->_careCompleteTween = Platform::Tweens::DelayedCall(kCompleteDelay, [self] {
        if (self) self->OnCareComplete();
      });
    }
  });
  // A toy let go away from a rope is put back under its spot and glides to local zero, which is
  // the spot itself.
  toy->EndDrag().Subscribe([spot, hung](Velmoor::Lib::Util::BaseDraggableObject& dragged) {
    if (*hung || !spot) return;
    const auto transform = dragged.Transform();
    transform->SetParent(spot, true);
    Platform::Tweens::Kill(transform);
    Platform::Tweens::LocalMove(transform, Platform::Vector3{}, kReturnSeconds);
  });
}

// Hangs the toy when its position lies inside a free zone; a false result means that nothing was
// changed.
bool DinoCareEggMinigame::TryHang(const Platform::Ref<DinoRope>& rope,
                                  const Platform::Ref<DraggableObject>& toy, bool& hung) {
  if (!rope || !toy || !rope->Target()) return false;
  const auto zone = rope->HangZone();
  if (!zone || !zone->Enabled()) return false;
  const Platform::Vector3 position = toy->Transform()->Position();
  if (!zone->OverlapPoint({position.x, position.y})) return false;

  // A disabled zone marks the rope as taken, both for later toys and for the search in
  // HelpToyDrag.
  zone->SetEnabled(false);
  // Set first: switching the draggable off ends its drag, and that end must not send it home.
  hung = true;
  toy->SetEnabled(false);
  const auto transform = toy->Transform();
  transform->SetParent(rope->Target()->Transform(), true);
  Platform::Tweens::Kill(transform);
  Platform::Tweens::LocalMove(transform, Platform::Vector3{0.0f, 0.0f, kHungZ}, kReturnSeconds);
  if (_host) {
    // The count before the increment is the index of the spoken number, so the first hang plays
    // entry 0. Past the end of the list the toy still counts, but no number is spoken.
    const DinoLocalizationConfigItem* voices = _host->CurrentLocalizationItem();
    if (voices != nullptr && _hookedDinos < static_cast<int>(voices->Numbers.size()))
      _host->PlayTutorialSound(voices->Numbers[static_cast<std::size_t>(_hookedDinos)]);
  }
  PlayEffect(_toyHangSound);
  ++_hookedDinos;
  // The casts keep the fraction: 3 of 7 fills about 0.43, where integer division would stay at 0
  // until the last toy.
  if (_progressBarVertical && _targetNumber > 0)
    _progressBarVertical->FillAmount =
        static_cast<float>(_hookedDinos) / static_cast<float>(_targetNumber);
  return true;
}

void DinoCareEggMinigame::RestartDragHint() {
  StopHelpToyDrag();
  Quarn::Engine::TweenUtil::TryKill(_helpHandTween);
  Platform::Ref<DinoCareEggMinigame> self(this);
  _helpHandTween = Platform::Tweens::DelayedCall(kDragHintDelay, [self] {
    if (self) self->_helpRoutine = self->StartCoroutine(self->HelpToyDrag());
  });
}

// The coroutine is stopped before its hand is destroyed. HelpToyDrag treats a vanished hand as the
// end of its wait, so a running one would go on to build the next hint.
void DinoCareEggMinigame::StopHelpToyDrag() {
  if (_helpRoutine) StopCoroutine(_helpRoutine);
  _helpRoutine = {};
  if (_hand) Platform::Object::Destroy(Platform::Ref<Platform::Object>(_hand->GameObject()));
  _hand = nullptr;
}

// Repeats the arrow from the first unhung toy to the first free visible rope, choosing both anew
// each round so that the hint follows what has been hung meanwhile. It ends by itself when no toy
// or no rope is left.
Platform::Routine DinoCareEggMinigame::HelpToyDrag() {
  while (true) {
    Platform::Ref<DraggableObject> toy;
    for (const auto& candidate : _dinos)
      if (candidate && candidate->Enabled()) {
        toy = candidate;
        break;
      }
    if (!toy) co_return;
    Platform::Ref<DinoRope> rope;
    for (const auto* row : {&_frontRopes, &_backRopes}) {
      for (const auto& candidate : *row) {
        if (!candidate || !candidate->GameObject()->ActiveInHierarchy()) continue;
        const auto zone = candidate->HangZone();
        if (zone && zone->Enabled()) {
          rope = candidate;
          break;
        }
      }
      if (rope) break;
    }
    if (!rope || !_tutorialArrowPrefab) co_return;

    _hand = Velmoor::App::TutorialArrowWithHand::Create(_tutorialArrowPrefab, toy->Transform(),
                                                        rope->Target()->Transform(), 2.0f, 1.0f);
    if (!_hand) co_return;
    // Shared between the event callback and the wait condition; subscribing before Show makes sure
    // that even an immediate hide is noticed.
    auto hidden = std::make_shared<bool>(false);
    Base::Subscription onHide = _hand->OnHide().Subscribe([hidden] { *hidden = true; });
    _hand->Show();
    // A hint destroyed meanwhile (a drop took it away) ends the wait as well.
    const Platform::Ref<Velmoor::App::TutorialArrowWithHand> shown = _hand;
    Platform::WaitUntil untilHidden{[hidden, shown] { return *hidden || !shown; }};
    co_await untilHidden;
    onHide.Dispose();
    if (_hand) Platform::Object::Destroy(Platform::Ref<Platform::Object>(_hand->GameObject()));
    _hand = nullptr;
  }
}

// Cared is raised last, so a listener that calls Close straight away finds the ropes free and the
// completion flag already set.
void DinoCareEggMinigame::OnCareComplete() {
  FreeAllRopes();
  _careComplete = true;
  _cared.Raise();
}

// Undoes the marking by TryHang. Ropes that were free already are unaffected, so it can run at
// completion and again in Close.
void DinoCareEggMinigame::FreeAllRopes() {
  for (const auto* row : {&_frontRopes, &_backRopes})
    for (const auto& rope : *row)
      if (rope)
        if (auto zone = rope->HangZone()) zone->SetEnabled(true);
}

// Can be called in either phase. Killing the finish timer keeps a Cared from arriving after the
// round is hidden. _isRopesHidden is left as it is, which tells the next Show whether the rows
// still have to be moved out.
void DinoCareEggMinigame::Close() {
  Quarn::Engine::EngineUtil::ClearAndDestroyGameObjects(_dinos);
  if (_bucketAnimator) _bucketAnimator->SetTrigger("Reset");
  Quarn::Engine::TweenUtil::KillAndClear(_careCompleteTween);
  Quarn::Engine::TweenUtil::KillAndClear(_helpHandTween);
  Quarn::Engine::TweenUtil::KillAndClear(_ropeHandTween);
  StopHelpToyDrag();
  HideHelpHand();
  FreeAllRopes();
  SetShown(_minigameCamera, false);
  SetShown(_minigameRoot, false);
}

void DinoCareEggMinigame::PlayEffect(const Platform::Ref<Platform::AudioClip>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

// Timers and subscriptions hold references to this object, so they are ended along with it.
void DinoCareEggMinigame::OnDestroy() {
  Quarn::Engine::TweenUtil::KillAndClear(_careCompleteTween);
  Quarn::Engine::TweenUtil::KillAndClear(_helpHandTween);
  Quarn::Engine::TweenUtil::KillAndClear(_ropeHandTween);
  DropSubscriptions();
}

void DinoCareEggMinigame::DropSubscriptions() {
  for (auto& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
}

}  // namespace Velmoor::App::Dino
