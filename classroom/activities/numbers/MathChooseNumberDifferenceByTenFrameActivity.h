#pragma once
// MathChooseNumberDifferenceByTenFrameActivity: two ten frames, parrots ("number") and monkeys
// ("number2"); the child turns the drum to how many more one group has than the other, the
// difference |number − number2|. Its drum runs from 0, so equal groups can be answered too.
//
// Mistakes: the first asks again to count and tell the difference; the second counts the
// parrots, then the monkeys, then both side by side with crosses on the empty cells of the
// shorter group, names the difference, lights the gates and waits until the child has turned the
// drum to it; the rewind removes the crosses and rebuilds the scene.

#include <memory>
#include <string>

#include "classroom/activities/numbers/MathChooseNumberByTenFrameActivity.h"

namespace Velmoor::App::Classroom {

class MathChooseNumberDifferenceByTenFrameActivity : public MathChooseNumberByTenFrameActivity {
 public:
  MathChooseNumberDifferenceByTenFrameActivity() = default;

  std::int32_t CorrectAnswerNumber() const override;
  // Equal groups differ by nothing: the drum starts at 0.
  std::int32_t FirstDrumNumber() const override { return 0; }
  std::string TaskExplanationFail1Phrase() const override;

  // The crosses of the second hint's side-by-side count; empty outside it.
  const Crosses& HintCrosses() const noexcept { return *_crosses; }

  // ---- the view template's fields (phrase ids) --------------------------------------------
  std::string _countAndTellDifferenceAudioName =
      "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1";
  std::string _letsCountParrotsAudioName =
      "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_2";
  std::string _letsCountMonkeysAudioName =
      "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_3";
  std::string _letsCompareAudioName =
      "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_4";
  // {0}: the difference.
  std::string _parrotsLessThanMonkeysAudioNameTemplate =
      "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_{0}more";
  std::string _nowFindThisNumberAudioName =
      "Classroom_Math_Block1_Choose_Number_Difference_ByTenFrame_Mis1_5";

 protected:
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  void ResetStateInternal() override;

 private:
  Platform::Routine CountFrame(Platform::Ref<TenFrame> frame, std::int32_t count);
  Platform::Routine RemoveCrossesDemonstration();

  std::shared_ptr<Crosses> _crosses = std::make_shared<Crosses>();
};

}  // namespace Velmoor::App::Classroom
