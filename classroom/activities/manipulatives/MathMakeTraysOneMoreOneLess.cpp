/*
 * Runs a lesson with three apple trays: the centre one, index 1, is dealt `_number` apples, and
 * the child must bring tray 0 to one less and tray 2 to one more. Whether an apple comes from the
 * basket or off a side tray, a loose clone is what gets dragged, and OnDragEnd turns it into an
 * apple of the tray's Dice widget or throws it away. The counts live in those widgets, and the
 * answer, the drop limit and the hints read them through TrayCount. An answer passes from
 * UpdateResult through AfterAnswer to the base class.
 */
#include "classroom/activities/manipulatives/MathMakeTraysOneMoreOneLess.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/TextMesh.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::PointerEventDataEngineEvent;

namespace {

// Must match the name of the template's picture child; without such a child, showing and hiding do
// nothing.
constexpr const char* kOneMoreOneLessSprite = "Sprite";

// Switches the picture child and not the apple itself, so the basket's apple can be invisible
// while its object stays active and can still be grabbed.
void OneMoreOneLessShowSprite(const Ref<Platform::GameObject>& apple, bool shown) {
  if (!apple) return;
  if (const Ref<Platform::Transform> sprite = apple->Transform()->Find(kOneMoreOneLessSprite)) {
    sprite->GameObject()->SetActive(shown);
  }
}

}  // namespace

MathMakeTraysOneMoreOneLess::MathMakeTraysOneMoreOneLess() = default;

// Any index outside the list gives an empty Ref, including the -1 that IndexOf returns, so callers
// test the result instead of the index.
Ref<Dice> MathMakeTraysOneMoreOneLess::Tray(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _trays.size()) return {};
  return _trays[static_cast<std::size_t>(index)];
}

// A missing tray and a negative widget number both read as 0. Code that must tell a missing tray
// from an empty one has to test Tray(index) as well.
std::int32_t MathMakeTraysOneMoreOneLess::TrayCount(std::int32_t index) const {
  const Ref<Dice> tray = Tray(index);
  return tray ? std::max(tray->CurrentNumber(), 0) : 0;
}

void MathMakeTraysOneMoreOneLess::Awake() {
  ClassroomActivityBase::Awake();
  if (_mathPath) _mathPath->Hide();
  for (std::int32_t i = 0; i < 3; ++i) {
    if (!Tray(i)) Quarn::LogUtil::LogError(*this, Base::Format("Tray {0} is missing.", i));
  }
  if (!_appleTemplate) Quarn::LogUtil::LogError(*this, "The apple template is missing.");
  if (!_appleInBasketPosition) {
    Quarn::LogUtil::LogError(*this, "The basket point is missing; the apple waits at the root.");
  }
  // Only the side trays give up apples or take them; the centre tray is the number to compare with
  // and stays as dealt.
  AttachTrayHandlers(0);
  AttachTrayHandlers(2);
  _droppableTrays = {Tray(0), Tray(2)};
}

void MathMakeTraysOneMoreOneLess::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  _number = GetPropertyInt("number", 0);
  // The right tray needs `_number` + 1 apples, so `_number` has to stay below TrayCapacity; 0
  // would ask for -1 on the left. A bad value is logged and the lesson still opens with it.
  if (_number < 1 || _number >= TrayCapacity) {
    Quarn::LogUtil::LogError(
        *this,
        Base::Format("\"number\" {0} leaves no right answer (1 to 9 can be made).", _number));
  }
}

// ---- the scene ---------------------------------------------------------------------------------

void MathMakeTraysOneMoreOneLess::PlayClip(const Ref<Platform::AudioClip>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

void MathMakeTraysOneMoreOneLess::SetMonkeysTrigger(const char* trigger) {
  for (const Ref<Platform::Animator>& monkey : _monkeys) {
    if (!monkey) continue;
    const auto parameters = monkey->Parameters();
    // The name alone is not enough: a parameter of another type under the same name counts as
    // unknown. Such a monkey is logged and skipped, and the others still react.
    const bool known = std::any_of(parameters.begin(), parameters.end(), [trigger](const auto& p) {
      return p.name == trigger && p.type == Platform::AnimatorControllerParameterType::Trigger;
    });
    if (!known) {
      Quarn::LogUtil::LogError(*this, Base::Format("The monkey {0} has no trigger \"{1}\".",
                                                   monkey->GameObject()->Name(), trigger));
      continue;
    }
    monkey->SetTrigger(trigger);
  }
}

// Tries the activity's own camera, then the one the press came from, then the main one. `world` is
// written only when the result is true, so callers must check it before using the point.
bool MathMakeTraysOneMoreOneLess::WorldPoint(const PointerData& data, Vector3& world) const {
  if (!data) return false;
  Ref<Platform::Camera> camera = Camera();
  if (!camera) camera = data->PressEventCamera();
  if (!camera) camera = Platform::Camera::Main();
  if (!camera) return false;
  const Platform::Vector2 screen = data->Position();
  world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return true;
}

// The handlers sit on the tray, because that is where the press lands; the clone made at the start
// of the drag is then moved from here. An empty tray starts no drag, which leaves
// `_appleDraggedFromTray` empty and makes the later drag and end calls do nothing.
void MathMakeTraysOneMoreOneLess::AttachTrayHandlers(std::int32_t index) {
  const Ref<Dice> tray = Tray(index);
  if (!tray) return;
  Ref<DragTrigger> trigger = tray->GetComponent<DragTrigger>();
  if (!trigger) trigger = tray->GameObject()->AddComponent<DragTrigger>();
  // Fresh events drop whatever was bound before, so attaching twice does not make one drag take
  // two apples.
  trigger->BeginDrag = PointerEventDataEngineEvent{};
  trigger->Drag = PointerEventDataEngineEvent{};
  trigger->EndDrag = PointerEventDataEngineEvent{};
  const Ref<MathMakeTraysOneMoreOneLess> self(this);
  trigger->BeginDrag.AddListener([self, index](const PointerData& data) {
    Vector3 world;
    if (!self || self->TrayCount(index) == 0 || !self->WorldPoint(data, world)) return;
    self->Apple_TrayBeginDrag(index, world);
  });
  trigger->Drag.AddListener([self](const PointerData& data) {
    Vector3 world;
    if (!self || !self->_appleDraggedFromTray || !self->WorldPoint(data, world)) return;
    self->_appleDraggedFromTray->Transform()->SetPosition(world);
  });
  trigger->EndDrag.AddListener([self](const PointerData&) {
    if (self && self->_appleDraggedFromTray) self->OnDragEnd(self->_appleDraggedFromTray);
  });
}

// Makes a loose apple under the activity's own transform, with no listeners bound; the caller adds
// those it needs. Gives an empty Ref when there is no template, which each caller checks.
Ref<MathMakeTraysOneMoreOneLess::DragTrigger> MathMakeTraysOneMoreOneLess::CloneApple(
    const char* name) {
  if (!_appleTemplate) {
    Quarn::LogUtil::LogError(*this, "No apple template: no apple can be taken.");
    return {};
  }
  const Ref<Platform::GameObject> apple =
      Platform::Object::Instantiate(_appleTemplate, Transform(), false);
  apple->SetName(name);
  apple->SetActive(true);
  Ref<DragTrigger> trigger = apple->GetComponent<DragTrigger>();
  if (!trigger) trigger = apple->AddComponent<DragTrigger>();
  // The template's own calls must not reach the lesson twice.
  trigger->BeginDrag = PointerEventDataEngineEvent{};
  trigger->Drag = PointerEventDataEngineEvent{};
  trigger->EndDrag = PointerEventDataEngineEvent{};
  return trigger;
}

void MathMakeTraysOneMoreOneLess::CreateAppleFromBasket() {
  if (!IsOfflineOrMaster()) return;
  const Ref<DragTrigger> apple = CloneApple(BasketAppleName);
  // Stored before the null check, so a failed clone also clears the reference to the previous
  // apple.
  _appleDraggedFromBasket = apple;
  if (!apple) return;
  apple->Transform()->SetPosition(_appleInBasketPosition ? _appleInBasketPosition->Position()
                                                         : Transform()->Position());
  // Invisible until grabbed: Apple_BasketBeginDrag turns the picture on.
  OneMoreOneLessShowSprite(apple->GameObject(), false);
  const Ref<MathMakeTraysOneMoreOneLess> self(this);
  apple->BeginDrag.AddListener([self](const PointerData&) {
    if (self) self->Apple_BasketBeginDrag();
  });
  apple->Drag.AddListener([apple](const PointerData& data) {
    if (apple && data) apple->Process(*data);
  });
  apple->EndDrag.AddListener([self, apple](const PointerData&) {
    if (self && apple) self->OnDragEnd(apple);
  });
}

void MathMakeTraysOneMoreOneLess::Apple_BasketBeginDrag() {
  if (_appleDraggedFromBasket)
    OneMoreOneLessShowSprite(_appleDraggedFromBasket->GameObject(), true);
  PlayClip(_fruitTrayClip);
}

void MathMakeTraysOneMoreOneLess::Apple_TrayBeginDrag(std::int32_t trayIndex,
                                                      const Vector3& position) {
  const Ref<Dice> tray = Tray(trayIndex);
  if (!tray) return;
  // Cloned before anything is removed: if no clone can be made, the tray keeps its apple and its
  // count.
  const Ref<DragTrigger> apple = CloneApple(TrayAppleName);
  if (!apple) return;
  _appleDraggedFromTray = apple;
  OneMoreOneLessShowSprite(apple->GameObject(), true);
  // The count drops as the drag starts, not when it ends. A tray of 4 shows 3 while the apple is
  // in the air, and 4 again if it is dropped back.
  RemoveAppleFromTray(tray, position);
  PlayClip(_fruitTrayClip);
  apple->Transform()->SetPosition(position);
}

// Takes away the visible apple nearest to the pointer, so the one that vanishes is the one the
// child seemed to grab. On a tie the earlier apple in the list goes.
void MathMakeTraysOneMoreOneLess::RemoveAppleFromTray(const Ref<Dice>& tray,
                                                      const Vector3& position) {
  if (!tray) return;
  Dice::DotRef nearest;
  float best = std::numeric_limits<float>::max();
  for (const Dice::DotRef& dot : tray->Items()) {
    // The widget keeps hidden spares among its apples.
    if (!dot || !dot->GameObject()->ActiveSelf()) continue;
    const Vector3 at = dot->Position();
    const float dx = at.x - position.x;
    const float dy = at.y - position.y;
    // Squared distance is enough to compare: offsets (3, 4) give 25 and (2, 2) give 8, so the
    // second apple wins without a square root.
    const float distance = dx * dx + dy * dy;
    if (distance < best) {
      best = distance;
      nearest = dot;
    }
  }
  if (!nearest) return;
  // Taken out of the widget's list before it is destroyed, so the list does not keep a dead apple;
  // the text is refreshed last, from the lowered number.
  tray->RemoveItem(nearest);
  Platform::Object::Destroy(nearest->GameObject());
  UpdateDiceNumber(tray);
}

// Ends both kinds of drag. The apple's own position decides, not the pointer's: the first side
// tray whose collider contains it and that has room takes it, and otherwise it is thrown.
void MathMakeTraysOneMoreOneLess::OnDragEnd(const Ref<DragTrigger>& apple) {
  if (!apple) return;
  const bool fromBasket = apple == _appleDraggedFromBasket;
  const Vector3 at = apple->Transform()->Position();
  Ref<Dice> target;
  for (const Ref<Dice>& tray : _droppableTrays) {
    if (!tray) continue;
    const Ref<Platform::Collider2D> box = tray->GetComponent<Platform::Collider2D>();
    // A full tray is passed over, so an apple dropped on it falls away. An apple taken from a full
    // tray can still go back, since its removal has already freed a place.
    if (box && box->OverlapPoint({at.x, at.y}) && TrayCount(IndexOf(tray)) < TrayCapacity) {
      target = tray;
      break;
    }
  }
  if (target) {
    AddToTray(target, apple);
  } else {
    AppleThrow(apple);
  }
  // A thrown apple lives on while it falls: later drags of the tray must not move it.
  if (apple == _appleDraggedFromTray) _appleDraggedFromTray = {};
  // Refills the basket whether the apple landed or was thrown. The new clone replaces the old one
  // in `_appleDraggedFromBasket`, so a later reset no longer touches the apple that was dropped.
  if (fromBasket) CreateAppleFromBasket();
}

// Swaps the dragged clone for an apple made by the widget, because only the widget's own apples
// are counted. The new one starts at the clone's place and size, so the swap does not show.
void MathMakeTraysOneMoreOneLess::AddToTray(const Ref<Dice>& tray, const Ref<DragTrigger>& apple) {
  if (!tray || !apple) return;
  PlayClip(_fruitPutClip);
  const Ref<Platform::Transform> dragged = apple->Transform();
  // Reparented with its world placement kept, so that the local scale read below is relative to
  // the tray, like that of the tray's apples.
  dragged->SetParent(tray->Transform(), true);
  apple->SetEnabled(false);
  const Dice::DotRef added = tray->AddItem();
  if (!added) {
    // The widget could not make an apple (logged there): the apple falls away instead.
    AppleThrow(apple);
    return;
  }
  UpdateDiceNumber(tray);
  added->SetLocalScale(dragged->LocalScale());
  added->SetPosition(dragged->Position());
  Platform::Object::Destroy(apple->GameObject());
  // Full size comes from the widget's prefab, or 1 on each axis without one; the apple grows to it
  // from the size it was dragged at.
  const Vector3 scale =
      tray->Prefab() ? tray->Prefab()->Transform()->LocalScale() : Vector3{1.0f, 1.0f, 1.0f};
  _tweens.push_back(Platform::Tweens::Scale(added, scale, GrowDuration));
}

void MathMakeTraysOneMoreOneLess::AppleThrow(const Ref<DragTrigger>& apple) {
  if (!apple) return;
  // Disabled first, so a falling apple is not picked up again through its trigger.
  apple->SetEnabled(false);
  _tweens.push_back(ObjectThrow(apple->GameObject()));
}

// The text does not follow the widget by itself: call this after each change of a tray's number.
// The search includes inactive children, so a hidden text is updated too.
void MathMakeTraysOneMoreOneLess::UpdateDiceNumber(const Ref<Dice>& tray) {
  if (!tray) return;
  const auto text = tray->GetComponentInChildren<Platform::TextMesh>(true);
  if (!text) {
    Quarn::LogUtil::LogError(*this, Base::Format("The tray {0} has no count text.", tray->Name()));
    return;
  }
  text->SetText(std::to_string(std::max(tray->CurrentNumber(), 0)));
}

// An unknown tray gives -1, which TrayCount then reads as 0.
std::int32_t MathMakeTraysOneMoreOneLess::IndexOf(const Ref<Dice>& tray) const {
  const auto found = std::find(_trays.begin(), _trays.end(), tray);
  return found == _trays.end() ? -1 : static_cast<std::int32_t>(found - _trays.begin());
}

// Only starts the animation and returns at once; AfterAnswer waits for it to finish.
void MathMakeTraysOneMoreOneLess::RelaySideTrays() {
  for (const std::int32_t index : {0, 2}) {
    if (const Ref<Dice> tray = Tray(index)) tray->SetNumberAnimated(RelayDuration);
  }
}

void MathMakeTraysOneMoreOneLess::ResetStateInternal() {
  ClassroomActivityBase::ResetStateInternal();
  // Falling apples finish on their own; only the handles are let go.
  _tweens.clear();
  // With `_number` 4 the trays start at 0, 4, 0, and the right answer is 3, 4, 5.
  const std::int32_t counts[3] = {0, _number, 0};
  for (std::int32_t i = 0; i < 3; ++i) {
    const Ref<Dice> tray = Tray(i);
    if (!tray) continue;
    tray->SetCurrentNumber(counts[i]);
    UpdateDiceNumber(tray);
  }
  // The waiting apple goes before a new one is made, or two would lie in the basket. The field is
  // cleared by hand because CreateAppleFromBasket returns early, without setting it, when this
  // side is neither offline nor master.
  if (_appleDraggedFromBasket) Platform::Object::Destroy(_appleDraggedFromBasket->GameObject());
  _appleDraggedFromBasket = {};
  CreateAppleFromBasket();
}

// ---- the answer --------------------------------------------------------------------------------

ClassroomActivityBase::ResultType MathMakeTraysOneMoreOneLess::CheckResult() {
  // The tray itself is tested too: with `_number` 1 the left target is 0, which a missing tray
  // would otherwise meet.
  const bool left = Tray(0) && TrayCount(0) == _number - 1;
  const bool right = Tray(2) && TrayCount(2) == _number + 1;
  return left && right ? ResultType::Completed : ResultType::Failed;
}

void MathMakeTraysOneMoreOneLess::UpdateResult(Base::Action<> onComplete) {
  StopTutorialCoroutine();
  RelaySideTrays();
  // The verdict is taken here and handed to the coroutine, so changes to the trays during its
  // waits do not alter the reaction.
  const bool right = CheckResult() == ResultType::Completed;
  if (right) {
    Result().Result = ResultType::Completed;
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
  }
  StartCoroutine(AfterAnswer(right, std::move(onComplete)));
}

Routine MathMakeTraysOneMoreOneLess::AfterAnswer(bool right, Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{ReactionDelay};
  // The monkeys react to the trays as laid again, not to apples still on their way.
  const Ref<MathMakeTraysOneMoreOneLess> self(this);
  // A missing tray counts as still, and so does a lost activity, so neither can hold up the wait.
  const auto laying = [self] {
    if (!self) return false;
    for (const std::int32_t index : {0, 2})
      if (const Ref<Dice> tray = self->Tray(index); tray && tray->IsMoving()) return true;
    return false;
  };
  Platform::WaitUntil laid{[laying] { return !laying(); }};
  co_await laid;
  SetMonkeysTrigger(right ? "Fun" : "Sad");
  PlayClip(right ? _monkeyFunClip : _monkeySadClip);
  co_await Platform::WaitSeconds{ReactionWait};
  // The base class gets `onComplete` only now, after the monkeys have had their time to react.
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// ---- hints -------------------------------------------------------------------------------------

Routine MathMakeTraysOneMoreOneLess::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_youNeedToGiveApplesToMonkeysAudioName);
  co_await std::move(phrase);
}

// Tiles count from 0 and spoken numbers from 1, so callers pass `tile` as `number` - 1: tile 4
// goes with "5".
Routine MathMakeTraysOneMoreOneLess::SpeakNumber(std::int32_t tile, std::int32_t number) {
  if (_mathPath) _mathPath->PingSelectAndHighlight(tile, false);
  Routine spoken = PlayNumberSoundRoutine(number, 0.0f);
  co_await std::move(spoken);
}

// Lights tile i and apple i, then says i + 1, waiting for each word so that sight and sound keep
// in step. If the tray has fewer apples than `_number`, the counting still goes on to the end.
Routine MathMakeTraysOneMoreOneLess::CountCentre() {
  const Ref<Dice> centre = Tray(1);
  for (std::int32_t i = 0; i < _number; ++i) {
    if (_mathPath) _mathPath->PingSelectAndHighlight(i, false);
    if (centre && static_cast<std::size_t>(i) < centre->Items().size()) {
      if (const Dice::DotRef& apple = centre->Items()[static_cast<std::size_t>(i)]) {
        TweenUtil::PingAndGlowOutlineAndStay(apple->GameObject(), 0.1f, 2.0f);
      }
    }
    Routine spoken = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(spoken);
  }
}

// Holds the hint until the tray has exactly `target` apples, so the child may have to take some
// off as well as add. A missing tray ends it at once and the hint moves on.
Routine MathMakeTraysOneMoreOneLess::FillTray(std::int32_t index, std::int32_t target) {
  const Ref<Dice> tray = Tray(index);
  if (!tray) co_return;
  TweenUtil::PingAndGlowOutlineAndStay(tray->GameObject(), 0.1f, 2.0f);
  PlayClip(_traySelectedClip);
  const Ref<MathMakeTraysOneMoreOneLess> self(this);
  Routine filled = WaitingForPlayerActionRoutine(
      [self, index, target] { return self && self->TrayCount(index) != target; }, 0.0f);
  co_await std::move(filled);
  // Checked again, since the tray may have gone during the wait.
  if (!tray) co_return;
  TweenUtil::DeactivateOutline(tray->GameObject());
  tray->SetNumberAnimated(RelayDuration);
  co_await Platform::WaitSeconds{HintPause};
}

// Works through the right tray first, then the left. With `_number` 4 it counts 1 to 4, adds tile
// 4 for "5" and waits for 5 apples on the right; then it says "4" and "3" on tiles 3 and 2 and
// waits for 3 on the left. Without a number strip the voice carries on alone.
Routine MathMakeTraysOneMoreOneLess::OnSecondFail() {
  Routine intro = PlayLocalizedSoundRoutine(_letsCountApplesInCenterAudioName);
  co_await std::move(intro);
  if (_mathPath) {
    Routine shown = _mathPath->ShowRoutine();
    co_await std::move(shown);
  }
  co_await Platform::WaitSeconds{HintPause};
  Routine counted = CountCentre();
  co_await std::move(counted);

  Routine oneMore = PlayLocalizedSoundRoutine(_andOneMoreAudioName);
  co_await std::move(oneMore);
  Routine more = SpeakNumber(_number, _number + 1);
  co_await std::move(more);
  Routine exact =
      PlayLocalizedSoundRoutine(_excellentThisIsExactCountAudioName, {}, false, false, HintPause);
  co_await std::move(exact);
  Routine putRight = PlayLocalizedSoundRoutine(_letsPutApplesOnTheRightAudioName);
  co_await std::move(putRight);
  Routine right = FillTray(2, _number + 1);
  co_await std::move(right);

  if (_mathPath) _mathPath->Reset();
  Routine leftWants = PlayLocalizedSoundRoutine(_nowLetSeeHowManyApplesLeftMonkeyWantsAudioName);
  co_await std::move(leftWants);
  co_await Platform::WaitSeconds{2.0f};
  Routine same = SpeakNumber(_number - 1, _number);
  co_await std::move(same);
  co_await Platform::WaitSeconds{HintPause};
  Routine whatLess = PlayLocalizedSoundRoutine(_whatNumberIsOneLessAudioName);
  co_await std::move(whatLess);
  // One less than 1 is nothing: the strip has no tile for it and there is no number to say;
  // the phrase below names it.
  if (_number > 1) {
    Routine less = SpeakNumber(_number - 2, _number - 1);
    co_await std::move(less);
  }
  Routine lessThan = PlayLocalizedSoundRoutine(
      Base::Format(_someNumberIsOneLessThanAudioNameTemplate, _number - 1), {}, false, true);
  co_await std::move(lessThan);
  co_await Platform::WaitSeconds{HintPause};
  Routine exactAgain =
      PlayLocalizedSoundRoutine(_excellentThisIsExactCountAudioName, {}, false, false, HintPause);
  co_await std::move(exactAgain);
  Routine putLeft = PlayLocalizedSoundRoutine(_letsPutApplesOnTheLeftAudioName);
  co_await std::move(putLeft);
  // With `_number` 1 the target is 0, so the left tray has to be emptied, or left empty, to go on.
  Routine left = FillTray(0, _number - 1);
  co_await std::move(left);

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathMakeTraysOneMoreOneLess::DuringRewindRoutine() {
  co_await Platform::WaitSeconds{HintPause};
  if (_mathPath) {
    Routine hidden = _mathPath->HideRoutine();
    co_await std::move(hidden);
  }
  co_await Platform::WaitSeconds{HintPause};
  if (const Ref<Dice> centre = Tray(1)) {
    // A copy, because the loop pauses after each apple and the widget's own list could change in
    // between.
    const std::vector<Dice::DotRef> apples = centre->Items();
    for (const Dice::DotRef& apple : apples) {
      if (apple) TweenUtil::DeactivateOutline(apple->GameObject());
      // The outlines go out one after another: 5 apples take about half a second.
      co_await Platform::WaitSeconds{0.1f};
    }
  }
  // The base rewind comes last, once the strip is hidden and the outlines are off.
  Routine reset = ClassroomActivityBase::DuringRewindRoutine();
  co_await std::move(reset);
}

}  // namespace Velmoor::App::Classroom
