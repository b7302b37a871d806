// The two-rope abacus's second-mistake demonstrations: scripted talks in which the child makes
// single guided moves (only the apples the script allows can be grabbed; the screen is unlocked
// only while the script waits for the child), ending in the success flight and the rewind.

#include <utility>

#include "base/Format.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathMoveApplesTwoRopes.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Time.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

namespace {

// Five the different-options script makes from four upper apples and one lower one.
constexpr std::int32_t kTwoRopesOptionsUpperApples = 4;
// The number the script's recorded phrases speak of; the different-options talk also says it as
// the last number when it counts the apples.
constexpr std::int32_t kTwoRopesScriptNumber = 5;

}  // namespace

// The phrase is taken by value, so the text lives in the coroutine's own frame and stays valid
// through the wait, even if the name field it came from is changed meanwhile.
Routine MathMoveApplesTwoRopes::Say(std::string phrase, float pause) {
  Routine say = PlayLocalizedSoundRoutine(std::move(phrase), {}, false, false, pause);
  co_await std::move(say);
}

// ---- the number demonstration ------------------------------------------------------------------

Routine MathMoveApplesTwoRopes::OnSecondFailTwoRopesWithNumbers() {
  // The local references keep the whole script, and the callbacks that capture them, on the same
  // two ropes across every wait.
  const Ref<AbacusRow> upper = _abacusRowUpper;
  const Ref<AbacusRow> lower = _abacusRowLower;
  // The child makes the number on the upper rope, then moves one apple to the lower one.
  if (!upper || !lower || _correctAnswer < 1 || _correctAnswer > ApplesPerRope) {
    // Leaving here, before the bubble and the first phrase, means a skipped demonstration has
    // nothing to undo.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The number demonstration cannot make {0}: skipped.", _correctAnswer));
    co_return;
  }
  ShowBubble();
  Routine wants = Say(_moveHowManyApplesMoneyWantsAudioName, 2.0f);
  co_await std::move(wants);
  Routine number = PlayNumberSoundRoutine(_correctAnswer, 0.3f);
  co_await std::move(number);
  Routine think = Say(_howDoYouThinkAudioName, 2.0f);
  co_await std::move(think);
  Routine ofCourse = Say(_ofCourseWeCanAudioName, 0.0f);
  co_await std::move(ofCourse);

  SetDragActive(lower, false);
  // u is the last upper count the script has reacted to. l can stay constant because the lower
  // rope was locked one line earlier.
  std::int32_t u = upper->GetLeftCount();
  const std::int32_t l = lower->GetLeftCount();
  float reminder = Platform::Time::Time();
  Highlight(upper, 0, true);
  // Left apples have the indices 0 to u - 1, so index u is the next one to bring over; with an
  // empty left side that is apple 0.
  AllowDragPingAndOutline(u, upper);
  // u and reminder are captured by reference. They live in this coroutine's frame, which stays
  // suspended at the co_await below for as long as the callback can run.
  Routine make = WaitingForPlayerCorrectActionRoutine([this, upper, &u, l, &reminder] {
    const std::int32_t count = upper->GetLeftCount();
    if (count != u) {
      u = count;
      // At the target no further apple is offered, so the child cannot overshoot. For the number 3
      // with an empty lower rope, the first move makes u 1, offers apple 1, says "1" and clears
      // the outline of apple 0; the third move offers nothing.
      if (u != _correctAnswer) AllowDragPingAndOutline(u, upper);
      ShowNumberUpper();
      PlayNumberSound(u + l, false);
      if (u > 0) HideOutline(upper, u - 1);
    }
    // The interval runs from the last reminder, not from the last move, so a child who is busy
    // moving apples hears the hint too.
    if (Platform::Time::Time() - reminder >= ReminderInterval) {
      PlayLocalizedSound(_moveApplesToTheLeftAudioName);
      reminder = Platform::Time::Time();
    }
  });
  co_await std::move(make);

  // The upper rope is locked while the phrases play, so its count is still the right answer when
  // the next step begins.
  SetDragActive(upper, false);
  Routine excellent = Say(_excellentThisIsRightNumberOfApplesAudioName, 0.0f);
  co_await std::move(excellent);
  Routine remove = Say(_canWeRemoveFromUpperAudioName, 2.0f);
  co_await std::move(remove);
  Routine weCan = Say(_ofCourseWeCanAudioName, 0.0f);
  co_await std::move(weCan);

  AllowDragPingAndOutlineFromLeft(upper);
  // The update runs before the condition is tested, so u is fresh each time and the wait ends with
  // the first apple that goes back.
  Routine back = WaitWhile([this, &u] { return u == _correctAnswer; },
                           [this, upper, &u, l, &reminder] {
                             const std::int32_t count = upper->GetLeftCount();
                             if (count != u) {
                               u = count;
                               PlayNumberSound(u + l, false);
                               // After a move to the right the new count is the index of the apple
                               // that left: from 3 to 2 it is apple 2. In the wait above, where
                               // the count grows, it was u - 1.
                               HideOutline(upper, u);
                               ShowNumberUpper();
                             }
                             if (Platform::Time::Time() - reminder >= ReminderInterval) {
                               PlayLocalizedSound(_moveApplesToTheRightAudioName);
                               reminder = Platform::Time::Time();
                             }
                           });
  co_await std::move(back);

  SetDragActive(upper, false);
  PlayLocalizedSound(_goodJobNowAddOnLowerRopeAudioName);
  Glow(lower, 0, true);
  // Only this one apple can restore the sum. For the number 3 with the lower rope empty before, 2
  // upper apples and this one make 3 again.
  lower->SetDragActive(0, true);
  Routine complete = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(complete);

  ShowNumberLower();
  HideOutline(lower, 0);
  lower->SetDragActive(0, false);
  Routine right = Say(_excellentThisIsRightNumberOfApplesAudioName, 0.0f);
  co_await std::move(right);
  BlinkBubble(3.0f, 3.0f);
  DeactivateLeftApplesOutline();
  // No callback is needed, because the script itself goes on when the flight routine ends; the
  // bubble stays up until then and the rewind starts after it.
  Routine flight = AfterCompletedCoroutine(Base::Action<>{});
  co_await std::move(flight);
  HideBubble();
  Routine rewind =
      TryWithoutMeAndRewind(DuringRewindRoutine(), _thatAllSimpleNowTryWithoutMeAudioName);
  co_await std::move(rewind);
}

// ---- the different-options demonstration -------------------------------------------------------

Routine MathMoveApplesTwoRopes::OnSecondFailDifferentOptions() {
  const Ref<AbacusRow> upper = _abacusRowUpper;
  const Ref<AbacusRow> lower = _abacusRowLower;
  // Only upper apples 0–3 and lower apple 0 can move: a number they cannot make never ends.
  if (!upper || !lower || _correctAnswer < 2 || _correctAnswer > kTwoRopesOptionsUpperApples + 1) {
    // The accepted range is 2 to 5: at least one apple on each rope, at most four above and one
    // below.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The different-options demonstration cannot make {0}: skipped.",
                            _correctAnswer));
    co_return;
  }
  ShowBubble();
  Routine needs = Say(_monkeyNeedsApplesAudioName, 0.0f);
  co_await std::move(needs);

  // These loops only take grabbing away. Upper apples 0 to 3 and lower apple 0 keep the state they
  // came with, so they must already be grabbable here.
  for (std::int32_t i = kTwoRopesOptionsUpperApples; i < ApplesPerRope; ++i) {
    upper->SetDragActive(i, false);
  }
  for (std::int32_t i = 1; i < ApplesPerRope; ++i) lower->SetDragActive(i, false);
  for (std::int32_t i = 0; i < kTwoRopesOptionsUpperApples; ++i) {
    Highlight(upper, i, true);
    // The short pause makes the outlines appear one after another instead of all at once.
    co_await Platform::WaitSeconds{0.1f};
  }
  Highlight(lower, 0, true);
  co_await Platform::WaitSeconds{0.1f};

  PlayLocalizedSound(_moveApplesToTheLeftAudioName);
  std::int32_t upperSeen = upper->GetLeftCount();
  std::int32_t lowerSeen = lower->GetLeftCount();
  // Compares a rope with the count last seen and handles jumps of several apples. From 1 to 3 it
  // clears the outlines of apples 1 and 2; from 3 back to 2 it lets apple 2 glow again. At most
  // one of the two loops runs.
  const auto follow = [this](const Ref<AbacusRow>& row, std::int32_t& seen) {
    const std::int32_t count = row->GetLeftCount();
    if (count == seen) return;
    // Apples that reached the left lose their outline; apples moved back glow again.
    for (std::int32_t i = seen; i < count; ++i) HideOutline(row, i);
    for (std::int32_t i = count; i < seen; ++i) Glow(row, i, false);
    seen = count;
  };
  Routine make =
      WaitingForPlayerCorrectActionRoutine([upper, lower, &upperSeen, &lowerSeen, follow] {
        follow(upper, upperSeen);
        follow(lower, lowerSeen);
      });
  co_await std::move(make);

  // The hint to move apples was started without waiting for it, so it may still be playing and
  // would talk over the counting.
  StopPlayingAllPhrases();
  for (std::int32_t i = 0; i < kTwoRopesOptionsUpperApples; ++i) {
    // Each apple is locked as it is counted, so the arrangement can no longer change under the
    // explanation.
    upper->SetDragActive(i, false);
    Highlight(upper, i, true);
    Routine count = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(count);
    co_await Platform::WaitSeconds{0.4f};
  }
  lower->SetDragActive(0, false);
  Highlight(lower, 0, true);
  Routine five = PlayNumberSoundRoutine(kTwoRopesScriptNumber, 0.0f);
  co_await std::move(five);
  co_await Platform::WaitSeconds{0.4f};

  Routine excellent = Say(_excellentThisIsRightNumberOfApplesAudioName, 0.0f);
  co_await std::move(excellent);

  // This phrase is not awaited: the outlines, signs and bubble light up while it is spoken, and
  // the pauses below pace them.
  PlayLocalizedSound(_fourPlusOneIsFiveAudioName);
  ShowNumberUpper();
  for (std::int32_t i = 0; i < kTwoRopesOptionsUpperApples; ++i) Highlight(upper, i, false);
  SignGlow(_roundNumberUpper);
  co_await Platform::WaitSeconds{0.2f};
  ShowNumberLower();
  Highlight(lower, 0, true);
  SignGlow(_roundNumberLower);
  co_await Platform::WaitSeconds{0.2f};
  BlinkBubble(3.0f, 2.0f);
  co_await Platform::WaitSeconds{3.0f};

  Routine remove = Say(_canWeRemoveFromUpperAudioName, 2.0f);
  co_await std::move(remove);
  // All outlines go before the next request, so that the one apple to be moved stands out.
  for (std::int32_t i = 0; i < kTwoRopesOptionsUpperApples; ++i) HideOutline(upper, i);
  HideOutline(lower, 0);
  co_await Platform::WaitSeconds{1.0f};

  PlayLocalizedSound(_ofCourseWeCanAudioName);
  Glow(upper, kTwoRopesOptionsUpperApples - 1, false);
  // Apple 3 is the right-most of the four on the left, so it is the one that can go back without
  // others in its way.
  upper->SetDragActive(kTwoRopesOptionsUpperApples - 1, true);
  Routine back = WaitWhile(
      [upper] { return upper->GetRightCount() < ApplesPerRope - kTwoRopesOptionsUpperApples + 1; },
      {});
  co_await std::move(back);
  ShowNumberUpper();
  HideOutline(upper, kTwoRopesOptionsUpperApples - 1);
  upper->SetDragActive(kTwoRopesOptionsUpperApples - 1, false);
  co_await Platform::WaitSeconds{0.4f};

  PlayLocalizedSound(_goodJobNowAddOnLowerRopeAudioName);
  Glow(lower, 1, true);
  // Lower apple 0 is already on the left, so apple 1 is the next in line and the wait ends at a
  // left count of 2.
  lower->SetDragActive(1, true);
  Routine add = WaitWhile([lower] { return lower->GetLeftCount() < 2; }, {});
  co_await std::move(add);
  ShowNumberLower();
  HideOutline(lower, 1);
  lower->SetDragActive(1, false);
  co_await Platform::WaitSeconds{0.2f};
  Routine right = Say(_excellentThisIsRightNumberOfApplesAudioName, 0.0f);
  co_await std::move(right);
  co_await Platform::WaitSeconds{0.2f};

  PlayLocalizedSound(_twoPlusThreeIsFiveAudioName);
  // The ropes now hold upper apples 0 to 2 and lower apples 0 and 1 on the left, which is the
  // split the phrase describes.
  for (std::int32_t i = 0; i < 3; ++i) Highlight(upper, i, true);
  SignGlow(_roundNumberUpper);
  co_await Platform::WaitSeconds{0.2f};
  for (std::int32_t i = 0; i < 2; ++i) Highlight(lower, i, true);
  SignGlow(_roundNumberLower);
  co_await Platform::WaitSeconds{0.2f};
  BlinkBubble(3.0f, 2.0f);
  co_await Platform::WaitSeconds{3.0f};
  for (std::int32_t i = 0; i < 3; ++i) HideOutline(upper, i);
  co_await Platform::WaitSeconds{0.2f};
  for (std::int32_t i = 0; i < 2; ++i) HideOutline(lower, i);

  Routine flight = AfterCompletedCoroutine(Base::Action<>{});
  co_await std::move(flight);
  HideBubble();
  Routine rewind =
      TryWithoutMeAndRewind(DuringRewindRoutine(), _thatAllSimpleNowTryWithoutMeAudioName);
  co_await std::move(rewind);
}

// ---- the given-apples demonstration ------------------------------------------------------------

Routine MathMoveApplesTwoRopes::OnSecondFailWithGivenApples() {
  const Ref<AbacusRow> upper = _abacusRowUpper;
  const Ref<AbacusRow> lower = _abacusRowLower;
  if (!upper || !lower) co_return;
  ShowBubble();
  Routine together = Say(_letsCountApplesTogetherAudioName, 0.0f);
  co_await std::move(together);
  Routine counting = CountLeftApples();
  co_await std::move(counting);
  // Both counts are captured by reference below and serve as the last seen values too, so the sum
  // u + l is current as soon as one of them is updated.
  std::int32_t u = upper->GetLeftCount();
  std::int32_t l = lower->GetLeftCount();
  co_await Platform::WaitSeconds{0.3f};

  // The script is written for five ("more than five"); against another number the branch must
  // still lead towards it, or the child could never end the wait.
  if (u + l > _correctAnswer) {
    Routine more = Say(_moreThanFiveRemoveByOneAudioName, 0.0f);
    co_await std::move(more);
    // One apple on each rope is offered, so the child chooses where to remove.
    AllowDragPingAndOutlineFromLeft(upper);
    AllowDragPingAndOutlineFromLeft(lower);
    const auto follow = [this, upper, lower, &u, &l](const Ref<AbacusRow>& row, std::int32_t& seen,
                                                     bool isUpper) {
      const std::int32_t count = row->GetLeftCount();
      if (count == seen) return;
      // seen is u or l itself, so this must come before the sum is spoken. Going from 4 to 3 above
      // with 3 below offers upper apple 2, says "6" and clears the outline of apple 3.
      seen = count;
      AllowDragPingAndOutlineFromLeft(upper);
      AllowDragPingAndOutlineFromLeft(lower);
      PlayNumberSound(u + l, false);
      HideOutline(row, count);
      if (isUpper) {
        ShowNumberUpper();
      } else {
        ShowNumberLower();
      }
    };
    Routine removing = WaitingForPlayerCorrectActionRoutine([upper, lower, &u, &l, follow] {
      follow(upper, u, true);
      follow(lower, l, false);
    });
    co_await std::move(removing);
    Routine excellent = Say(_excellentThisIsRightNumberOfApplesAudioName, 0.3f);
    co_await std::move(excellent);
  } else {
    Routine addAny = Say(_letsAddApplesOnAnyRopeOneAudioName, 0.3f);
    co_await std::move(addAny);
    Routine toLeft = Say(_moveApplesToTheLeftAudioName, 0.0f);
    co_await std::move(toLeft);
    DeactivateLeftApplesOutline();
    // The given counts are kept because u and l grow with the child's moves; the added apples are
    // those from u0 to u - 1 and from l0 to l - 1.
    const std::int32_t u0 = u;
    const std::int32_t l0 = l;
    float reminder = Platform::Time::Time();
    AllowDragPingAndOutline(u, upper);
    AllowDragPingAndOutline(l, lower);
    const auto follow = [this, upper, lower, &u, &l](const Ref<AbacusRow>& row,
                                                     std::int32_t& seen) {
      const std::int32_t count = row->GetLeftCount();
      if (count == seen) return;
      seen = count;
      AllowDragPingAndOutline(u, upper);
      AllowDragPingAndOutline(l, lower);
      // A reminder still playing is cut off so that the new sum is heard.
      StopPlayingAllPhrases();
      PlayNumberSound(u + l, false);
      // This clears the apple that just arrived on the left; the newly offered ones are on the
      // right and keep their outlines.
      DeactivateLeftApplesOutline();
    };
    Routine adding =
        WaitingForPlayerCorrectActionRoutine([this, upper, lower, &u, &l, &reminder, follow] {
          follow(upper, u);
          follow(lower, l);
          if (Platform::Time::Time() - reminder >= ReminderInterval) {
            PlayLocalizedSound(_moveApplesToTheLeftAudioName);
            reminder = Platform::Time::Time();
          }
        });
    co_await std::move(adding);

    DeactivateApplesOutline();
    co_await Platform::WaitSeconds{0.3f};
    Routine added = Say(_letsCountHowManyApplesWeAddedAudioName, 0.0f);
    co_await std::move(added);
    DeactivateLeftApplesOutline();
    // k runs on across both ropes. With 2 and 1 apples given and 3 and 2 at the end, upper apple 2
    // is counted as "1" and lower apple 1 as "2".
    std::int32_t k = 1;
    for (std::int32_t i = u0; i < u; ++i) {
      Highlight(upper, i, true);
      Routine number = PlayNumberSoundRoutine(k, 0.0f);
      co_await std::move(number);
      k += 1;
    }
    for (std::int32_t i = l0; i < l; ++i) {
      Highlight(lower, i, true);
      Routine number = PlayNumberSoundRoutine(k, 0.0f);
      co_await std::move(number);
      k += 1;
    }
    Routine beginning = Say(_howManyApplesWereAtBeginningAudioName, 0.3f);
    co_await std::move(beginning);
    Routine given = PlayNumberSoundRoutine(u0 + l0, 0.3f);
    co_await std::move(given);
    Routine weAdded = Say(_howManyApplesWeAddedAudioName, 0.3f);
    co_await std::move(weAdded);
    Routine addedCount = PlayNumberSoundRoutine(kTwoRopesScriptNumber - (u0 + l0), 0.3f);
    co_await std::move(addedCount);
    Routine five = Say(_andTogetherTheyAreFiveAudioName, 0.3f);
    co_await std::move(five);
  }
  // Both branches meet here, and the outlines are cleared before the apples fly.
  DeactivateLeftApplesOutline();
  Routine flight = AfterCompletedCoroutine(Base::Action<>{});
  co_await std::move(flight);
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

}  // namespace Velmoor::App::Classroom
