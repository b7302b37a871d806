/*
 * Runs an activity in which the child picks, from a scrolling list, the battery whose value equals
 * the number of cubes on a car, and drags it into the car's slot. OnShow clones one battery per
 * value, and each reset sends them home and centres the list on a wrong one. Entries, drag handles
 * and the choice set share one index, the value less _minNumber, and nearly every method relies on
 * it. A handle leaves its list entry while it is out and is put back by ReturnToEntry.
 * UpdateResult judges the slot, and its routines play the reaction before the base class takes
 * over.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarChooseRod.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/RandomUtil.h"
#include "framework/math/geometry/Vector3Util.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

// The placeholder takes the cube's number, counted from 1, so the third cube's outline is
// "Outline_3".
constexpr const char* kBatteryOutlineFormat = "Outline_{0}";
constexpr const char* kBatteryLightning = "Lightning";
// Shared by the spoken phrases, the spoken numbers and the wait for a battery in OnSecondFail, so
// a change here shifts the pace of all three.
constexpr float kBatteryPhrasePause = 0.3f;

// A negative index wraps round to a huge size, so the "at or past the end" tests in this code
// reject negative values as well.
std::size_t BatteryIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

// Depth first, inactive objects included: the cube outlines may sit inside the rod's art.
Ref<Platform::Transform> BatteryFindDeep(const Ref<Platform::Transform>& parent,
                                         const std::string& name) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const Ref<Platform::Transform> child = parent->GetChild(i);
    // A child is tested before its own descendants, and a match anywhere below it wins over later
    // siblings. If a name occurs twice, the first one in this order is returned.
    if (child->Name() == name) return child;
    if (const Ref<Platform::Transform> found = BatteryFindDeep(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

MathCuisenaireRodsCarChooseRod::MathCuisenaireRodsCarChooseRod()
    : _howManyCubesAreOnCarAudioName("Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis1"),
      _nowFindBatteryWithSuitableNumberAudioName(
          "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis1_1"),
      _letsSeeHowManyCubesAreOnCarAudioName(
          "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis2"),
      _howDoYouThinkHowManyAudioName("Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis2_1"),
      _howManyCubesInBatteryNowAudioName(
          "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis2_2"),
      _thisBatteryIsLessThanWeNeedAudioName(
          "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis2_3"),
      _thisBatteryIsMoreThanWeNeedAudioName(
          "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis2_4"),
      _thisBatteryIsJustWhatWeNeedAudioName(
          "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis2_5") {}

void MathCuisenaireRodsCarChooseRod::Awake() {
  MathChooseVariantActivity::Awake();
  // The position is taken once, before the car has moved. The drive off, the jump and the reset
  // all measure from it, so repeated tries do not add up to a drift.
  if (_trolley) _trolleyPositionInitial = _trolley->Position();
}

// ---- small helpers
// -------------------------------------------------------------------------------

void MathCuisenaireRodsCarChooseRod::SetLightning(bool on) {
  if (_batterySlotDeviceAnimator) _batterySlotDeviceAnimator->SetBool(kBatteryLightning, on);
}

void MathCuisenaireRodsCarChooseRod::TriggerMonkey(const char* trigger) {
  if (_monkey1) _monkey1->SetTrigger(trigger);
}

void MathCuisenaireRodsCarChooseRod::PlayClip(const Ref<Quarn::Sound::Sound>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

std::int32_t MathCuisenaireRodsCarChooseRod::PlacedBattery() const {
  return _choiceSet.GetValueInDropPoint(0);
}

// The phrase is taken by value because the coroutine goes on using it after the caller's
// expression has ended.
Routine MathCuisenaireRodsCarChooseRod::Speak(std::string phrase) {
  Routine say = PlayLocalizedSoundRoutine(std::move(phrase), {}, false, false, kBatteryPhrasePause);
  co_await std::move(say);
}

Routine MathCuisenaireRodsCarChooseRod::SpeakNumber(std::int32_t number) {
  Routine say = PlayNumberSoundRoutine(number, kBatteryPhrasePause);
  co_await std::move(say);
}

Ref<Platform::GameObject> MathCuisenaireRodsCarChooseRod::CubeOutline(std::int32_t value,
                                                                      std::int32_t k) const {
  // Turns a battery's value into its place in the list: with a minimum of 3, battery 5 is at index
  // 2. A value outside the list gives no outline, and callers must expect null.
  const std::int32_t index = value - _minNumber;
  if (index < 0 || BatteryIndex(index) >= _batteriesDraggable.size()) return nullptr;
  // The cubes travel with the drag handle, which leaves its list entry while it is out.
  const Ref<Draggable>& handle = _batteriesDraggable[BatteryIndex(index)];
  const Ref<Platform::Transform> found =
      handle ? BatteryFindDeep(handle->Transform(), Base::Format(kBatteryOutlineFormat, k))
             : nullptr;
  return found ? found->GameObject() : nullptr;
}

void MathCuisenaireRodsCarChooseRod::HideCubeOutlines(std::int32_t value) {
  for (std::int32_t k = 1; k <= value; ++k)
    if (const Ref<Platform::GameObject> outline = CubeOutline(value, k)) outline->SetActive(false);
}

std::int32_t MathCuisenaireRodsCarChooseRod::SelectedBattery() const {
  if (!_scrollViewElementSnapper) return -1;
  // While the list is still moving there may be no centred item, so the item it is about to snap
  // to counts instead.
  Ref<Platform::Transform> item = _scrollViewElementSnapper->CenteredItem();
  if (!item) item = _scrollViewElementSnapper->SnapCandidate();
  if (!item) return -1;
  for (std::size_t i = 0; i < _batteries.size(); ++i)
    if (_batteries[i] && _batteries[i]->Transform() == item)
      return static_cast<std::int32_t>(i) + _minNumber;
  return -1;
}

void MathCuisenaireRodsCarChooseRod::OnArrowTapped(std::int32_t direction) {
  (void)direction;
  // Explanation reads this flag: a child who has used an arrow is shown the drag instead of the
  // arrow. A reset leaves it set; OnShow clears it.
  _onArrowTapped = true;
}

// ---- the list --------------------------------------------------------------------------------

void MathCuisenaireRodsCarChooseRod::DestroyBatteries() {
  // A handle that is out hangs under the viewport or elsewhere, not under its entry, so removing
  // the list's contents would not reach it.
  if (_dragged) Platform::Object::Destroy(_dragged->GameObject());
  _dragged = nullptr;
  if (_batteryScrollContents) {
    // Off at once: until the end of the frame they would still count as list elements.
    for (int i = 0; i < _batteryScrollContents->ChildCount(); ++i) {
      const Ref<Platform::GameObject> child = _batteryScrollContents->GetChild(i)->GameObject();
      child->SetActive(false);
      Platform::Object::Destroy(child);
    }
  }
  for (const Ref<Platform::GameObject>& battery : _batteries)
    if (battery) Platform::Object::Destroy(battery);
  // Handles are also destroyed through their own references, because one that was moved out of its
  // entry does not go with it.
  for (const Ref<Draggable>& handle : _batteriesDraggable)
    if (handle) Platform::Object::Destroy(handle->GameObject());
  // Both lists are emptied together, since they are read with the same index.
  _batteries.clear();
  _batteriesDraggable.clear();
}

void MathCuisenaireRodsCarChooseRod::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  if (!_dropPoint) Quarn::LogUtil::LogError(*this, "The car has no battery slot.");
  _choiceSet.SetDropPoints({_dropPoint});
  MathChooseVariantActivity::OnShow(viewController, config, data);
  // The answer and the range are read only after the base class's OnShow has run, whereas the drop
  // point is set before it.
  _choiceSet.CorrectAnswer = _correctAnswer;
  _onArrowTapped = false;
  if (_trainDice) _trainDice->SetCurrentNumber(_correctAnswer);

  // The old batteries go before the new range is put to use, because their indices belong to the
  // old minimum.
  DestroyBatteries();
  // Only values with a template can be batteries: a range reaching past them (or a huge one
  // from a bad parameter) is cut to the templates.
  const auto templates = static_cast<std::int32_t>(_batteryTemplates.size());
  // With ten templates, a request for 0 to 12 becomes 1 to 10. With no templates the range becomes
  // empty, 1 to 0 for a minimum of 1, and no battery is made.
  if (_minNumber < 1 || _maxNumber > templates) {
    const std::int32_t min = std::max(_minNumber, 1);
    const std::int32_t max = std::min(_maxNumber, templates);
    Quarn::LogUtil::LogError(
        *this, Base::Format("Batteries {0} to {1} asked for, templates exist for 1 to {2}; the "
                            "list holds {3} to {4}.",
                            _minNumber, _maxNumber, templates, min, max));
    _minNumber = min;
    _maxNumber = max;
  }
  if (!_batteryScrollContents) {
    Quarn::LogUtil::LogError(*this, "The battery list has no content; no batteries.");
    // A maximum one below the minimum makes the range empty, so the loops over it, here and in
    // ResetStateInternal, do not run.
    _maxNumber = _minNumber - 1;
  }
  for (std::int32_t v = _minNumber; v <= _maxNumber; ++v) {
    // Templates are counted from battery 1 whatever the minimum is, so battery 4 uses template
    // index 3. Its index in the list depends on _minNumber instead.
    const Ref<Platform::GameObject>& batteryTemplate = _batteryTemplates[BatteryIndex(v - 1)];
    if (!batteryTemplate) {
      Quarn::LogUtil::LogError(*this, Base::Format("No battery template for {0}.", v));
      // An empty entry holds the place so that later indices stay right: with a minimum of 2 and
      // no template for 3, battery 4 is still at index 2.
      _batteries.emplace_back();
      _batteriesDraggable.emplace_back();
      continue;
    }
    const Ref<Platform::GameObject> battery =
        Quarn::Engine::EngineUtil::Clone(batteryTemplate, _batteryScrollContents);
    // Switched on explicitly, so a template that is kept inactive still gives a visible battery.
    battery->SetActive(true);
    Quarn::LogUtil::Log(*battery, "Cloned");
    _batteries.push_back(battery);
    const Ref<Draggable> handle = battery->GetComponentInChildren<Draggable>(true);
    if (!handle)
      Quarn::LogUtil::LogError(*this, Base::Format("The battery {0} has no drag handle.", v));
    // The handle is added even when it is null, which keeps this list as long as _batteries.
    _batteriesDraggable.push_back(handle);
  }

  const Ref<MathCuisenaireRodsCarChooseRod> self(this);
  // The choices are registered in list order, so the index handed to the three callbacks also fits
  // _batteries and Choicetweens. This has to come after the loop that fills the list.
  _choiceSet.InitializeChoices(
      AsChoiceObjects(_batteriesDraggable),
      [self](std::int32_t i, Ref<Draggable> battery) {
        if (self) self->OnBatteryLift(i, battery);
      },
      [self](std::int32_t i, Ref<Draggable> battery) {
        if (self) self->OnBatteryPut(i, battery);
      },
      [self](std::int32_t i, Ref<Draggable> battery) {
        if (self) self->OnBatteryReturn(i, battery);
      },
      {}, 1.0f, true);
}

void MathCuisenaireRodsCarChooseRod::ReturnToEntry(std::int32_t index) {
  const std::size_t i = BatteryIndex(index);
  if (i >= _batteries.size() || i >= _choiceSet.InitialPositions.size()) return;
  const Ref<Draggable>& handle = _batteriesDraggable[i];
  const Ref<Platform::GameObject>& entry = _batteries[i];
  if (!handle || !entry) return;
  // The new parent is set first, keeping the world position, so the battery does not jump. Only
  // then does the local target of the flight refer to the battery's own entry.
  handle->Transform()->SetParent(entry->Transform(), true);
  // The flight is stored so that a reset can stop it half way.
  _choiceSet.Choicetweens[i] =
      Platform::Tweens::LocalMove(handle->Transform(), _choiceSet.InitialPositions[i],
                                  FlightDuration)
          .SetEase(Platform::Ease::InOutCubic);
}

void MathCuisenaireRodsCarChooseRod::ResetStateInternal() {
  MathChooseVariantActivity::ResetStateInternal();
  SetLightning(false);
  if (_trolley) {
    // A drive off or jump that is still running would pull the car away again after it has been
    // put back, so it is ended first.
    Platform::Tweens::Kill(_trolley);
    _trolley->SetPosition(_trolleyPositionInitial);
  }

  std::vector<std::int32_t> values;
  // The values are listed in ascending order, so that position i again stands for _minNumber + i.
  for (std::int32_t v = _minNumber; v <= _maxNumber; ++v) values.push_back(v);
  const Ref<MathCuisenaireRodsCarChooseRod> self(this);
  ResetVariants(_choiceSet, AsChoiceObjects(_batteriesDraggable), std::move(values), {},
                [self](Ref<Platform::Component> battery, std::int32_t i) {
                  // Values without a template or a handle have a null choice and are passed over.
                  if (!self || !battery) return;
                  const std::size_t at = BatteryIndex(i);
                  if (at < self->_choiceSet.Choicetweens.size())
                    TweenUtil::KillAndClear(self->_choiceSet.Choicetweens[at]);
                  if (at < self->_choiceSet.InitialScales.size())
                    battery->Transform()->SetLocalScale(self->_choiceSet.InitialScales[at]);
                  if (const auto handle = battery.As<Draggable>()) handle->SetEnabled(true);
                  self->ReturnToEntry(i);
                });

  // The list never starts on the answer, so the child has to look for it.
  _startBattery = -1;
  int draws = 0;
  // Rejects the answer itself and values with no entry to centre on. The count of calls shows
  // whether more values were tested than StartDrawTries allows, which is logged below even if a
  // start was found.
  const auto unusable = [this, &draws](std::int32_t v) {
    ++draws;
    const std::size_t i = BatteryIndex(v - _minNumber);
    return v == _correctAnswer || i >= _batteries.size() || !_batteries[i];
  };
  // The upper end is exclusive, hence the + 1. For a range of 1 to 5 and the answer 3, the list
  // starts on 1, 2, 4 or 5.
  const std::optional<std::int32_t> start =
      Quarn::RandomUtil::RandomUnlessBounded(_minNumber, _maxNumber + 1, unusable, StartDrawTries);
  if (draws > StartDrawTries) {
    Quarn::LogUtil::LogWarning(
        *this, Base::Format("No battery other than {0} drawn in {1} tries from {2} to {3}.",
                            _correctAnswer, StartDrawTries, _minNumber, _maxNumber));
  }
  if (!start) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("No battery other than {0} to start the list on.", _correctAnswer));
    // If the range holds nothing but the answer, _startBattery stays −1 and the list is not
    // centred.
    return;
  }
  _startBattery = *start;
  if (!_scrollViewElementSnapper) {
    Quarn::LogUtil::LogError(*this, "The battery list has no snapper; it is not centred.");
    return;
  }
  // The entry needs no further test, because unusable has already turned down values that are out
  // of range or have no battery.
  const auto rect =
      _batteries[BatteryIndex(*start - _minNumber)]->Transform().As<Platform::RectTransform>();
  if (!rect) {
    Quarn::LogUtil::LogError(*this, Base::Format("The battery {0} is no list element.", *start));
    return;
  }
  _scrollViewElementSnapper->CenterToItem(rect, false);
}

// ---- the batteries' reactions ------------------------------------------------------------------

void MathCuisenaireRodsCarChooseRod::OnBatteryLift(std::int32_t index,
                                                   const Ref<Draggable>& battery) {
  (void)index;
  // The lights go out only if the slot is empty, so lifting another battery while one is in place
  // leaves them on.
  if (!_choiceSet.IsValueSelectedForDropPoint(0)) SetLightning(false);
  // Remembered so that DestroyBatteries can find the handle outside its entry. Placing it does not
  // clear this; only the end of its flight home or DestroyBatteries does.
  _dragged = battery;
  // Out of the list's mask, so the battery shows wherever the child takes it.
  if (battery && _batteryScrollViewport)
    battery->Transform()->SetParent(_batteryScrollViewport, true);
  StopTutorialCoroutine();
  // Needed in addition to the line before, which stops the hand only if the tutorial was running.
  StopMovingHand();
  StopNextHelpHand();
}

void MathCuisenaireRodsCarChooseRod::OnBatteryPut(std::int32_t index,
                                                  const Ref<Draggable>& battery) {
  (void)index;
  (void)battery;
  SetLightning(true);
  // In normal play a filled slot starts the wait for the next helping hand. During the work on
  // mistakes the battery is judged at once instead, and only a wrong one gets a reaction.
  if (!IsWorkingOnMistakes && _choiceSet.IsValueSelectedForDropPoint(0))
    StartWaitingNextHelpHand(10.0f, 1.5f);
  if (IsWorkingOnMistakes && CheckResult() != ResultType::Completed) {
    TriggerMonkey("Sad");
    MosselNono();
  }
}

void MathCuisenaireRodsCarChooseRod::OnBatteryReturn(std::int32_t index,
                                                     const Ref<Draggable>& battery) {
  (void)battery;
  StopNextHelpHand();
  if (!_choiceSet.IsValueSelectedForDropPoint(0)) SetLightning(false);
  const std::size_t i = BatteryIndex(index);
  if (i >= _choiceSet.Choicetweens.size()) return;
  const Ref<MathCuisenaireRodsCarChooseRod> self(this);
  Tween& flight = _choiceSet.Choicetweens[i];
  // The flight already under way is wrapped in a sequence, so the callback runs only once it has
  // landed. Then the handle goes back under its entry with a second, short flight. Storing the
  // sequence in the same slot means that a reset which kills it stops the callback too.
  flight = Platform::Tweens::Sequence().Append(flight).AppendCallback([self, index] {
    if (!self) return;
    self->_dragged = nullptr;
    self->ReturnToEntry(index);
  });
}

// ---- the answer
// ----------------------------------------------------------------------------------

MathCuisenaireRodsCarChooseRod::ResultType MathCuisenaireRodsCarChooseRod::CheckResult() {
  return MathChooseVariantActivity::CheckResult(_choiceSet);
}

void MathCuisenaireRodsCarChooseRod::UpdateResult(Base::Action<> onComplete) {
  StopTutorialCoroutine();
  StopMovingHand();
  // The device reacts to either outcome, so its trigger is set before the answer is checked.
  if (_batterySlotDeviceAnimator) _batterySlotDeviceAnimator->SetTrigger("Rod");
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    // The result is recorded at once, but the base class hears of it only at the end of the
    // routine, which carries the callback along.
    StartCoroutine(SuccessRoutine(std::move(onComplete)));
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    StartCoroutine(FailRoutine(std::move(onComplete)));
  }
}

Routine MathCuisenaireRodsCarChooseRod::SuccessRoutine(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{0.4f};
  PlayClip(_monkeyFunClip);
  TriggerMonkey("Fun");
  co_await Platform::WaitSeconds{0.4f};
  MosselFun();
  if (_trolley) {
    // The drive is not awaited; it runs during the 4 second wait below. The car stays where it
    // ends up until ResetStateInternal puts it back.
    Platform::Tweens::Move(_trolley,
                           Quarn::Vector3Util::AddX(_trolleyPositionInitial, DriveOffDistance),
                           DriveOffDuration)
        .SetEase(Platform::Ease::InQuad);
  }
  co_await Platform::WaitSeconds{4.0f};
  // Reached after 0.4 + 0.4 + 4 = 4.8 seconds.
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

Routine MathCuisenaireRodsCarChooseRod::FailRoutine(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{0.4f};
  // The jump ends on the starting position, so a failed try leaves the car where it was.
  if (_trolley)
    Platform::Tweens::Jump(_trolley, _trolleyPositionInitial, JumpPower, 1, JumpDuration);
  co_await Platform::WaitSeconds{0.7f};
  PlayClip(_monkeySadClip);
  TriggerMonkey("Sad");
  co_await Platform::WaitSeconds{0.4f};
  MosselSad();
  co_await Platform::WaitSeconds{0.4f};
  // Reached after 0.4 + 0.7 + 0.4 + 0.4 = 1.9 seconds.
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// ---- mistakes
// ------------------------------------------------------------------------------------

Routine MathCuisenaireRodsCarChooseRod::OnFirstFail() {
  Routine howMany = Speak(_howManyCubesAreOnCarAudioName);
  // Each phrase is awaited before the next begins, so that the number falls between the two
  // sentences and the slot glows only when all has been said.
  co_await std::move(howMany);
  Routine number = SpeakNumber(_correctAnswer);
  co_await std::move(number);
  Routine find = Speak(_nowFindBatteryWithSuitableNumberAudioName);
  co_await std::move(find);
  if (_dropPoint && _dropPoint->Find(TweenUtil::OutlineName))
    TweenUtil::GlowOutline(_dropPoint->GameObject(), 2.0f, 0.4f, 0.0f);
  else
    Quarn::LogUtil::LogError(*this, "The battery slot has no outline to blink.");
}

Routine MathCuisenaireRodsCarChooseRod::OnSecondFail() {
  Routine letsSee = Speak(_letsSeeHowManyCubesAreOnCarAudioName);
  co_await std::move(letsSee);
  const std::vector<Dice::DotRef> cubes =
      _trainDice ? _trainDice->Items() : std::vector<Dice::DotRef>{};
  // The count runs to the answer and not to the number of cubes found, so all numbers are spoken
  // even where a cube is absent. Index 0 is spoken as 1.
  for (std::int32_t i = 0; i < _correctAnswer; ++i) {
    if (BatteryIndex(i) < cubes.size() && cubes[BatteryIndex(i)])
      TweenUtil::PingAndOutline(cubes[BatteryIndex(i)]);
    Routine number = SpeakNumber(i + 1);
    co_await std::move(number);
  }
  co_await Platform::WaitSeconds{1.0f};
  // The outlines stay on through the count and the pause after it, so that the child sees all the
  // counted cubes together before they go out.
  for (const Dice::DotRef& cube : cubes)
    if (cube) TweenUtil::DeactivateOutline(cube);
  Routine think = Speak(_howDoYouThinkHowManyAudioName);
  co_await std::move(think);

  const Ref<MathCuisenaireRodsCarChooseRod> self(this);
  // Each round judges one placed battery, and only the right one leads out of the loop.
  for (;;) {
    // Waits while the slot is empty.
    Routine placed = WaitingForPlayerActionRoutine(
        [self] { return self && !self->_choiceSet.IsValueSelectedForDropPoint(0); },
        kBatteryPhrasePause);
    co_await std::move(placed);
    // Read once per round, so the spoken number, the lit cubes and the verdict agree even if the
    // battery is moved meanwhile.
    const std::int32_t value = PlacedBattery();
    Routine inBattery = Speak(_howManyCubesInBatteryNowAudioName);
    co_await std::move(inBattery);
    Routine number = SpeakNumber(value);
    co_await std::move(number);
    // The cubes light up one by one, 0.2 seconds apart, so a battery of 5 takes a second. A cube
    // without an outline still uses up its time.
    for (std::int32_t k = 1; k <= value; ++k) {
      if (const Ref<Platform::GameObject> outline = CubeOutline(value, k)) {
        outline->SetActive(true);
        if (const auto sprite = outline->GetComponent<Platform::SpriteRenderer>())
          TweenUtil::GlowOutlineAndStay(sprite, 2.0f, {}, 0.4f);
      }
      co_await Platform::WaitSeconds{0.2f};
    }
    if (value == _correctAnswer) break;
    // For an answer of 6, a battery of 4 is said to be too small and one of 8 too large; equality
    // has already left the loop.
    Routine verdict = Speak(value < _correctAnswer ? _thisBatteryIsLessThanWeNeedAudioName
                                                   : _thisBatteryIsMoreThanWeNeedAudioName);
    co_await std::move(verdict);
    HideCubeOutlines(value);
    // This is the index of the placed choice, not its value; −1 stands for an empty slot.
    const std::int32_t choice =
        _choiceSet.PlacedDropPoints.empty() ? -1 : _choiceSet.PlacedDropPoints[0];
    // The tap is made on the child's behalf to send the battery back. The wait at the top holds
    // only while the slot is empty, so a battery left there would be judged again at once.
    if (const Ref<Draggable> battery = _choiceSet.DraggableOf(choice)) battery->CallTap();
    Routine again = Speak(_howDoYouThinkHowManyAudioName);
    co_await std::move(again);
  }
  Routine just = Speak(_thisBatteryIsJustWhatWeNeedAudioName);
  co_await std::move(just);
  Routine number = SpeakNumber(_correctAnswer);
  co_await std::move(number);
  // The right battery keeps its cubes lit until the closing phrase and number have been spoken.
  HideCubeOutlines(_correctAnswer);
  Routine rewind = TryWithoutMeAndRewind(ClassroomActivityBase::DuringRewindRoutine());
  co_await std::move(rewind);
}

// ---- the tutorial
// --------------------------------------------------------------------------------

Routine MathCuisenaireRodsCarChooseRod::Explanation() {
  // The drag is shown once the right battery is selected or the child has used an arrow. Until
  // then the hint is the right arrow, which shows how to move the list.
  if (SelectedBattery() == _correctAnswer || _onArrowTapped) {
    const Vector3 start =
        _batteryChoicePoint ? _batteryChoicePoint->Position() : Transform()->Position();
    // Without a slot the hand's path ends where it starts, so it does not travel.
    const Vector3 end = _dropPoint ? _dropPoint->Position() : start;
    Routine hand = WaitMovingHandRoutineOnce(start, end, 1.0f, 0.7f);
    co_await std::move(hand);
    co_return;
  }
  if (_rightArrow) ShowHelpHand(_rightArrow->Position(), 0.5f);
  co_await Platform::WaitSeconds{2.0f};
  StopHelpHand();
}

Routine MathCuisenaireRodsCarChooseRod::TutorialCoroutine() {
  const Ref<MathCuisenaireRodsCarChooseRod> self(this);
  Routine wait = WaitActivity(
      5.0f, [self] { return self && self->_choiceSet.IsValueSelectedForDropPoint(0); },
      Base::Func<Routine>([self]() -> Routine {
        // The explanation is created when it is called for, so it looks at the list as it stands
        // then and picks the fitting hint.
        if (!self) return {};
        return self->Explanation();
      }),
      Base::Action<>{}, 5.0f);
  co_await std::move(wait);
}

bool MathCuisenaireRodsCarChooseRod::StopTutorialCoroutine() {
  const bool wasRunning = MathChooseVariantActivity::StopTutorialCoroutine();
  // The moving hand is stopped only together with a running tutorial, which is why OnBatteryLift
  // and UpdateResult stop it themselves as well.
  if (wasRunning) StopMovingHand();
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
