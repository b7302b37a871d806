#pragma once
// MathChooseNumberLeftAfterSubtractionWithCounterActivity: the chameleon's subtraction. A ten
// frame full of flies, a chameleon that eats all but "number" of them one by one at every reset,
// and a number drum under the gates: the child turns the drum to the flies left and accepts (the
// gates base judges: the drum's number equals "number").
//
// Life of an attempt: reset (drum dealt, equation cleared, fly taps off, the meal started anew
// unless the rewind runs) → the meal: per eaten fly a random eat sound, "FlyNumber" and
// "SetNumber", the fly vanishes at 0.7 of the "Catch" state → "FinalAnimation" → the child turns
// the drum → accept. A right answer shows "10-3=7" blinking before the gates open.
//
// Mistakes: the first waits out the meal and lets the child tap the flies left one by one (each
// tap lights the flies counted so far); the second does the same with a hand on each fly and the
// drum following the count, then waits for the child to set the drum before the rewind. The
// inactivity tutorial runs only before the first mistake.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/activities/numbers/NumberDrum.h"

namespace Platform {
class Collider2D;
class Material;
class RichTextWorld;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class HorizontalLoopLayoutGroup2D;
class LightableTextNumber;
class NumberSounds;
class Scroll2D;
class TenFrame;

class MathChooseNumberLeftAfterSubtractionWithCounterActivity : public MathNumberGatesActivity {
 public:
  static constexpr const char* EquationFormat = "{0}-{1}={2}";

  MathChooseNumberLeftAfterSubtractionWithCounterActivity() = default;

  // A "number" outside 1 .. the flies is logged; the meal then eats all flies above it, if any.
  void GetProperties() override;

  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;

  // ---- reactions bound in the view template -------------------------------------------------
  // A tap on a fly (only the fly whose collider is on can be tapped).
  void FlyTapHandler();
  // A tap on the chameleon: "Tap" and its sound, only while it stands "Idle".
  void ChameleonTapHandler();
  void SelectNumber(LightableTextNumber& tile);

  // ---- the drum's handlers ------------------------------------------------------------------
  void NumberClickHandler(LightableTextNumber& tile);
  void OnScroll();
  // A child index outside the tiles leaves the choice as it is.
  void EndScroll(std::int32_t child);
  void NumberPositionChanged(std::int32_t child, bool left);

  const std::vector<Platform::Ref<LightableTextNumber>>& Numbers() const noexcept {
    return _numbers;
  }
  std::int32_t FliesCount() const noexcept { return _fliesCount; }
  bool IsMealRunning() const;

  // ---- the view template's fields ---------------------------------------------------------
  // The flies (the first n cells shown) and the highlight layer over them.
  Platform::Ref<TenFrame> _flies;
  Platform::Ref<TenFrame> _highlightFlies;
  // One tap area per fly in cell order (each bound to FlyTapHandler); all off except the fly to
  // count next during the counting hints.
  std::vector<Platform::Ref<Platform::Collider2D>> _flyColliders;
  // The equation on success, empty otherwise, and the material it gets then (may be absent).
  Platform::Ref<Platform::RichTextWorld> _subtraction;
  Platform::Ref<Platform::Material> _subtractionMaterial;
  // The chameleon: state "Idle", trigger "Tap", integer "FlyNumber", trigger "SetNumber", states
  // tagged "Catch", trigger "FinalAnimation". Absent: the flies vanish without it (logged).
  Platform::Ref<Platform::Animator> _chameleon;
  // One drum tile carrying a LightableTextNumber.
  Platform::Ref<Platform::GameObject> _numberTemplate;
  Platform::Ref<HorizontalLoopLayoutGroup2D> _numbersLayout;
  Platform::Ref<Scroll2D> _numbersScroll;
  // One is picked at random per eaten fly; may be empty.
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _chameleonEatSounds;
  Platform::Ref<Quarn::Sound::Sound> _chameleonTapSound;
  // Seconds per eaten fly that the hints wait before they start.
  float _catchDelay = 0.33f;
  // Points at the gates in the hints; may be absent.
  Platform::Ref<Platform::GameObject> _gatesHighlight;
  // Spoken-number phrase names, index = number; absent: the configuration's number phrases.
  Platform::Ref<NumberSounds> _numberSounds;
  std::string _firstFailExplanationPhrase1;
  std::string _firstFailExplanationPhrase2;
  std::string _secondFailExplanationPhrase1;
  std::string _secondFailExplanationPhrase2;
  // Drum tiles.
  std::int32_t _numbersCount = 3;

 protected:
  void Awake() override;
  void Activate() override;
  void Deactivate() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  std::int32_t MaxTutorialFailureCount() const override { return 1; }
  void ResetStateInternal() override;

 private:
  Platform::Routine ChameleonCoroutine();
  Platform::Routine HighlightFlyCoroutine(std::int32_t number);
  void SetFlyCollider(std::int32_t index, bool enabled);
  void MoveDrumTo(std::int32_t number);
  Platform::Routine Say(std::string phrase);
  Platform::Routine SayNumber(std::int32_t number);
  // The flies the chameleon eats: all above "number".
  std::int32_t EatenCount() const;
  void ShowGatesHighlight(bool shown);

  std::int32_t _fliesCount = 0;
  std::vector<Platform::Ref<LightableTextNumber>> _numbers;
  Platform::Coroutine _chameleonCoroutine;
  bool _flyTapped = false;
  bool _isRewind = false;
  bool _isDrumMoving = false;
  NumberDrum _drum;
};

}  // namespace Velmoor::App::Classroom
