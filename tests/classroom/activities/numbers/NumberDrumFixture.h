#pragma once
// The drum lessons' fixture: a lesson root (inactive until wired) with gates ("Idle", "Right",
// "Wrong"), a mascot whose "Fun" and "Sad_no_cycle" last half a second, and a number drum as
// the view templates build it: a Scroll2D whose content is a HorizontalLoopLayoutGroup2D of
// step 1 with tiles from x = -1, wrapping a tile that passes 1.5 from the centre (so three tiles
// loop), and a tile template carrying a LightableTextNumber over a world text. The scripted
// child swipes the drum (a drag straight on the scroller) and taps tiles (their button).

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "platform/engine/GameObject.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Classroom::Testing {

// The drum lesson with its rewind demonstration and first hint in reach of the tests.
class CounterProbe : public MathNumberGatesWithCounterActivity {
 public:
  using MathNumberGatesWithCounterActivity::DuringRewindRoutine;
  using MathNumberGatesWithCounterActivity::OnFirstFail;
};

struct DrumParts {
  Platform::Ref<Platform::GameObject> tileTemplate;
  Platform::Ref<HorizontalLoopLayoutGroup2D> strip;
  Platform::Ref<Scroll2D> scroll;
};

class NumberDrumTest : public ActivityTest {
 protected:
  static constexpr float kMascotSeconds = 0.5f;

  void SetUp() override;

  // An inactive root for a lesson; activate it once its fields are set.
  Platform::Ref<Platform::GameObject> LessonRoot(const std::string& name);
  Platform::Ref<Platform::Animator> Gates(const Platform::Ref<Platform::GameObject>& root);
  Platform::Ref<Platform::Animator> Mascot(const Platform::Ref<Platform::GameObject>& root);
  // A drum under the root, centred at the origin.
  DrumParts Drum(const Platform::Ref<Platform::GameObject>& root);
  // A lesson component of type T on a new root, with gates, mascot and drum wired, active.
  template <class T>
  Platform::Ref<T> MakeDrumLesson(const std::string& name) {
    const auto root = LessonRoot(name);
    auto lesson = root->AddComponent<T>();
    lesson->_camera = camera;
    lesson->_gates = Gates(root);
    lesson->_mossel = Mascot(root);
    drum = Drum(root);
    lesson->_numberTemplate = drum.tileTemplate;
    lesson->_numbersLayout = drum.strip;
    lesson->_numbersScroll = drum.scroll;
    lesson->_gatesHighlight = CreateObject("GatesHighlight", root->Transform());
    lesson->_helpHand = helpHand;
    lesson->_movingHelpHand = movingHelpHand;
    return lesson;
  }

  // The drum's numbers left to right (by world x).
  std::vector<std::int32_t> Reading() const;
  // The number on the tile nearest the centre.
  std::int32_t CentreNumber() const;
  // The tile showing `number` (none when no tile does).
  Platform::Ref<LightableTextNumber> TileShowing(std::int32_t number) const;
  // The child drags the drum by dx world units (in small moves) and lets go; the drum then
  // glides to rest.
  void Swipe(float dx);
  // Runs a running glide to its end.
  void Settle();
  // The level runner's accept: the lesson's UpdateResult, run until its callback.
  void Accept(ClassroomActivityBase& lesson);
  // The level runner's restart after a mistake.
  static void Restart(ClassroomActivityBase& lesson) {
    lesson.ResetState(ClassroomActivityResult::ResultType::Passed);
  }
  // Whether a moving help hand is shown now.
  bool MovingHandShown(const ClassroomActivityBase& lesson) const;
  bool HelpHandShown(const ClassroomActivityBase& lesson) const;

  DrumParts drum;
  // Hand templates outside every lesson (so a lesson's clone is the only one under it).
  Platform::Ref<Platform::GameObject> helpHand;
  Platform::Ref<Platform::GameObject> movingHelpHand;
};

}  // namespace Velmoor::App::Classroom::Testing
