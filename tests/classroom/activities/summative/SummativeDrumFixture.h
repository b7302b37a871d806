#pragma once
// The summative lessons' fixture: a lesson root (inactive until wired) with a mascot whose "Fun"
// and "Sad_no_cycle" last half a second, a plate (a DoubleNumber over a world text, with a box
// drop area at (3, 0)), a blocker, attention animators with a bool "Enabled", and a vertical
// number drum as the view templates build it: a Scroll2D whose content is a
// VerticalLoopLayoutGroup2D of step 1 with slots from y = -2 (slot i at y = i - 2, so tile 2 is
// centred), wrapping a tile that passes 2.5 from the centre (five tiles loop). The tile template
// is a slot with a child "Tile" that carries a DraggableObject, a box collider and a
// MaskInteractiveDoubleNumber over a world text.
//
// The scripted child drags a tile and lets it go on the plate or far off, taps the plate, the
// arrows and tiles, and swipes the drum; Settle runs every flight and glide to its end.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/MathSummativeBlock1Activity.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Classroom::Testing {

extern const char* const kSummativeEnabledController;
extern const char* const kSummativeMascotController;

struct SummativeDrumParts {
  Platform::Ref<Platform::GameObject> tileTemplate;
  Platform::Ref<VerticalLoopLayoutGroup2D> layout;
  Platform::Ref<Scroll2D> scroll;
};

class SummativeDrumTest : public ActivityTest {
 public:
  using Properties = std::vector<std::pair<std::string, std::string>>;
  static constexpr float kPlateX = 3.0f;

 protected:
  void SetUp() override;

  Platform::Ref<Platform::GameObject> LessonRoot(const std::string& name);
  Platform::Ref<Platform::Animator> EnabledAnimator(const Platform::Ref<Platform::GameObject>& root,
                                                    const std::string& name);
  // A column of `tiles` slots one unit apart, centred on the drum, wrapping half a step past its
  // ends.
  SummativeDrumParts Drum(const Platform::Ref<Platform::GameObject>& root, std::int32_t tiles = 5);
  // Fills the base's fields: mascot, hands, plate, blocker, animators and the drum (c tiles).
  void Wire(MathSummativeBlock1Activity& lesson, const Platform::Ref<Platform::GameObject>& root,
            std::int32_t tiles = 5);
  // A lesson of type T on a new inactive root, wired; `more` fills further fields before the
  // root is activated (creation).
  template <class T, class F>
  Platform::Ref<T> MakeLesson(const std::string& name, F&& more, std::int32_t tiles = 5) {
    const auto root = LessonRoot(name);
    auto made = root->template AddComponent<T>();
    made->_camera = camera;
    Wire(*made, root, tiles);
    more(*made, root);
    root->SetActive(true);
    base = made;
    return made;
  }
  template <class T>
  Platform::Ref<T> MakeLesson(const std::string& name, std::int32_t tiles = 5) {
    return MakeLesson<T>(name, [](T&, const Platform::Ref<Platform::GameObject>&) {}, tiles);
  }
  // The level runner's show with these parameters.
  void ShowLesson(ClassroomActivityBase& lesson, const Properties& properties);

  // The tiles' numbers in tile order, and in screen order (by y, from the bottom).
  std::vector<std::int32_t> TileNumbers() const;
  std::vector<std::int32_t> ScreenReading() const;
  // The plate's number, or -1 while the plate is hidden.
  std::int32_t PlateNumber() const;
  // The tile whose number widget is nearest the centre.
  std::int32_t CentredTile() const;
  // A drag of tile `tile` released on the plate (or far off), then every flight to its end.
  void DropOnPlate(std::int32_t tile);
  void DropFarOff(std::int32_t tile);
  // The plate tapped, then the flight to its end.
  void TapPlate();
  // An arrow tapped, then the glide to its end.
  void ArrowUp();
  void ArrowDown();
  // The child drags the drum by dy world units and lets go; the drum glides to rest.
  void Swipe(float dy);
  // Runs glides and flights to their end (at most a few seconds).
  void Settle();
  // The level runner's accept: the lesson's UpdateResult, run until its callback.
  void Accept(ClassroomActivityBase& lesson);
  bool BlockShown() const;

  Platform::Ref<MathSummativeBlock1Activity> base;
  SummativeDrumParts drum;
  Platform::Ref<Platform::GameObject> helpHand;
  Platform::Ref<Platform::GameObject> movingHelpHand;
};

}  // namespace Velmoor::App::Classroom::Testing
