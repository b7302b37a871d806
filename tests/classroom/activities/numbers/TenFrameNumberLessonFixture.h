#pragma once
// The fixture of the ten-frame lessons answered on a drum: a scene built like their view
// template on the number gates' fixture (its gates and mascot): the parrots' and monkeys' ten
// frames of ten cells (each with an "Outline" child), the overlay frames, a cross template, the
// gates highlight and a drum of three tiles on a looping strip; the sum lesson also gets its
// equation label and a number strip of twenty tiles. The phrase ids of both lessons and the
// numbers 1 to 20 speak for half a second each.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathChooseNumberByTenFrameActivity.h"
#include "platform/animation/Animator.h"
#include "tests/classroom/activities/numbers/NumberGatesFixture.h"

namespace Velmoor::App::Classroom {
class Mathpath;
class TenFrame;
}  // namespace Velmoor::App::Classroom

namespace Platform {
class RichTextWorld;
}

namespace Velmoor::App::Classroom::Testing {

class TenFrameNumberLessonTest : public NumberGatesTest {
 protected:
  static constexpr float kPhraseSeconds = 0.5f;
  static constexpr const char* kTask = "TenFrameLessonTask";
  static constexpr const char* kTryYourself = "classroom_nowTryToSolveItYourself";

  template <class T>
  Platform::Ref<T> MakeLesson() {
    auto root = CreateObject("Ten-frame lesson");
    root->SetActive(false);
    auto lesson = root->AddComponent<T>();
    BuildScene(lesson, root);
    root->SetActive(true);
    return lesson;
  }
  // The sum lesson's equation and strip, added before its object wakes.
  template <class T>
  Platform::Ref<T> MakeSumLesson() {
    auto root = CreateObject("Ten-frame lesson");
    root->SetActive(false);
    auto lesson = root->AddComponent<T>();
    BuildScene(lesson, root);
    lesson->_equation = Equation(root);
    lesson->_mathpath = Strip(root);
    root->SetActive(true);
    return lesson;
  }

  void ShowLesson(int number, int number2, int maxNumber = 10);
  // Turns the drum to the number and lets it come to rest.
  void TurnDrumTo(int number);
  // Accepts the drum's number; a wrong answer restarts the lesson as the level runner does.
  void Accept();
  // Steps until that phrase speaks (at most `seconds`); false when it never did.
  bool StepUntilSpeaking(const std::string& phrase, float seconds = 8.0f);
  // The phrases spoken from now on for `seconds`, each once per start.
  std::vector<std::string> SpokenFor(float seconds);
  static std::string Number(int n) { return "classroom_number_" + std::to_string(n); }
  static int OutlinesShown(const Platform::Ref<TenFrame>& frame);
  // The drum tiles' numbers, left to right as built.
  std::vector<int> DrumNumbers() const;
  std::vector<int> LitDrumNumbers() const;

  Platform::Ref<MathChooseNumberByTenFrameActivity> lesson;

 private:
  void BuildScene(const Platform::Ref<MathChooseNumberByTenFrameActivity>& lesson,
                  const Platform::Ref<Platform::GameObject>& root);
  Platform::Ref<TenFrame> Frame(const std::string& name,
                                const Platform::Ref<Platform::GameObject>& root, float x, float y);
  Platform::Ref<Platform::RichTextWorld> Equation(const Platform::Ref<Platform::GameObject>& root);
  Platform::Ref<Mathpath> Strip(const Platform::Ref<Platform::GameObject>& root);
};

}  // namespace Velmoor::App::Classroom::Testing
