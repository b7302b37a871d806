/*
 * Lays out a row of crystals, lets the last few fall, counts taps on the rest and then leads the
 * child to the number drum. One counter, _clickedCrystalsCount, drives the lesson: it is the
 * number of taps so far and also the index of the next crystal to arm. ResetStateInternal fills
 * the row, sets the counter, arms the first crystal and schedules the fall, in that order, since
 * each step reads what the one before it wrote. CrystalClickHandler then moves the count on, while
 * the tutorial and second-hint coroutines poll the same counter to follow the child.
 */
#include "classroom/activities/numbers/MathChooseNumberByCrystalsCounterActivity.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/Crystal.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace crystal_counter_parts {

// Added to the crystal's local y when the fall is scheduled, so the fall's depth is relative to
// its place in the row.
constexpr float kFallDepth = -20.0f;
constexpr float kJumpPower = 8.0f;
constexpr float kJumpSeconds = 1.0f;
// Degrees per second: 90 gives a full turn in 4 seconds, 180 in 2.
constexpr float kMinSpinSpeed = 90.0f;
constexpr float kMaxSpinSpeed = 180.0f;

}  // namespace crystal_counter_parts

// ---- parameters and reset ----------------------------------------------------------------------

void MathChooseNumberByCrystalsCounterActivity::GetProperties() {
  MathNumberGatesWithCounterActivity::GetProperties();
  _subtractNumber = GetPropertyInt("subtractNumber", 0);
  // A negative value becomes 0, so nothing falls. The raw value stays in the field until it has
  // been logged, so that the message can show both numbers.
  const std::int32_t clamped = std::clamp(_subtractNumber, 0, MaxTargetNumber);
  if (clamped != _subtractNumber) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("subtractNumber {0} is outside 0..{1}: {2} crystals fall instead.",
                            _subtractNumber, MaxTargetNumber, clamped));
    _subtractNumber = clamped;
  }
  // Only logged, the number is not replaced: the reset treats a negative one as zero, so number -1
  // with subtractNumber 2 lays out two crystals and both fall.
  if (_currentNumber < 1) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("number {0} leaves no crystal to count.", _currentNumber));
  }
}

// Rebuilds the attempt from the parameters. The old fall is stopped before the row is touched,
// because a running tween would go on moving and turning crystals that are being set upright here.
void MathChooseNumberByCrystalsCounterActivity::ResetStateInternal() {
  MathNumberGatesWithCounterActivity::ResetStateInternal();
  // Crystals still falling from the last attempt come back to the row.
  KillFall();

  // Crystals to count come first and crystals to drop last: number 3 and subtractNumber 2 give 5,
  // where indices 0 to 2 stay and 3 and 4 fall.
  const std::int32_t total = std::max(_currentNumber, 0) + _subtractNumber;
  _crystalsCount = 0;
  if (!_crystalTemplate || !_crystalsLayout) {
    Quarn::LogUtil::LogError(*this, "The crystal template or the crystals' row is missing.");
  } else {
    // A showing with fewer crystals than the last one must not keep the surplus on screen.
    const std::int32_t surplus = _crystalsLayout->ChildrenCount() - total;
    if (surplus > 0) _crystalsLayout->RemoveChildren(surplus);
    _crystals.resize(static_cast<std::size_t>(total));
    for (std::int32_t i = 0; i < total; ++i) {
      const Ref<Platform::GameObject> object = _crystalsLayout->AddChild(i, _crystalTemplate);
      const Ref<Crystal> crystal = object ? object->GetComponent<Crystal>() : Ref<Crystal>{};
      // The slot is written even when the component is missing, which is why readers of _crystals
      // test the reference as well as the index.
      _crystals[static_cast<std::size_t>(i)] = crystal;
      if (!crystal) {
        Quarn::LogUtil::LogError(*this, "The crystal template carries no Crystal.");
        break;
      }
      object->SetActive(true);
      object->Transform()->SetLocalRotation(Platform::Quaternion::Identity());
      crystal->SetCrystalVisible(true);
      // Grows only after a crystal is fully set up, so when the loop breaks it holds the length of
      // the usable row, which the fall and the guided count rely on.
      _crystalsCount = i + 1;
    }
  }

  // A guided count stopped half-way (an accept, a restart) must not leave its mode behind; the
  // second hint sets it again after the reset.
  _isInTutorialHelpMode = false;
  // The handler adds one before anything else, so -1 becomes 0: the call arms the first crystal
  // without a sound, as no tap has happened yet.
  _clickedCrystalsCount = -1;
  CrystalClickHandler();

  _selectedNumber = -1;
  if (_numbers.size() > 1 && _numbers[1]) NumberClickHandler(*_numbers[1]);

  // Comes last because it picks its crystals by _crystals and _crystalsCount, both settled above.
  DropCrystals(_subtractNumber, _dropCrystalsDelay);
}

// ---- the fall ----------------------------------------------------------------------------------

void MathChooseNumberByCrystalsCounterActivity::KillFall() {
  TweenUtil::TryKill(dropCrystalsTween);
  dropCrystalsTween = {};
  for (const Platform::Tween& spin : _spinTweens) TweenUtil::TryKill(spin);
  _spinTweens.clear();
}

void MathChooseNumberByCrystalsCounterActivity::DropCrystals(std::int32_t count, float delay) {
  // A new fall replaces the one under way. This runs before the count is tested, so a count of 0
  // simply cancels the current fall.
  KillFall();
  if (count < 1) return;
  Platform::Sequence fall = Platform::Tweens::Sequence();
  const auto total = static_cast<std::int32_t>(_crystals.size());
  for (std::int32_t i = 0; i < count; ++i) {
    // Walks from the right end of the usable row: with 5 crystals and count 2 the indices are 4
    // and 3. A count larger than the row stops at index 0.
    const std::int32_t index = std::min(total, _crystalsCount) - 1 - i;
    if (index < 0) break;
    const Ref<Crystal> crystal = _crystals[static_cast<std::size_t>(index)];
    if (!crystal) continue;
    const float speed = Platform::Random::Range(crystal_counter_parts::kMinSpinSpeed,
                                                crystal_counter_parts::kMaxSpinSpeed);
    // Switched off at scheduling time, not when the jump begins, so the crystal cannot be tapped
    // during the delay either.
    crystal->SetInteractable(false, {});
    const Ref<Platform::Transform> transform = crystal->Transform();
    const float r = Platform::Random::Range(-1.0f, 1.0f);
    const Vector3 target =
        transform->LocalPosition() + Vector3(r, crystal_counter_parts::kFallDepth, 0.0f);
    // With delay 1.0 and interval 0.15 the first three crystals leave at 1.0, 1.15 and 1.3
    // seconds. Jumps last a second, so they overlap.
    const float at = delay + static_cast<float>(i) * _dropCrystalsInterval;
    // An endless loop cannot live inside a sequence: the spin runs beside it, from the same time.
    const Platform::Tween spin =
        Platform::Tweens::LocalRotate(transform, Vector3(0.0f, 0.0f, 360.0f), 360.0f / speed,
                                      Platform::RotateMode::FastBeyond360)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1, Platform::LoopType::Incremental)
            .SetDelay(at);
    _spinTweens.push_back(spin);
    const Ref<Platform::GameObject> object = crystal->GameObject();
    fall.Insert(at,
                Platform::Tweens::LocalJump(transform, target, crystal_counter_parts::kJumpPower, 1,
                                            crystal_counter_parts::kJumpSeconds)
                    .OnComplete([object, spin] {
                      // The spin has no end of its own, so the end of the jump must stop it before
                      // the crystal is hidden.
                      TweenUtil::TryKill(spin);
                      if (object) object->SetActive(false);
                    }));
  }
  dropCrystalsTween = fall;
}

// ---- counting ----------------------------------------------------------------------------------

void MathChooseNumberByCrystalsCounterActivity::CrystalClickHandler() {
  _clickedCrystalsCount += 1;
  const std::int32_t c = _clickedCrystalsCount;
  if (c > 0) {
    PlayNumberSound(c, true);
    if (_crystalTapSound) Quarn::Sound::SoundUtil::PlayInstance(_crystalTapSound);
  }
  if (c < _currentNumber) {
    const Ref<Crystal> next = static_cast<std::size_t>(c) < _crystals.size()
                                  ? _crystals[static_cast<std::size_t>(c)]
                                  : Ref<Crystal>{};
    // A gap in the row ends the chain here: nothing further is armed and the closing phrases are
    // not spoken.
    if (!next) return;
    const Ref<MathChooseNumberByCrystalsCounterActivity> self(this);
    next->SetInteractable(true, [self] {
      if (self) self->CrystalClickHandler();
    });
    if (_isInTutorialHelpMode) ShowHelpHand(next->Transform()->Position());
    return;
  }
  // Reached only when the count is complete. In help mode the second hint speaks its own phrases
  // and shows the highlight itself, so the handler only takes the hand away.
  StopHelpHand();
  // Nothing to count (a content fault, logged with the parameters): nothing to announce.
  if (_isInTutorialHelpMode || c < 1) return;
  if (FailureCounter > 0) ShowGatesHighlight(true);
  PlayLocalizedSound(_taskExplanationPhrase2);
  // The count ended on this very number, still speaking: the queue would drop it as a repeat,
  // and the task would end without the number it asks for.
  const std::shared_ptr<IClassroomService> service = Service();
  if (service && service->ActivityConfig()) {
    PlayLocalizedSound(
        Base::Format(service->ActivityConfig()->NumberAudioFileNameTemplate(), _currentNumber), {},
        false, false, true);
  }
}

bool MathChooseNumberByCrystalsCounterActivity::AllCounted() const {
  // Also true straight after a reset when the number is 0, because the counter is then 0 as well.
  return _clickedCrystalsCount >= _currentNumber;
}

// ---- the answer --------------------------------------------------------------------------------

void MathChooseNumberByCrystalsCounterActivity::UpdateResult(Base::Action<> onComplete) {
  MathNumberGatesWithCounterActivity::UpdateResult(std::move(onComplete));
  // The highlight goes off on every accept, whatever the answer was.
  ShowGatesHighlight(false);
}

void MathChooseNumberByCrystalsCounterActivity::ShowGatesHighlight(bool shown) {
  if (_gatesHighlight) _gatesHighlight->SetActive(shown);
}

std::optional<std::int32_t> MathChooseNumberByCrystalsCounterActivity::OtherDrumNumber(
    std::initializer_list<std::int32_t> excluded) {
  // The span only borrows the list's storage, so it is valid for this call and must not be kept.
  return NumberDrum::RandomOtherNumber(
      *this, _maxNumber, std::span<const std::int32_t>(excluded.begin(), excluded.size()));
}

// Compares the clip now playing with the phrase's loaded audio. Empty phrases, silence and a
// failed lookup all count as not speaking.
bool MathChooseNumberByCrystalsCounterActivity::IsSpeaking(const std::string& phrase) {
  if (phrase.empty() || !CurrentAudioInfoIsPlaying()) return false;
  const Ref<Platform::AudioClip>& clip = CurrentAudioInfo().Clip();
  if (!clip) return false;
  // Asked every frame of a wait: the phrase's audio is looked up once.
  auto known = std::find_if(_phraseAudio.begin(), _phraseAudio.end(),
                            [&](const auto& entry) { return entry.first == phrase; });
  // Failed lookups are not stored, so they are tried again on the next call. An entry whose
  // reference has become empty is looked up afresh and refilled in place.
  if (known == _phraseAudio.end() || !known->second) {
    const std::shared_ptr<IClassroomService> service = Service();
    if (!service) return false;
    const Ref<Platform::Object> audio = service->LoadLocalizedSound(phrase, false);
    if (!audio) return false;
    if (known == _phraseAudio.end()) {
      known = _phraseAudio.insert(_phraseAudio.end(), {phrase, audio});
    } else {
      known->second = audio;
    }
  }
  return known->second == clip;
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathChooseNumberByCrystalsCounterActivity::OnFirstFail() {
  // No hint of its own: the restart says the task again and the recount shows the highlight.
  co_await Platform::NextFrame{};
}

// Runs in two stages. In help mode the child's taps lead and the drum follows; then the mode is
// cleared, the drum is turned off the answer, and the child must set it alone before the rewind.
Routine MathChooseNumberByCrystalsCounterActivity::OnSecondFail() {
  _isInTutorialHelpMode = true;
  _selectedNumber = -1;
  if (_numbers.size() > 1 && _numbers[1]) NumberClickHandler(*_numbers[1]);
  StopHelpHand();
  co_await Platform::WaitSeconds{0.6f};

  Routine letsCount = PlayLocalizedSoundRoutine(_letsCountCrystalsAudioName);
  co_await std::move(letsCount);

  // The child may have tapped during the pause or the phrase, so the hand starts from the current
  // count: after two taps it points at index 2, the third crystal.
  const auto next = static_cast<std::size_t>(std::max(_clickedCrystalsCount, 0));
  if (next < _crystals.size() && _crystals[next]) {
    ShowHelpHand(_crystals[next]->Transform()->Position());
  }
  // Only crystals that are there can be counted: a short row must not wait for ever.
  const std::int32_t countable = std::min(_currentNumber, _crystalsCount);
  // Each pass waits while fewer than k crystals are tapped. Taps made early satisfy their passes
  // at once, so the drum still steps through every number, 0.4 seconds apart, until it catches up.
  for (std::int32_t k = 1; k <= countable; ++k) {
    Routine tap =
        WaitingForPlayerActionRoutine([this, k] { return _clickedCrystalsCount < k; }, 0.0f);
    co_await std::move(tap);
    MoveToNumber(k);
    co_await Platform::WaitSeconds{0.4f};
  }

  StopHelpHand();
  _isInTutorialHelpMode = false;
  co_await Platform::WaitSeconds{1.0f};

  // The guided count left the drum on the last counted number, normally the answer, so it has to
  // move away for the child to have something to choose. With no other number available it stays.
  if (const std::optional<std::int32_t> other = OtherDrumNumber({_currentNumber})) {
    MoveToNumber(*other);
  }
  Routine chooseNumber = PlayLocalizedSoundRoutine(_nowChooseNumberAudioName);
  co_await std::move(chooseNumber);
  Routine number = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(number);

  ShowGatesHighlight(true);
  Routine answer = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(answer);

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathChooseNumberByCrystalsCounterActivity::TutorialCoroutine() {
  // The tutorial does its own waiting for the explanation; an early tap also releases it, so a
  // child who starts at once does not hold it up.
  Platform::WaitUntil started{
      [this] { return IsSpeaking(TaskExplanationPhrase) || _clickedCrystalsCount > 0; }};
  co_await std::move(started);

  Routine lighting = LightingRun();
  co_await std::move(lighting);

  while (true) {
    // Remembered to tell an idle child from an active one: if the count went from 2 to 3 during
    // the wait, the loop starts a fresh wait instead of showing the hand.
    const std::int32_t before = _clickedCrystalsCount;
    Routine wait =
        Wait(_delay, [this] { return AllCounted() && IsSpeaking(_taskExplanationPhrase2); });
    co_await std::move(wait);
    if (AllCounted()) {
      Routine drum = DrumHint();
      co_await std::move(drum);
      break;
    }
    if (_clickedCrystalsCount != before) continue;
    const auto index = static_cast<std::size_t>(std::max(_clickedCrystalsCount, 0));
    if (index < _crystals.size() && _crystals[index]) {
      ShowHelpHand(_crystals[index]->Transform()->Position());
    }
    // The hand stays until a tap raises the count; only then is it removed and the idle time
    // measured again.
    Platform::WaitUntil tapped{[this, before] { return _clickedCrystalsCount > before; }};
    co_await std::move(tapped);
    StopHelpHand();
  }

  Routine nextHand =
      TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isDrumMoving); });
  co_await std::move(nextHand);
}

// Lights the crystals to count from left to right, one per _crystalDelay, until the first tap. At
// 0.5 seconds and three crystals the last lights after 1.5 seconds, and the lights go out after 2.
Routine MathChooseNumberByCrystalsCounterActivity::LightingRun() {
  const auto tapped = [this] { return _clickedCrystalsCount > 0; };
  for (std::int32_t i = 0; i < _currentNumber; ++i) {
    Routine step = Wait(_crystalDelay, tapped);
    co_await std::move(step);
    if (tapped()) break;
    if (static_cast<std::size_t>(i) < _crystals.size() && _crystals[static_cast<std::size_t>(i)]) {
      _crystals[static_cast<std::size_t>(i)]->SetLighting(true);
    }
  }
  co_await Platform::WaitSeconds{_crystalDelay};
  const std::int32_t end = std::min(_currentNumber, static_cast<std::int32_t>(_crystals.size()));
  // Starts at the count so that tapped crystals keep their light: with two of four tapped, only
  // indices 2 and 3 are switched off.
  for (std::int32_t i = std::max(_clickedCrystalsCount, 0); i < end; ++i) {
    if (_crystals[static_cast<std::size_t>(i)]) {
      _crystals[static_cast<std::size_t>(i)]->SetLighting(false);
    }
  }
}

Routine MathChooseNumberByCrystalsCounterActivity::DrumHint() {
  const std::int32_t s = _selectedNumber;
  if (s == _currentNumber) co_return;
  // The present number is excluded along with the answer, because the wait below ends only when
  // the selection changes; sending the drum to where it already stands would never end it.
  const std::optional<std::int32_t> other = OtherDrumNumber({_currentNumber, s});
  if (!other || !_numbersScroll) co_return;
  MoveToNumber(*other);
  Platform::WaitUntil turned{[this, s] { return _selectedNumber != s; }};
  co_await std::move(turned);
  // The drum reached some other number than the one requested, so the hint gives way.
  if (_selectedNumber != *other) co_return;
  // Cleared so that the wait reacts to movement from now on and not to the hint's own turn.
  _isDrumMoving = false;
  Routine rest = Wait(_delay, [this] { return _isDrumMoving; });
  co_await std::move(rest);
  if (_isDrumMoving) co_return;
  ShowHelpHand(_numbersScroll->Transform()->Position());
  Platform::WaitUntil moved{[this] { return _isDrumMoving; }};
  co_await std::move(moved);
  StopHelpHand();
}

// ---- clean-up ----------------------------------------------------------------------------------

void MathChooseNumberByCrystalsCounterActivity::OnCloseAndDestroy() {
  // The spins loop without end, so they are stopped before the base closes the activity.
  KillFall();
  MathNumberGatesWithCounterActivity::OnCloseAndDestroy();
}

}  // namespace Velmoor::App::Classroom
