#pragma once
// MathChooseNumberMissingWithCounterActivity: the missing part of a whole. A ten frame holds
// _maxCrystalsCount − number crystals; the child turns the number drum to how many are missing
// ("number") and accepts. The gates base judges (the drum's number equals "number").
//
// Life of an attempt: reset (frames show the part present, lights off, the drum dealt and tile 1
// centred) → the child turns the drum → accept. A right answer fills the gap with red crystals,
// counted aloud one by one, speaks the success phrase itself (PlayResultPhrase is empty), shows
// "7+3=10" blinking three times and then opens the gates.
//
// Mistakes: the first speaks two explanation phrases; the second counts the crystals present,
// then the missing ones as they appear in red, and waits for the child to set the drum before the
// rewind. A "number" that leaves no part present (or more than the frame) is logged and dealt as
// far as the frame allows.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/activities/numbers/NumberDrum.h"

namespace Platform {
class RichTextWorld;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class HorizontalLoopLayoutGroup2D;
class LightableTextNumber;
class NumberSounds;
class Scroll2D;
class TenFrame;

class MathChooseNumberMissingWithCounterActivity : public MathNumberGatesActivity {
 public:
  static constexpr const char* EquationFormat = "{0}+{1}={2}";

  MathChooseNumberMissingWithCounterActivity() = default;

  // "number" outside 1 .. _maxCrystalsCount cannot be dealt: logged, the frame shows what fits.
  void GetProperties() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  // The success phrase is spoken inside the success animation.
  void PlayResultPhrase(ResultType) override {}
  Platform::Routine TutorialCoroutine() override;

  // ---- the drum's handlers ------------------------------------------------------------------
  // Centres the tapped tile and selects its number at once; the centred tile stays where it is.
  void NumberClickHandler(LightableTextNumber& tile);
  void OnScroll();
  // A child index outside the tiles leaves the choice as it is.
  void EndScroll(std::int32_t child);
  void NumberPositionChanged(std::int32_t child, bool left);
  // Bound in the view template.
  void SelectNumber(LightableTextNumber& tile);

  const std::vector<Platform::Ref<LightableTextNumber>>& Numbers() const noexcept {
    return _numbers;
  }
  // The crystals present before the answer: _maxCrystalsCount − number, at least 0.
  std::int32_t PresentCount() const;

  // ---- the view template's fields ---------------------------------------------------------
  // The cells in use, the crystals present and the red crystals filling the gap; each may be
  // absent (then not shown).
  Platform::Ref<TenFrame> _grovesTenFrame;
  Platform::Ref<TenFrame> _crystalsTenFrame;
  Platform::Ref<TenFrame> _redCrystalsTenFrame;
  // One light per cell, in cell order; missing entries are skipped.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _crystalLightings;
  // The whole: the frame's cells.
  std::int32_t _maxCrystalsCount = 10;
  // One drum tile carrying a LightableTextNumber (whose button raises its click).
  Platform::Ref<Platform::GameObject> _numberTemplate;
  Platform::Ref<HorizontalLoopLayoutGroup2D> _numbersLayout;
  Platform::Ref<Scroll2D> _numbersScroll;
  // The equation after a right answer; may be absent.
  Platform::Ref<Platform::RichTextWorld> _text;
  // Shown by the second hint; may be absent.
  Platform::Ref<Platform::SpriteRenderer> _gatesHighlight;
  // The first hint's phrases.
  std::string _firstFailExplanationPhrase1;
  std::string _firstFailExplanationPhrase2;
  // The second hint's five phrases, spoken in order 0 to 4; a missing one is skipped.
  std::vector<std::string> _secondFailExplanationPhrases;
  // Spoken-number phrase names, index = number; absent: the configuration's number phrases.
  Platform::Ref<NumberSounds> _numberSounds;
  // Drum tiles.
  std::int32_t _numbersCount = 3;

 protected:
  void Activate() override;
  void Deactivate() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  void ResetStateInternal() override;

 private:
  void SetFrames(std::int32_t groves, std::int32_t red);
  void SetLight(std::int32_t index, bool on);
  void MoveDrumTo(std::int32_t number);
  Platform::Routine SayNumber(std::int32_t number);
  Platform::Routine Say(std::string phrase);
  Platform::Routine Blink();
  Platform::Tween FadeText(float alpha, float duration);

  std::vector<Platform::Ref<LightableTextNumber>> _numbers;
  bool _isDrumMoving = false;
  Platform::Tween _textFade;
  NumberDrum _drum;
};

}  // namespace Velmoor::App::Classroom
