#pragma once
// The number-bond windows on a scene built like their view template.
//
// Window w stands at (3w, 3) with its right sash place one unit to its right; inventory slot i
// lies at (3i, −4) with sash i at its local zero. Each window has a left sash with an outline, a
// drop-point marker and outline, and a parrot ("Idle", "Tap" (0.5 s), "Action" (1 s), bool
// "Right"). The ten frame has ten cells (renderers off) on a transparent board. Phrases and
// spoken numbers last one second. With Draws(0) every draw takes the first number left, so window
// w shows w + 1 − (sum mod 2) and sash i shows i.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/bonds/MathNumberBondsChooseAllTermsWithSumActivity.h"
#include "classroom/activities/bonds/Window.h"
#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/TenFrame.h"
#include "tests/classroom/activities/manipulatives/RodLessonsFixture.h"

namespace Velmoor::App::Classroom::Testing {

class NumberBondsWindowsTest : public RodLessonTest {
 protected:
  using Lesson = MathNumberBondsChooseAllTermsWithSumActivity;
  static constexpr float kSlotSpacing = 3.0f;
  static constexpr float kInventoryY = -4.0f;
  static constexpr float kWindowY = 3.0f;
  // A release, the 0.42 s flight and the landing frame; also a 0.6 s sash move.
  static constexpr float kMoveSeconds = 0.8f;
  static constexpr const char* kHint =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5";

  struct Parts {
    int sum = 5;
    int windows = 6;
    int sashes = 6;
    bool rightSashes = true;
    bool tenFrame = true;
  };

  void Build(Parts parts);
  void Build() { Build(Parts{}); }
  // Every draw of the next reset takes the first number left (in order).
  static void FirstDraws(int windows);
  void Show(std::vector<std::pair<std::string, std::string>> properties = {});

  // The child's acts; each waits until the sashes have landed.
  void TapSash(int sash);
  // Drags sash `sash` onto window `window` (−1: nowhere) and lets it go.
  void DropSash(int sash, int window);
  // Starts a drag of the sash and keeps holding it.
  void PickSash(int sash);
  void Release(int sash, int window);
  ResultType Accept() { return RodLessonTest::Accept(*lesson); }

  // Which sash number each window holds ("3.-.1": "-" for an empty window).
  std::string Contents() const;
  // The numbers the windows show ("0,1,2") and the sashes carry.
  std::string WindowNumbers() const;
  std::string SashNumbers() const;
  // Which inventory sashes' outlines are shown now ("011000").
  std::string LitSashes() const;
  // The phrases that start within `seconds`, in order; a phrase repeated after a pause counts
  // again.
  std::vector<std::string> Spoken(float seconds);
  Platform::Vector3 SlotPosition(int sash) const;

  Platform::Ref<Lesson> lesson;
  Platform::Ref<Platform::GameObject> root;
  std::vector<Platform::Ref<Window>> windows;
  std::vector<Platform::Ref<DraggableTextNumberWithOutline>> sashes;
  std::vector<Platform::Ref<Platform::Animator>> parrots;
  Platform::Ref<TenFrame> tenFrame;
  Platform::Ref<Platform::SpriteRenderer> board;
  Platform::Ref<Platform::RichTextWorld> sumText;
  std::string lastSpoken_;
};

}  // namespace Velmoor::App::Classroom::Testing
