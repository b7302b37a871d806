#pragma once
// MathChooseNumberSumByTenFrameActivity: two ten frames, parrots ("number") and monkeys
// ("number2"), and the question as an equation "number+number2="; the child turns the drum to
// the sum. A right answer completes the equation ("2+3=5").
//
// Mistakes: the first has no spoken hint (the task explanation is spoken again at the restart;
// it is skipped only from the second mistake on). The second counts across both frames on the
// number strip, turns the drum to the sum and lights it; its rewind puts the strip and the
// outlines away and turns the drum to a wrong number, without rebuilding the scene.

#include <string>

#include "classroom/activities/numbers/MathChooseNumberByTenFrameActivity.h"

namespace Platform {
class RichTextWorld;
}

namespace Velmoor::App::Classroom {

class Mathpath;

class MathChooseNumberSumByTenFrameActivity : public MathChooseNumberByTenFrameActivity {
 public:
  MathChooseNumberSumByTenFrameActivity() = default;

  void ResetState(ResultType result) override;
  void UpdateResult(Base::Action<> onComplete) override;
  std::int32_t CorrectAnswerNumber() const override;

  // ---- the view template's fields ---------------------------------------------------------
  // The equation; may be absent (the question is then only spoken).
  Platform::Ref<Platform::RichTextWorld> _equation;
  // The number strip of the second hint; may be absent (the count goes on without it).
  Platform::Ref<Mathpath> _mathpath;
  // Phrase ids.
  std::string _letsCountThemTogetherAudioName =
      "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis1_2";
  std::string _soThisIsHowManySumAudioName =
      "Classroom_Math_Block1_Choose_Number_Sum_ByTenFrame_Mis2";

 protected:
  void Awake() override;
  Platform::Routine OnSecondFail() override;
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }

 private:
  Platform::Routine RewindDemonstration(std::int32_t sum);
  // The cell counted at i: parrot cell i below "number", else monkey cell i − number.
  Platform::Ref<Platform::GameObject> CountedCell(std::int32_t i) const;
  void SetEquation(const std::string& text);
};

}  // namespace Velmoor::App::Classroom
