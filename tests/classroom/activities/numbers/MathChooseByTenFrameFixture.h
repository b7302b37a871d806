#pragma once
// The ten-frame lessons' fixture, on the drum fixture: ten frames of ten cells (sprite renderers
// that start off, each with an inactive "Outline" child), a cross template outside every lesson,
// number paths of ten text tiles, button highlights and the comparison sign, wired into either
// ten-frame lesson as its view template would. Spoken numbers are 0.2 s clips.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathChooseBiggestSmallestByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByTenFrameActivity.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/activities/numbers/NumberDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {

// A number ten-frame lesson whose answer is the sum of the two groups.
class SumByTenFrameProbe : public MathChooseNumberByTenFrameActivity {
 public:
  std::int32_t CorrectAnswerNumber() const override { return _currentNumber + _currentNumber2; }
  std::string TaskExplanationFail1Phrase() const override { return fail1Phrase; }

  std::string fail1Phrase;
};

class BiggestSmallestProbe : public MathChooseBiggestSmallestByTenFrameActivity {
 public:
  using MathChooseBiggestSmallestByTenFrameActivity::OnFirstFail;
  using MathChooseBiggestSmallestByTenFrameActivity::OnSecondFail;
};

class TenFrameLessonTest : public NumberDrumTest {
 protected:
  static constexpr float kNumberSeconds = 0.2f;

  void SetUp() override;

  // A frame of ten cells under the parent, its cells 1 unit apart from x.
  Platform::Ref<TenFrame> Frame(const Platform::Ref<Platform::Transform>& parent,
                                const std::string& name, float x);
  Platform::Ref<Mathpath> Path(const Platform::Ref<Platform::Transform>& parent,
                               const std::string& name);
  Platform::Ref<Platform::SpriteRenderer> Sprite(const Platform::Ref<Platform::Transform>& parent,
                                                 const std::string& name,
                                                 const Platform::Vector3& position);
  // The lessons with everything wired, active, not shown.
  Platform::Ref<SumByTenFrameProbe> MakeNumberLesson();
  Platform::Ref<BiggestSmallestProbe> MakeBiggestSmallestLesson(bool withSecondPath = true);
  // Activity data with "number", "number2", "maxNumber" 10 and the descriptor's name.
  static ClassroomActivityData Data(std::int32_t number, std::int32_t number2,
                                    const std::string& config = "Probe",
                                    std::int32_t maxNumber = 10);

  static bool OutlineShown(const Platform::Ref<TenFrame>& frame, std::int32_t cell);
  static float CellAlpha(const Platform::Ref<TenFrame>& frame, std::int32_t cell);
  // The crosses now under the frame.
  static std::vector<Platform::Ref<Platform::Transform>> Crosses(
      const Platform::Ref<TenFrame>& frame);

  Platform::Ref<Platform::GameObject> crossTemplate;
};

}  // namespace Velmoor::App::Classroom::Testing
