/*
 * Runs a lesson in which a bead with the right number is dragged into the gap of a necklace.
 * ResetStateInternal builds the loose beads and the row, and the choice set then reports each
 * lift, put and return to the OnBead methods, which add shadow and size changes to the flight.
 * UpdateResult either flies the finished row to the bear lady or lets her react to a mistake, and
 * OnSecondFail counts out the numbers with crystals. The gap's index, _correctPlaceIndex, ties
 * these steps together: the row's values, the outline, the bead's size and the demonstration all
 * follow from it.
 */
#include "classroom/activities/numbers/MathChooseBeadOneMoreOneLessActivity.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/TextMesh.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr const char* kBeadsOneLessParameter = "oneLess";
constexpr const char* kBeadsMinNumberParameter = "minNumber";
// A bead has two shadow children: the first is shown while it hangs in the necklace, the flat one
// while it lies at its choice place. In the air both are faded out.
constexpr const char* kBeadsShadow = "Shadow";
constexpr const char* kBeadsShadowFlat = "ShadowFlat";

// A negative index turns into a huge one, so the single check against size() in the callers also
// rejects -1.
std::size_t BeadsIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

void BeadsTrigger(const Ref<Platform::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// Gives null for a missing bead, child or renderer; the two helpers below accept that, so a
// template without shadows still works.
Ref<Platform::SpriteRenderer> BeadsSprite(const Ref<Platform::GameObject>& bead, const char* child) {
  if (!bead) return nullptr;
  const Ref<Platform::Transform> found = bead->Transform()->Find(child);
  return found ? found->GetComponent<Platform::SpriteRenderer>() : nullptr;
}

// Sets the colour to white with the given alpha, so any tint on the sprite is lost; BeadsFade
// keeps the tint.
void BeadsSetAlpha(const Ref<Platform::SpriteRenderer>& sprite, float alpha) {
  if (!sprite) return;
  Platform::Color color = Platform::Color::White();
  color.a = alpha;
  sprite->SetColor(color);
}

// Without a sprite it still returns a tween of the same duration that changes nothing, so callers
// can join it to a sequence without a check of their own. Otherwise the setter reads the current
// colour at each step and replaces only the alpha.
Tween BeadsFade(const Ref<Platform::SpriteRenderer>& sprite, float alpha, float duration) {
  if (!sprite) return Platform::Tweens::To([](float) {}, 0.0f, 0.0f, duration);
  return Platform::Tweens::ToTarget(
      sprite, [sprite] { return sprite->Color().a; },
      [sprite](float a) {
        Platform::Color color = sprite->Color();
        color.a = a;
        sprite->SetColor(color);
      },
      alpha, duration);
}

Ref<Platform::GameObject> BeadsObject(const Ref<MathChooseVariantActivity::Draggable>& bead) {
  return bead ? bead->GameObject() : nullptr;
}

}  // namespace

// The intro and the "and one more" or "and one less" phrase are picked by mode in OnSecondFail.
// The last two names are played in both modes, so they have no counterpart for one less.
MathChooseBeadOneMoreOneLessActivity::MathChooseBeadOneMoreOneLessActivity()
    : _letsUnderstandWhatOneMoreMeansAudioName(
          "Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1"),
      _letsUnderstandWhatOneLessMeansAudioName(
          "Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis2"),
      _andOneMoreAudioName("Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_2"),
      _andOneLessAudioName("Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis2_1"),
      _thisIsCorrectBeadAudioName("Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_3"),
      _nowPlaceTheCorrectBeadAudioName("Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_4") {}

// The base runs first because the lines after it read _correctAnswer and the lesson's properties.
// Without a minNumber property the lowest number is two under the answer but at least 1: answer 5
// gives 3, answer 2 gives 1.
void MathChooseBeadOneMoreOneLessActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  MathChooseVariantActivity::OnShow(viewController, config, data);
  _isOneLess = GetPropertyBool(kBeadsOneLessParameter, false);
  _minNumber = GetPropertyInt(kBeadsMinNumberParameter, std::max(_correctAnswer - 2, 1));
  _choiceSet.CorrectAnswer = _correctAnswer;
  if (!_dropPoint) Quarn::LogUtil::LogError(*this, "The beads have no drop point for the gap.");
  _choiceSet.SetDropPoints({_dropPoint});
}

// Hands this lesson's own choice set to the base's check, so UpdateResult and OnBeadPut judge the
// same placed bead.
MathChooseBeadOneMoreOneLessActivity::ResultType MathChooseBeadOneMoreOneLessActivity::CheckResult() {
  return MathChooseVariantActivity::CheckResult(_choiceSet);
}

// Returns -1 for an index outside the row, for the gap and for a place that got no bead, so -1
// must not be taken for a number.
std::int32_t MathChooseBeadOneMoreOneLessActivity::NecklaceValue(std::int32_t index) const {
  if (index < 0 || BeadsIndex(index) >= _necklaceValues.size()) return -1;
  return _necklaceValues[BeadsIndex(index)];
}

void MathChooseBeadOneMoreOneLessActivity::PlayClip(const Ref<Quarn::Sound::Sound>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// Switched off while a bead is in the hand and on again when it is put down or returned. A new way
// for a drag to end has to switch it back on too.
void MathChooseBeadOneMoreOneLessActivity::SetColliderOfBearLady(bool enabled) {
  if (!_animator) return;
  if (const auto collider = _animator->GetComponent<Platform::Collider2D>())
    collider->SetEnabled(enabled);
}

// The bubble text names the task by mode; without a bubble point no bubble is shown and the lesson
// goes on.
void MathChooseBeadOneMoreOneLessActivity::OnTaskExplanationCompleted() {
  MathChooseVariantActivity::OnTaskExplanationCompleted();
  if (!_bubblePoint) return;
  ShowBubbleWithTidInWorldPosition(
      _bubblePoint->Position(), 1.0f,
      _isOneLess ? "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_Less1"
                 : "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_More1",
      0.6f, {});
}

// ---- the layout ----------------------------------------------------------------------------------

Ref<Platform::GameObject> MathChooseBeadOneMoreOneLessActivity::NewBeadTemplate() {
  const auto count = static_cast<std::int32_t>(_beadTemplates.size());
  if (count == 0) return nullptr;
  const auto used = [this](std::int32_t index) {
    const Ref<Platform::GameObject>& candidate = _beadTemplates[BeadsIndex(index)];
    return std::any_of(_usedColorVariants.begin(), _usedColorVariants.end(),
                       [&candidate](const auto& entry) { return entry.second == candidate; });
  };
  const std::optional<std::int32_t> fresh = Quarn::RandomUtil::RandomUnlessBounded(0, count, used);
  return _beadTemplates[BeadsIndex(fresh ? *fresh : Platform::Random::Range(0, count))];
}

// Beads that were flown to the bear lady are still held in these lists, so they are destroyed here
// as well. _correctObject points at one of the choices and has to be cleared with them.
void MathChooseBeadOneMoreOneLessActivity::DestroyBeads() {
  for (const Ref<Draggable>& bead : _choices)
    if (bead) Platform::Object::Destroy(bead->GameObject());
  for (const Ref<Platform::GameObject>& bead : _necklaceBeadsMock)
    if (bead) Platform::Object::Destroy(bead);
  _choices.clear();
  _necklaceBeadsMock.clear();
  _necklaceValues.clear();
  _correctObject = nullptr;
}

void MathChooseBeadOneMoreOneLessActivity::ResetStateInternal() {
  MathChooseVariantActivity::ResetStateInternal();
  if (_animator) {
    // Right and Wrong are cleared after Reset is set, so a reaction still pending from the last
    // answer does not play in the new round.
    _animator->SetTrigger("Reset");
    _animator->ResetTrigger("Right");
    _animator->ResetTrigger("Wrong");
  } else {
    Quarn::LogUtil::LogError(*this, "The bear lady has no animator; she does not react.");
  }
  // Must come before the first NewBeadTemplate call, or last round's colours would count as taken.
  _usedColorVariants.clear();
  DestroyBeads();
  if (_beadTemplates.empty()) {
    Quarn::LogUtil::LogError(*this, "No bead templates; the necklace stays empty.");
    return;
  }

  const std::size_t choiceCount = _choicePositions.size();
  // Sized up front so that a bead's index equals the index of its place, even when a place is
  // skipped and its entry stays null.
  _choices.assign(choiceCount, nullptr);
  for (std::size_t j = 0; j < choiceCount; ++j) {
    const Ref<Platform::Transform>& place = _choicePositions[j];
    const Ref<Platform::GameObject> beadTemplate = NewBeadTemplate();
    if (!place || !beadTemplate) continue;
    // The number is a placeholder until the values are dealt below. The template is noted at once
    // so that the next draw avoids it.
    _usedColorVariants.emplace_back(0, beadTemplate);
    const Ref<Platform::GameObject> bead = Quarn::Engine::EngineUtil::Clone(beadTemplate, place);
    bead->SetActive(true);
    bead->Transform()->SetPosition(place->Position());
    // A loose bead starts with the flat shadow alone.
    BeadsSetAlpha(BeadsSprite(bead, kBeadsShadow), 0.0f);
    BeadsSetAlpha(BeadsSprite(bead, kBeadsShadowFlat), ShadowAlpha);
    if (const auto sprite = bead->GetComponentInChildren<Platform::SpriteRenderer>(true))
      sprite->SetSortingOrder(BeadSortingOrder);
    if (const auto text = bead->GetComponentInChildren<Platform::TextMesh>(true))
      text->SetSortingOrder(BeadTextSortingOrder);
    _choices[j] = bead->GetComponentInChildren<Draggable>(true);
    if (!_choices[j]) {
      Quarn::LogUtil::LogError(*this, Base::Format("Bead template {0} has no draggable.",
                                                   beadTemplate->Name()));
      Platform::Object::Destroy(bead);
    }
  }

  const auto choiceObjects = AsChoiceObjects(_choices);
  const Ref<MathChooseBeadOneMoreOneLessActivity> self(this);
  // The callbacks hold a Ref to the lesson and test it before each use. The index they receive is
  // that of the choice, not of a necklace place.
  _choiceSet.InitializeChoices(
      choiceObjects,
      [self](std::int32_t i, Ref<Draggable> bead) {
        if (self) self->OnBeadLift(i, bead);
      },
      [self](std::int32_t i, Ref<Draggable> bead) {
        if (self) self->OnBeadPut(i, bead);
      },
      [self](std::int32_t i, Ref<Draggable> bead) {
        if (self) self->OnBeadReturn(i, bead);
      },
      {}, 1.0f, false);
  ResetVariants(
      _choiceSet, choiceObjects, _minNumber, _maxNumber,
      [self](Ref<Platform::Component> bead, std::int32_t j) {
        if (!self || !bead || BeadsIndex(j) >= self->_choicePositions.size()) return;
        if (const auto& place = self->_choicePositions[BeadsIndex(j)])
          bead->Transform()->SetPosition(place->Position());
      },
      std::nullopt);
  for (std::size_t j = 0; j < _usedColorVariants.size() && j < _choiceSet.ChoiceVariants.size(); ++j)
    _usedColorVariants[j].first = _choiceSet.ChoiceVariants[j];

  // The gap is at the left end for one less and at the third place for one more, so the answer is
  // the neighbour that the shown numbers lead to.
  _correctPlaceIndex = _isOneLess ? 0 : 2;
  // Sized by the necklace itself: more choice places than necklace places leave no stale entry,
  // fewer leave no place unfilled.
  _necklaceBeadsMock.assign(_variants.size(), nullptr);
  _necklaceValues.assign(_variants.size(), -1);
  for (std::size_t j = 0; j < _variants.size(); ++j) {
    const Ref<Platform::Transform>& place = _variants[j];
    if (!place) continue;
    const auto index = static_cast<std::int32_t>(j);
    // The drop point moves to the gap, and the outline takes the gap's entry in
    // _necklaceBeadsMock. Later code relies on that entry being the outline and not a bead.
    if (index == _correctPlaceIndex) {
      if (_dropPoint) _dropPoint->SetPosition(place->Position());
      if (_beadContour) {
        _necklaceBeadsMock[j] = Quarn::Engine::EngineUtil::Clone(_beadContour, place);
        _necklaceBeadsMock[j]->SetActive(true);
      } else {
        Quarn::LogUtil::LogError(*this, "No bead outline for the gap.");
      }
      continue;
    }
    const Ref<Platform::GameObject> beadTemplate = NewBeadTemplate();
    if (!beadTemplate) continue;
    // Numbers rise by one from left to right. With answer 5, one more gives 3, 4 and the gap; one
    // less gives the gap, 6 and 7.
    const std::int32_t value = _correctAnswer + index - _correctPlaceIndex;
    _usedColorVariants.emplace_back(value, beadTemplate);
    const Ref<Platform::GameObject> bead = Quarn::Engine::EngineUtil::Clone(beadTemplate, place);
    bead->SetActive(true);
    BeadsSetAlpha(BeadsSprite(bead, kBeadsShadow), ShadowAlpha);
    if (const auto flat = bead->Transform()->Find(kBeadsShadowFlat))
      flat->GameObject()->SetActive(false);
    // Row beads come from the same templates as the loose ones, so their draggable and collider
    // are removed; otherwise the given numbers could be picked up too.
    if (const auto draggable = bead->GetComponentInChildren<Draggable>(true))
      Platform::Object::DestroyImmediate(draggable);
    if (const auto collider = bead->GetComponentInChildren<Platform::Collider2D>(true))
      Platform::Object::DestroyImmediate(collider);
    WriteValue(bead->Transform(), value);
    _necklaceBeadsMock[j] = bead;
    _necklaceValues[j] = value;
  }
}

// ---- the beads' reactions ------------------------------------------------------------------------

void MathChooseBeadOneMoreOneLessActivity::OnBeadLift(std::int32_t index,
                                                      const Ref<Draggable>& bead) {
  PlayClip(_beadTakeClip);
  const Ref<Platform::GameObject> object = BeadsObject(bead);
  if (BeadsIndex(index) < _choiceSet.Choicetweens.size()) {
    // The slot already holds the choice set's own tween. It is wrapped in a sequence with the
    // fades joined beside it and stored back, so the slot stands for the whole movement. OnBeadPut
    // and OnBeadReturn do the same.
    Tween& tween = _choiceSet.Choicetweens[BeadsIndex(index)];
    tween = Platform::Tweens::Sequence()
                .Append(tween)
                .Join(BeadsFade(BeadsSprite(object, kBeadsShadowFlat), 0.0f, ShadowFadeDuration))
                .Join(BeadsFade(BeadsSprite(object, kBeadsShadow), 0.0f, ShadowFadeDuration));
  }
  SetColliderOfBearLady(false);
  StopNextHelpHand();
}

void MathChooseBeadOneMoreOneLessActivity::OnBeadPut(std::int32_t index, const Ref<Draggable>& bead) {
  PlayClip(_beadPutClip);
  // Holds whichever bead was put down last, right or wrong. It is the answer bead only once
  // CheckResult reports Completed.
  _correctObject = bead;
  const Ref<Platform::GameObject> object = BeadsObject(bead);
  // The gap's place gives the size: the choice index need not name a necklace place.
  const std::size_t gap = BeadsIndex(_correctPlaceIndex);
  const float scale =
      gap < _variants.size() && _variants[gap] ? _variants[gap]->LocalScale().x : 1.0f;
  if (BeadsIndex(index) < _choiceSet.Choicetweens.size() && bead) {
    Tween& tween = _choiceSet.Choicetweens[BeadsIndex(index)];
    tween = Platform::Tweens::Sequence()
                .Append(tween)
                .Join(Platform::Tweens::Scale(bead->Transform(), Vector3{scale, scale, scale},
                                              FlightDuration))
                .Join(BeadsFade(BeadsSprite(object, kBeadsShadow), ShadowAlpha, ShadowFadeDuration));
  }
  // Outside the work on mistakes a wrong bead gets no reaction here; it is judged when
  // UpdateResult runs.
  if (IsWorkingOnMistakes && CheckResult() != ResultType::Completed) MosselNono();
  SetColliderOfBearLady(true);
  if (!IsWorkingOnMistakes) {
    StopTutorialCoroutine();
    StartWaitingNextHelpHand(10.0f, 1.5f);
  }
}

void MathChooseBeadOneMoreOneLessActivity::OnBeadReturn(std::int32_t index,
                                                        const Ref<Draggable>& bead) {
  PlayClip(_beadPutClip);
  const Ref<Platform::GameObject> object = BeadsObject(bead);
  const std::size_t i = BeadsIndex(index);
  if (i < _choiceSet.Choicetweens.size() && i < _choiceSet.InitialScales.size() && bead) {
    Tween& tween = _choiceSet.Choicetweens[i];
    tween = Platform::Tweens::Sequence()
                .Append(tween)
                .Join(Platform::Tweens::Scale(bead->Transform(), _choiceSet.InitialScales[i],
                                              FlightDuration))
                .Join(BeadsFade(BeadsSprite(object, kBeadsShadowFlat), ShadowAlpha,
                                ShadowFadeDuration));
  }
  // Cleared only when the returning bead is the remembered one, so a bead pushed out by another
  // does not erase the newcomer.
  if (_correctObject == bead) _correctObject = nullptr;
  SetColliderOfBearLady(true);
  StopNextHelpHand();
}

// ---- the answer ----------------------------------------------------------------------------------

void MathChooseBeadOneMoreOneLessActivity::UpdateResult(Base::Action<> onComplete) {
  if (ViewController()) ViewController()->HideBubble();
  ClassroomActivityBase::UpdateResult({});
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    MosselFun();
    StartCoroutine(AfterCompletedCoroutineJumpSuccess(_animator, std::move(onComplete)));
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    MosselSad();
    StartCoroutine(FailRoutine(std::move(onComplete)));
  }
}

Routine MathChooseBeadOneMoreOneLessActivity::FailRoutine(Base::Action<> onComplete) {
  PlayClip(_bearWomanAngry);
  BeadsTrigger(_animator, "Wrong");
  co_await Platform::WaitSeconds{WrongWait};
  if (ViewController()) ViewController()->HideBubble();
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// Moves each bead of the row to the bear lady's place with the same index, the child's bead
// standing in for the outline at the gap. A bead without a matching place stays where it is. The
// happy reaction waits for the flight to end, and onComplete follows five seconds after it.
Routine MathChooseBeadOneMoreOneLessActivity::AfterCompletedCoroutineJumpSuccess(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  for (std::size_t i = 0; i < _necklaceBeadsMock.size(); ++i) {
    Ref<Platform::GameObject> bead = _necklaceBeadsMock[i];
    if (static_cast<std::int32_t>(i) == _correctPlaceIndex) {
      if (bead) bead->SetActive(false);
      bead = BeadsObject(_correctObject);
    }
    if (!bead || i >= _bearessBeads.size() || !_bearessBeads[i]) continue;
    if (const auto shadow = bead->Transform()->Find(kBeadsShadow))
      shadow->GameObject()->SetActive(false);
    // The bead keeps its world position under the new parent, so the move to local zero starts
    // from where it is seen.
    bead->Transform()->SetParent(_bearessBeads[i], true);
    Platform::Tweens::LocalMove(bead->Transform(), Vector3{}, SuccessFlightDuration)
        .SetEase(Platform::Ease::InOutCubic);
    Platform::Tweens::Scale(bead->Transform(), Vector3::One(), SuccessFlightDuration)
        .SetEase(Platform::Ease::InOutCubic);
  }
  co_await Platform::WaitSeconds{SuccessFlightDuration};
  PlayClip(_bearWomanHappy);
  BeadsTrigger(animator, "Right");
  co_await Platform::WaitSeconds{5.0f};
  if (onComplete) onComplete();
}

// ---- mistakes ------------------------------------------------------------------------------------

Routine MathChooseBeadOneMoreOneLessActivity::OnFirstFail() {
  BeadsTrigger(_animator, "Unhappy");
  PlayClip(_bearCount);
  co_await Platform::NextFrame{};
}

// Lights the first count crystals and says 1, 2, 3 and so on, stopping early when the die has
// fewer. dice is a reference used across the waits, so the caller has to keep its Ref alive until
// this routine ends, as OnSecondFail does by awaiting it.
Routine MathChooseBeadOneMoreOneLessActivity::CountCrystals(const Ref<Dice>& dice,
                                                            std::int32_t count) {
  if (!dice) co_return;
  const auto items = dice->Items();
  for (std::int32_t j = 0; j < count && BeadsIndex(j) < items.size(); ++j) {
    if (const auto& crystal = items[BeadsIndex(j)])
      TweenUtil::PingAndGlowOutlineAndStay(crystal, 0.1f, 2.0f, TweenUtil::OutlineName);
    Routine say = PlayNumberSoundRoutine(j + 1, 0.0f);
    co_await std::move(say);
    co_await Platform::WaitSeconds{0.2f};
  }
}

Routine MathChooseBeadOneMoreOneLessActivity::OnSecondFail() {
  BeadsTrigger(_animator, "Unhappy");
  PlayClip(_bearCount);
  Routine intro = PlayLocalizedSoundRoutine(_isOneLess ? _letsUnderstandWhatOneLessMeansAudioName
                                                       : _letsUnderstandWhatOneMoreMeansAudioName);
  co_await std::move(intro);

  const auto places = static_cast<std::int32_t>(_variants.size());
  bool first = true;
  for (std::int32_t step = 0; step < places; ++step) {
    // Walks towards the gap in both modes. With answer 5 and three places, one more visits 3, 4, 5
    // and one less visits 7, 6, 5.
    const std::int32_t i = _isOneLess ? places - 1 - step : step;
    std::int32_t value = _correctAnswer + i - _correctPlaceIndex;
    if (i == _correctPlaceIndex) {
      value = _correctAnswer;
      if (BeadsIndex(i) < _necklaceBeadsMock.size() && _necklaceBeadsMock[BeadsIndex(i)])
        TweenUtil::PingObject(_necklaceBeadsMock[BeadsIndex(i)], 0.2f);
    }
    Ref<Dice> dice;
    if (_crystalDiceTemplate && BeadsIndex(i) < _crystalDicePositions.size() &&
        _crystalDicePositions[BeadsIndex(i)]) {
      dice = Quarn::Engine::EngineUtil::Clone(_crystalDiceTemplate, _crystalDicePositions[BeadsIndex(i)]);
      dice->GameObject()->SetActive(true);
      dice->SetCurrentNumber(value);
      // Kept in the list so that RewindDemonstration can take the dice away again.
      _dice.push_back(dice);
      if (const auto back1 = dice->Transform()->Find("Back_1"))
        back1->GameObject()->SetActive(value < 6);
      if (const auto back2 = dice->Transform()->Find("Back_2"))
        back2->GameObject()->SetActive(value >= 6);
    } else {
      Quarn::LogUtil::LogError(*this, Base::Format("No crystal die for necklace place {0}.", i));
    }
    // Without a die the value itself is used, so the phrases are still spoken although
    // CountCrystals returns at once.
    const std::int32_t crystals = dice ? static_cast<std::int32_t>(dice->Items().size()) : value;
    // The first die has nothing before it to compare with, so it is counted in full without a
    // linking phrase.
    if (first) {
      first = false;
      Routine count = CountCrystals(dice, crystals);
      co_await std::move(count);
    } else if (_isOneLess) {
      Routine count = CountCrystals(dice, crystals);
      co_await std::move(count);
      Routine andOneLess = PlayLocalizedSoundRoutine(_andOneLessAudioName);
      co_await std::move(andOneLess);
      Routine number = PlayNumberSoundRoutine(crystals + 1, 0.0f);
      co_await std::move(number);
    } else {
      // Counts all but the last crystal, then lights that one after the phrase. For 4 the voice
      // says 1, 2, 3, "and one more", and then 4 as the fourth crystal glows.
      Routine count = CountCrystals(dice, crystals - 1);
      co_await std::move(count);
      Routine andOneMore = PlayLocalizedSoundRoutine(_andOneMoreAudioName);
      co_await std::move(andOneMore);
      if (dice && crystals > 0 && dice->Items()[BeadsIndex(crystals - 1)]) {
        const auto& last = dice->Items()[BeadsIndex(crystals - 1)];
        last->GameObject()->SetActive(true);
        TweenUtil::PingAndGlowOutlineAndStay(last, 0.1f, 2.0f, "Outline2");
      }
      Routine number = PlayNumberSoundRoutine(crystals, 0.0f);
      co_await std::move(number);
    }
    co_await Platform::WaitSeconds{0.4f};
  }

  for (const Ref<Dice>& dice : _dice) {
    if (!dice) continue;
    for (const auto& crystal : dice->Items())
      if (crystal) TweenUtil::DeactivateOutline(crystal->GameObject());
  }

  // When no loose bead carries the answer, nothing glows but the explanation goes on.
  const std::int32_t right = _choiceSet.GetChoiceIndexForValue(_correctAnswer);
  const Ref<Draggable> rightBead =
      right >= 0 && BeadsIndex(right) < _choices.size() ? _choices[BeadsIndex(right)] : nullptr;
  if (rightBead) TweenUtil::PingAndGlowOutlineAndStay(rightBead, 0.1f, 2.0f, TweenUtil::OutlineName);
  Routine thisOne = PlayLocalizedSoundRoutine(_thisIsCorrectBeadAudioName);
  co_await std::move(thisOne);
  co_await Platform::WaitSeconds{0.4f};
  Routine number = PlayNumberSoundRoutine(_correctAnswer, 0.0f);
  co_await std::move(number);

  // Not awaited, so the child can place the bead while the phrase is still playing.
  PlayLocalizedSound(_nowPlaceTheCorrectBeadAudioName);
  Routine answer = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(answer);

  if (rightBead) TweenUtil::DeactivateOutline(rightBead->GameObject());
  co_await Platform::WaitSeconds{0.4f};
  Routine rewind = TryWithoutMeAndRewind(RewindDemonstration());
  co_await std::move(rewind);
}

Routine MathChooseBeadOneMoreOneLessActivity::RewindDemonstration() {
  co_await Platform::WaitSeconds{1.0f};
  // The dice are moved to a local list, so _dice is empty during the waits below and a later
  // demonstration starts with a fresh list.
  std::vector<Ref<Dice>> dice = std::move(_dice);
  _dice.clear();
  for (const Ref<Dice>& die : dice) {
    if (!die) continue;
    const auto crystals = die->Items();
    for (const auto& crystal : crystals) {
      if (crystal) Platform::Object::Destroy(crystal->GameObject());
      // Crystals vanish one at a time: a die with five takes about half a second.
      co_await Platform::WaitSeconds{0.1f};
    }
    Platform::Object::Destroy(die->GameObject());
  }
  co_await Platform::WaitSeconds{1.0f};
  ClassroomActivityBase::ResetState();
  co_await Platform::WaitSeconds{1.5f};
}

// ---- the tutorial --------------------------------------------------------------------------------

Routine MathChooseBeadOneMoreOneLessActivity::TutorialCoroutine() {
  _tutorialRunning = true;
  co_await Platform::WaitSeconds{5.0f};
  for (const Ref<Draggable>& bead : _choices)
    if (bead) TweenUtil::PingAndGlowOutline(bead->GameObject(), 0.1f, 3.0f);
  co_await Platform::WaitSeconds{2.3f};

  const std::size_t gap = BeadsIndex(_correctPlaceIndex);
  if (gap < _necklaceBeadsMock.size() && _necklaceBeadsMock[gap]) {
    if (const auto sprite =
            _necklaceBeadsMock[gap]->GetComponentInChildren<Platform::SpriteRenderer>(true))
      TweenUtil::GlowOutlineAndStay(sprite, 2.0f, {}, 0.4f);
  }
  // Without a start point the hand begins at the lesson's own position; without a drop point it
  // ends where it began.
  const Vector3 start = _moveHandStart ? _moveHandStart->Position() : Transform()->Position();
  const Vector3 end = _dropPoint ? _dropPoint->Position() : start;
  Routine hand = WaitMovingHandRoutineOnce(start, end, 2.0f, 0.7f);
  co_await std::move(hand);

  const Ref<MathChooseBeadOneMoreOneLessActivity> self(this);
  Routine inactivity = StandardInactivityTutorialCoroutine(
      [self, start, end]() -> Routine {
        if (!self) return {};
        return self->WaitMovingHandRoutineOnce(start, end, 1.0f, 0.7f);
      },
      5.0f);
  co_await std::move(inactivity);
  _tutorialRunning = false;
}

// A tutorial stopped midway does not reach its own last line, so the flag is cleared here whether
// or not it was running. Outlines and the hand are put away only when the base reports that it
// stopped one.
bool MathChooseBeadOneMoreOneLessActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathChooseVariantActivity::StopTutorialCoroutine();
  if (wasRunning) {
    for (const Ref<Draggable>& bead : _choices)
      if (bead) TweenUtil::DeactivateOutline(bead->GameObject());
    StopMovingHand();
  }
  _tutorialRunning = false;
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
