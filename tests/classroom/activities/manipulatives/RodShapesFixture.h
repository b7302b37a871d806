#pragma once
// The car and animal rod lessons on scenes built like their view templates.
//
// The car: ten place cubes (each a DraggableObject with a 1 × 1 box collider), kept far off
// (x 20 + i, y 20) until a reset puts the places in use under the dots of the shadow dice (two
// groups of five, dots 2 units apart, groups 6 apart, centred on (0, 2)); the bag at (−8, −4)
// holds its cube at its origin. A monkey ("Fun", "Sad", "Tap", state "Idle_1"), a battery
// ("Battery_type", "Switcher", "Idle"), the car, the text, the bag outline, the outline dice,
// one-second sounds and phrases, and a mascot whose "Fun" and "Sad_no_cycle" last half a second.
//
// The animal: the grid at the origin, cell (x, y) centred on (x, y); its box collider covers
// (−20, −20) to (20, 20). The inventory (at (0, −6)) holds rods of lengths 1 to 4 at x 0, 3, 6, 9,
// each at the origin of its own place. A plate template with an inactive "Highlight" child, a rod
// template, the animal ("Start" leads to "Action" of 1 s), the gates and the mascot.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "classroom/activities/manipulatives/MathCuisenaireRodsCarPutWhiteRodsActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeAnimalActivity.h"
#include "classroom/activities/manipulatives/Stick.h"
#include "tests/classroom/activities/manipulatives/RodLessonsFixture.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class RichTextWorld;
class SpriteRenderer;
class Texture2D;
}  // namespace Platform

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom::Testing {

// The rod train's helpers (steps, sounds, the accept button, the moving hand), and the phrases heard.
class RodShapesTest : public RodLessonTest {
 protected:
  // The phrases heard from now until `until` holds or `seconds` pass, repeats collapsed.
  std::vector<std::string> Listen(float seconds, const std::function<bool()>& until = {});
};

class RodCarTest : public RodShapesTest {
 protected:
  using Lesson = MathCuisenaireRodsCarPutWhiteRodsActivity;
  static constexpr int kPlaces = 10;
  // A drag-and-drop release and its 0.42 s flight with the landing wait.
  static constexpr float kDropSeconds = 0.6f;

  void Build(int places = kPlaces);
  void Show(int number);
  // The taken places ("0,2,4").
  std::string Taken() const;
  // The child's acts; each waits until the cubes have landed.
  void TapBag();
  void TapCube(int place);
  void DragBagCubeTo(int place);
  // Drags car cube `from` onto place `to` (−1: the bag; −2: nowhere).
  void DragCube(int from, int to);
  Platform::Vector3 PlacePoint(int place) const;
  ResultType Accept() { return RodShapesTest::Accept(*lesson); }

  Platform::Ref<Lesson> lesson;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<Platform::Transform> bag;
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> cubes;
  Platform::Ref<Platform::Animator> monkey;
  Platform::Ref<Platform::Animator> battery;
  Platform::Ref<Platform::Transform> car;
  Platform::Ref<Platform::RichTextWorld> text;
  Platform::Ref<Platform::SpriteRenderer> bagOutline;
};

class RodAnimalTest : public RodShapesTest {
 protected:
  using Lesson = MathCuisenaireRodsMakeAnimalActivity;
  using Cell = Lesson::Cell;

  // A picture from rows written top row first: '#' a cell to fill (red 0), '.' none.
  static Platform::Ref<Platform::Texture2D> Picture(const std::vector<std::string>& rows);
  // Builds the lesson on `picture` (none: no picture); `animalHasAction` gives the animal its
  // "Action" state.
  void Build(const Platform::Ref<Platform::Texture2D>& picture, bool animalHasAction = true);
  void Build(const std::vector<std::string>& rows) { Build(Picture(rows)); }
  void Show();
  // Lets inventory rod `length` go with its centre at grid point (x, y); then it has landed (or
  // flown home).
  void Drop(int length, float x, float y);
  // The cells row by row from the top: '.' none, 'o' empty, '#' covered ("oo##").
  std::string Cells() const;
  ResultType Accept() { return RodShapesTest::Accept(*lesson); }

  Platform::Ref<Lesson> lesson;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<Platform::Animator> gatesAnimator;
  Platform::Ref<Platform::Animator> animal;
  std::vector<Platform::Ref<Stick>> inventory;
};

}  // namespace Velmoor::App::Classroom::Testing
