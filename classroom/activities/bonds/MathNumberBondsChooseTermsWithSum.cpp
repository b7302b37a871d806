/*
 * Lets the child pick coconuts whose numbers add up to a given sum, then drops the picked ones
 * onto the bridge. GetProperties reads the sum and the optional numbers; ResetStateInternal
 * generates numbers if the list does not fit, shuffles them and writes them on the coconuts. Taps
 * change _selectedCoconuts and _pressedCoconutsCount, IsCompleted adds up the selected numbers,
 * and the fall moves that same selection. After a second mistake the hint counts terms out on
 * _mathpath and rewinds. The coconut lists share one index, and Awake has to size the selection
 * and the positions before the first reset.
 */
#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithSum.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr std::string_view kCoconutsSumParameter = "number";
constexpr std::string_view kCoconutsNumbersParameter = "numbers";
constexpr float kCoconutsTapGlow = 1.0f;
constexpr float kCoconutsMinAlpha = 0.4f;
constexpr float kCoconutsCountStep = 0.2f;
constexpr float kCoconutsLookPause = 2.0f;
constexpr float kCoconutsPlusPunch = 0.2f;
constexpr float kCoconutsPlusPunchDuration = 0.6f;
constexpr float kCoconutsHandDelay = 5.0f;
constexpr float kCoconutsHandShow = 1.5f;
constexpr float kCoconutsNextHandDelay = 10.0f;

Ref<Platform::GameObject> CoconutsLabelObject(const Ref<Platform::RichTextLabel>& label) {
  const Ref<Platform::Component> component = label.As<Platform::Component>();
  return component ? component->GameObject() : Ref<Platform::GameObject>{};
}

}  // namespace

// ---- creation and parameters -------------------------------------------------------------------

void MathNumberBondsChooseTermsWithSum::Awake() {
  MathNumberActivity::Awake();
  const std::size_t count = _palmCoconuts.size();
  // Both lists get one entry per coconut, missing ones included, so that an index means the same
  // coconut in each; the tap handler checks its index against _palmCoconuts alone.
  _selectedCoconuts.assign(count, false);
  _coconutsInitialPositions.assign(count, Vector3{});
  const Ref<MathNumberBondsChooseTermsWithSum> self(this);
  for (std::size_t i = 0; i < count; ++i) {
    const Ref<Button2D>& coconut = _palmCoconuts[i];
    if (!coconut) {
      Quarn::LogUtil::LogError(*this, Base::Format("Coconut {0} is missing.", i));
      continue;
    }
    _coconutsInitialPositions[i] = coconut->Transform()->Position();
    // Captured by value, so each handler keeps the index of its own coconut while the loop goes
    // on.
    const auto index = static_cast<std::int32_t>(i);
    _tapSubscriptions.push_back(coconut->OnButtonClicked.Subscribe([self, index](Button2D&) {
      if (self) self->CoconutTapHandler(index);
    }));
  }
}

void MathNumberBondsChooseTermsWithSum::GetProperties() {
  MathNumberActivity::GetProperties();
  _correctAnswer = GetPropertyInt(std::string(kCoconutsSumParameter), DefaultSum);
  if (_correctAnswer < 0) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The sum {0} is negative; {1} is used.", _correctAnswer, DefaultSum));
    _correctAnswer = DefaultSum;
  }
  // A list of the wrong length is not reported here; ResetStateInternal replaces it with generated
  // numbers.
  _coconutsNumbers = GetPropertyIntArray(std::string(kCoconutsNumbersParameter));
}

// ---- reset -------------------------------------------------------------------------------------

void MathNumberBondsChooseTermsWithSum::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  if (_mossel) _mossel->SetTrigger("Reset");
  if (_mathpath) _mathpath->Hide();
  if (const auto plus = CoconutsLabelObject(_plusText)) plus->SetActive(false);
  if (_stoneText) _stoneText->SetText(std::to_string(_correctAnswer));

  std::fill(_selectedCoconuts.begin(), _selectedCoconuts.end(), false);
  _pressedCoconutsCount = 0;

  // Runs when the level gave no list or one that does not fit the palm. The generated list has the
  // palm's length, so later resets skip this and only shuffle the same numbers again. The shuffle
  // has to come before the labels are written below.
  if (_coconutsNumbers.size() != _palmCoconuts.size()) GenerateNumbers();
  Quarn::Collections::ArrayExt::Shuffle(_coconutsNumbers);

  // Falls are stopped before the positions are restored; a running one would go on moving its
  // coconut towards the bridge.
  for (Tween& fall : _cocoTweens) TweenUtil::KillAndClear(fall);
  for (std::size_t i = 0; i < _palmCoconuts.size(); ++i) {
    const Ref<Button2D>& coconut = _palmCoconuts[i];
    if (!coconut) continue;
    coconut->Transform()->SetPosition(_coconutsInitialPositions[i]);
    TweenUtil::DeactivateOutline(coconut);
    ShowCoconutNumber(static_cast<std::int32_t>(i));
  }
}

// Builds two pairs that each make the sum, then fills the palm with random repeats. A pair is kept
// as one term, since the other is the sum minus it. For a sum of 5, the kept terms 1 and 3 become
// 1, 4, 3, 2, and a fifth coconut repeats one of these four.
void MathNumberBondsChooseTermsWithSum::GenerateNumbers() {
  const std::int32_t sum = _correctAnswer;
  std::vector<std::int32_t> kept;
  if (sum >= 4) {
    int draws = 0;
    bool gaveUp = false;
    while (kept.size() < 2) {
      // Both terms share one budget of MaxTermDraws; std::max leaves at least one try even when
      // nothing of it remains.
      const int tries = std::max(1, MaxTermDraws - draws);
      int checks = 0;
      const std::optional<std::int32_t> a = Quarn::RandomUtil::RandomUnlessBounded(
          1, sum,
          [&](std::int32_t value) {
            ++checks;
            // Refuses a term already kept and also its partner, which would give the same pair the
            // other way round: with a sum of 5 and 1 kept, 1 and 4 are refused while 2 and 3 pass.
            return std::find(kept.begin(), kept.end(), value) != kept.end() ||
                   std::find(kept.begin(), kept.end(), sum - value) != kept.end();
          },
          tries);
      // More checks than draws: no draw was allowed and the lowest allowed term was taken.
      gaveUp = gaveUp || checks > tries;
      draws += std::min(checks, tries);
      // Sums of 4 and more always have two different pairs, so this cannot run dry.
      if (!a) break;
      kept.push_back(*a);
    }
    if (gaveUp) {
      Quarn::LogUtil::LogWarning(
          *this, Base::Format("No second pair of {0} after {1} draws; the first allowed one is "
                              "taken.",
                              sum, MaxTermDraws));
    }
  }
  if (kept.size() < 2) {
    // Below 4 there are not two different pairs: the palm carries the pairs there are.
    Quarn::LogUtil::LogWarning(
        *this, Base::Format("The sum {0} has fewer than two different pairs; the coconuts "
                            "repeat the pairs there are.",
                            sum));
    kept.clear();
    // Stopping at half the sum lists each pair once. A sum of 3 keeps 1, which is doubled and
    // gives 1, 2, 1, 2. A sum of 1 finds no term here, so 0 is used and gives 0, 1, 0, 1.
    for (std::int32_t a = 1; a <= sum / 2; ++a) kept.push_back(a);
    if (kept.empty()) kept.push_back(0);
    while (kept.size() < 2) kept.push_back(kept.front());
  }
  std::vector<std::int32_t> numbers{kept[0], sum - kept[0], kept[1], sum - kept[1]};
  const std::size_t count = _palmCoconuts.size();
  const std::vector<std::int32_t> pairs = numbers;
  numbers.push_back(Quarn::Collections::ArrayExt::Random(pairs));
  // A palm of another size still gives every coconut a number.
  while (numbers.size() < count) numbers.push_back(Quarn::Collections::ArrayExt::Random(pairs));
  if (numbers.size() > count) {
    Quarn::LogUtil::LogWarning(
        *this, Base::Format("The palm has {0} coconuts for {1} numbers.", count, numbers.size()));
    // Cuts from the end, so the first pair stays whole on a palm of at least two coconuts.
    numbers.resize(count);
  }
  _coconutsNumbers = std::move(numbers);
}

// The index must belong to an existing coconut, as the pointer is used unchecked; the reset loop
// skips missing ones before it calls this.
void MathNumberBondsChooseTermsWithSum::ShowCoconutNumber(std::int32_t index) {
  const Ref<Button2D>& coconut = _palmCoconuts[static_cast<std::size_t>(index)];
  const auto label = coconut->GetComponentInChildren<Platform::RichTextLabel>(true);
  if (!label) {
    Quarn::LogUtil::LogError(*this, Base::Format("Coconut {0} has no number text.", index));
    return;
  }
  label->SetText(std::to_string(_coconutsNumbers[static_cast<std::size_t>(index)]));
}

void MathNumberBondsChooseTermsWithSum::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// ---- taps and the answer -----------------------------------------------------------------------

void MathNumberBondsChooseTermsWithSum::CoconutTapHandler(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _palmCoconuts.size()) return;
  const auto i = static_cast<std::size_t>(index);
  const Ref<Button2D>& coconut = _palmCoconuts[i];
  // Deselecting is handled before the limit is tested, so a child with a full selection can still
  // take a coconut back. A tap on a further coconut then does nothing, not even a sound.
  if (_selectedCoconuts[i]) {
    PlaySound(_coconutTapSound);
    _selectedCoconuts[i] = false;
    --_pressedCoconutsCount;
    if (coconut) TweenUtil::DeactivateOutline(coconut);
    return;
  }
  if (_pressedCoconutsCount >= PressedCoconutsMaxCount) return;
  PlaySound(_coconutTapSound);
  _selectedCoconuts[i] = true;
  ++_pressedCoconutsCount;
  if (coconut) {
    TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(coconut->GameObject(), kCoconutsTapGlow,
                                                            kCoconutsMinAlpha);
  }
  if (_pressedCoconutsCount == PressedCoconutsMaxCount) {
    StopTutorialCoroutine();
    StartWaitingNextHelpHand(kCoconutsNextHandDelay, kCoconutsHandShow);
  }
}

// Judges the total, not which coconuts make it: with 1, 4, 3, 2 and a sum of 5, both 1 + 4 and 3 +
// 2 are right. The double bound keeps the index inside both lists if their lengths differ.
bool MathNumberBondsChooseTermsWithSum::IsCompleted() {
  std::int32_t total = 0;
  for (std::size_t i = 0; i < _selectedCoconuts.size() && i < _coconutsNumbers.size(); ++i) {
    if (_selectedCoconuts[i]) total += _coconutsNumbers[i];
  }
  return total == _correctAnswer;
}

// Looks for partners in list order, which is the order of the last shuffle. The result {-1, -1}
// means there were too few matches, and a caller has to test for it before using the values as
// indexes.
std::pair<std::int32_t, std::int32_t> MathNumberBondsChooseTermsWithSum::GetCorrectTermsIndexes(
    std::int32_t skip) const {
  const auto count = static_cast<std::int32_t>(_coconutsNumbers.size());
  std::int32_t withPartner = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    for (std::int32_t j = 0; j < count; ++j) {
      // A coconut cannot be its own partner: with a sum of 4, a single 2 is no match, but two
      // coconuts with 2 are.
      if (j == i) continue;
      if (_coconutsNumbers[static_cast<std::size_t>(i)] +
              _coconutsNumbers[static_cast<std::size_t>(j)] !=
          _correctAnswer) {
        continue;
      }
      if (withPartner == skip) return {i, j};
      ++withPartner;
      break;
    }
  }
  return {-1, -1};
}

// ---- the result animations ---------------------------------------------------------------------

Routine MathNumberBondsChooseTermsWithSum::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                                                   Base::Action<> onComplete) {
  return FallAndFinish(true, std::move(animator), std::move(onComplete));
}

Routine MathNumberBondsChooseTermsWithSum::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  return FallAndFinish(false, std::move(animator), std::move(onComplete));
}

// Shared ending of right and wrong answers: the selected coconuts fall in both cases, and a right
// answer also shows the plus sign. onComplete may be empty; it is called last, after the result
// has been visible for ResultWait.
Routine MathNumberBondsChooseTermsWithSum::FallAndFinish(bool right,
                                                         Ref<Platform::Animator> animator,
                                                         Base::Action<> onComplete) {
  if (animator) {
    animator->SetBool("Right", right);
    animator->SetTrigger("Action");
  }
  PlaySound(_boomerangFlightSound);
  co_await Platform::WaitSeconds{ThrowDelay};
  Routine fall = CoconutsFallToBridge();
  co_await std::move(fall);
  if (right) {
    if (const auto plus = CoconutsLabelObject(_plusText)) {
      plus->SetActive(true);
      Platform::Tweens::PunchScale(
          plus->Transform(), Vector3{kCoconutsPlusPunch, kCoconutsPlusPunch, kCoconutsPlusPunch},
          kCoconutsPlusPunchDuration);
    }
  }
  co_await Platform::WaitSeconds{ResultWait};
  if (onComplete) onComplete();
}

// Gives out landing places in palm order, not in the order of the taps: if coconuts 1 and 3 are
// selected, 1 goes to place 0 and 3 to place 1. A missing landing place is logged but still uses
// up its number, so the other coconut keeps its own place.
Routine MathNumberBondsChooseTermsWithSum::CoconutsFallToBridge() {
  std::size_t fell = 0;
  for (std::size_t i = 0; i < _palmCoconuts.size() && fell < _cocoTweens.size(); ++i) {
    if (!_selectedCoconuts[i]) continue;
    const std::size_t place = fell++;
    TweenUtil::KillAndClear(_cocoTweens[place]);
    const Ref<Button2D>& coconut = _palmCoconuts[i];
    const Ref<Platform::Transform> landing =
        place < _termsPosition.size() ? _termsPosition[place] : Ref<Platform::Transform>{};
    if (!coconut || !landing) {
      Quarn::LogUtil::LogError(*this, Base::Format("Landing place {0} is missing.", place));
      continue;
    }
    _cocoTweens[place] =
        Platform::Tweens::Move(coconut->Transform(), landing->Position(), FallDuration)
            .SetEase(Platform::Ease::InOutCubic);
  }
  if (fell == 0) co_return;
  PlaySound(fell == 2 ? _coconutFall2Sound : _coconutFall1Sound);
  // One fall can stand for both, as they start in the same pass and each last FallDuration. The
  // second is used when the first slot is empty.
  const Tween first = _cocoTweens[0] ? _cocoTweens[0] : _cocoTweens[1];
  // The wait also ends when the tween is no longer active, as after a reset has killed it.
  Platform::WaitWhile falling{[first] { return first && first.IsActive() && !first.IsComplete(); }};
  co_await std::move(falling);
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathNumberBondsChooseTermsWithSum::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_chooseTwoCoconutsAudioName);
  co_await std::move(phrase);
}

Routine MathNumberBondsChooseTermsWithSum::OnSecondFail() {
  Routine manyWays = PlayLocalizedSoundRoutine(_thisTaskCanBeSolvedInManyWaysAudioName);
  co_await std::move(manyWays);
  co_await Platform::WaitSeconds{0.2f};
  Routine letSee = PlayLocalizedSoundRoutine(_letSeeWhichCoconutsAudioName);
  co_await std::move(letSee);
  if (_mathpath) {
    Routine show = _mathpath->ShowRoutine();
    co_await std::move(show);
  }
  for (std::int32_t skip = 0; skip < 2; ++skip) {
    const auto [left, right] = GetCorrectTermsIndexes(skip);
    if (left < 0) {
      // Numbers from the level may hold fewer pairs: the hint shows what there is.
      Quarn::LogUtil::LogWarning(
          *this, Base::Format("No pair {0} of coconuts makes {1}.", skip + 1, _correctAnswer));
      continue;
    }
    Routine terms = ShowRightTerms(left, right);
    co_await std::move(terms);
  }
  Routine pressAny = PlayLocalizedSoundRoutine(_andNowPressAnyPairOfCoconutsAudioName);
  co_await std::move(pressAny);
  Routine answer = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(answer);
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// Walks the strip from its first tile at 0.2 seconds per tile: a count of 3 touches tiles 0, 1 and
// 2 and takes 0.6 seconds. Without a strip the pauses remain, so the pace of the hint does not
// change.
Routine MathNumberBondsChooseTermsWithSum::CountTiles(std::int32_t count) {
  for (std::int32_t t = 0; t < count; ++t) {
    if (_mathpath) {
      _mathpath->Ping(t);
      _mathpath->Select(t, false);
      _mathpath->Highlight(t, false);
    }
    co_await Platform::WaitSeconds{kCoconutsCountStep};
  }
}

// Both indexes must be valid, as they are used unchecked; OnSecondFail filters out -1. For the
// terms 1 and 4 of the sum 5, the strip is counted to 1, then to 4, then to 5.
Routine MathNumberBondsChooseTermsWithSum::ShowRightTerms(std::int32_t leftTermIdx,
                                                          std::int32_t rightTermIdx) {
  const Ref<Button2D> left = _palmCoconuts[static_cast<std::size_t>(leftTermIdx)];
  const Ref<Button2D> right = _palmCoconuts[static_cast<std::size_t>(rightTermIdx)];
  const std::int32_t l = _coconutsNumbers[static_cast<std::size_t>(leftTermIdx)];
  const std::int32_t r = _coconutsNumbers[static_cast<std::size_t>(rightTermIdx)];
  const auto glow = [](const Ref<Button2D>& coconut) {
    if (coconut) TweenUtil::PingAndGlowOutlineAndStay(coconut, 0.1f, 2.0f);
  };
  const auto hide = [](const Ref<Button2D>& coconut) {
    if (coconut) TweenUtil::DeactivateOutline(coconut);
  };
  // Each count starts again at the first tile, so the strip is reset between counts to keep them
  // apart.
  const auto resetStrip = [this] {
    if (_mathpath) _mathpath->Reset();
  };

  glow(left);
  glow(right);
  Routine look = PlayLocalizedSoundRoutine(_lookAtTheNumbersOnThisCoconutsAudioName);
  co_await std::move(look);
  co_await Platform::WaitSeconds{kCoconutsLookPause};

  hide(left);
  hide(right);
  Routine countLeft = CountTiles(l);
  co_await std::move(countLeft);
  glow(left);
  Routine sayLeft = PlayNumberSoundRoutine(l, kCoconutsLookPause);
  co_await std::move(sayLeft);

  resetStrip();
  hide(left);
  Routine aaand = PlayLocalizedSoundRoutine(_aaandAudioName);
  co_await std::move(aaand);
  co_await Platform::WaitSeconds{0.3f};

  glow(right);
  Routine countRight = CountTiles(r);
  co_await std::move(countRight);
  Routine sayRight = PlayNumberSoundRoutine(r, kCoconutsLookPause);
  co_await std::move(sayRight);

  resetStrip();
  hide(right);
  Routine countSum = CountTiles(_correctAnswer);
  co_await std::move(countSum);
  Routine joined = PlayLocalizedSoundRoutine(_thisNumbersJoinedGives5AudioName);
  co_await std::move(joined);
  resetStrip();
}

Routine MathNumberBondsChooseTermsWithSum::DuringRewindRoutine() {
  if (_mathpath) {
    // Waiting for this lets the strip finish hiding before the base's rewind starts.
    Routine hide = _mathpath->HideRoutine();
    co_await std::move(hide);
  }
  Routine rewind = MathNumberActivity::DuringRewindRoutine();
  co_await std::move(rewind);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathNumberBondsChooseTermsWithSum::TutorialCoroutine() {
  if (!_handPosition) co_return;
  const Ref<MathNumberBondsChooseTermsWithSum> self(this);
  // The check turns true when one coconut is selected, and also when the activity is gone. A
  // selection that fills up ends the tutorial separately, through CoconutTapHandler.
  Routine hand = TutorialHelpHandCoroutine(
      [self] { return !self || self->_pressedCoconutsCount == 1; }, _handPosition->Position(),
      kCoconutsHandDelay, kCoconutsHandDelay, kCoconutsHandShow);
  co_await std::move(hand);
}

// The base's answer is kept because it also decides about the hand, which is stopped only if a
// tutorial was running.
bool MathNumberBondsChooseTermsWithSum::StopTutorialCoroutine() {
  const bool wasRunning = MathNumberActivity::StopTutorialCoroutine();
  if (wasRunning) StopMovingHand();
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
