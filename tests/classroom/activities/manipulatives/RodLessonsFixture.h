#pragma once
// The rod lessons on scenes built like their view templates.
//
// The train: the yellow rod starts at the origin, one rod unit is 2 world units, so a wagon of
// length n behind s units stands at x = 2 × (s + n / 2) on y 0. The rails' area covers the rod,
// the inventory's area lies below it with four wagons (lengths 1 to 4) at x 0, 3, 6, 9 on y −4,
// each at the origin of its own place. Six train slots, six rail outlines, an arm, a monkey
// ("Idle", "Tap", "Jump", "SadInStartPos", "Right"), the text, one-second sounds and phrases,
// and a mascot whose "Fun" and "Sad_no_cycle" last half a second.
//
// The wall: four rows (row k has k places, 1.5 units apart, on y = 2k), each row's area and
// every place with a child "Outline"; a cube template (a DraggableObject with a box collider and
// a child "Sprite") far off-screen, the basket at (−5, −3), the hand target, the gates and the
// mascot.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeTrainActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsWall.h"
#include "classroom/activities/manipulatives/Wagon.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class RichTextWorld;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class AudioClipSound;
}

namespace Velmoor::App::Classroom::Testing {

class RodLessonTest : public ActivityTest {
 protected:
  using ResultType = ClassroomActivityResult::ResultType;
  static constexpr float kPhraseSeconds = 1.0f;

  // Whether an audio source plays the clip of that name now.
  static bool Playing(const std::string& clipName);
  // Steps frames until the condition holds; false when it did not within the time.
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds);
  static Platform::Ref<Quarn::Sound::AudioClipSound> ClipSound(const std::string& name);
  // The accept button as the level runner drives it: UpdateResult, its callback, and after a
  // mistake that is not the last the restart (ResetState Passed).
  ResultType Accept(ClassroomActivityBase& lesson);
  Platform::Ref<Platform::GameObject> MovingHand() const;
};

class RodTrainTest : public RodLessonTest {
 protected:
  using Lesson = MathCuisenaireRodsMakeTrainActivity;
  static constexpr float kStep = 2.0f;
  static constexpr float kInventoryY = -4.0f;
  // Long enough for a drag-and-drop release and the wagon's 0.4 s flight.
  static constexpr float kDropSeconds = 0.7f;

  struct Parts {
    int trainSlots = 6;
    bool rails = true;
    bool inventory = true;
  };

  void Build(Parts parts);
  void Build() { Build(Parts{}); }
  void Show(int number);

  // The child's acts; each waits until the wagons have landed.
  void TapWagon(int length);
  void DropOnRails(int length);
  // Drags train slot `slot` onto the inventory area.
  void DropOnInventory(int slot);
  // The train as lengths ("1+2+2"; "" when empty); every shown slot counts, in slot order.
  std::string Train() const;
  float SlotX(int slot) const;
  ResultType Accept() { return RodLessonTest::Accept(*lesson); }
  // Which rail outlines are shown now ("011000").
  std::string LitRails() const;
  // Which inventory wagons' outlines are shown now, and which take input ("0111").
  std::string LitInventory() const;
  std::string OpenInventory() const;

  Platform::Ref<Lesson> lesson;
  Platform::Ref<Platform::GameObject> root;
  std::vector<Platform::Ref<Wagon>> inventory;
  std::vector<Platform::Ref<Wagon>> slots;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> railOutlines;
  Platform::Ref<Platform::Transform> arm;
  Platform::Ref<Platform::Animator> monkey;
  Platform::Ref<Platform::Transform> monkeyHome;
  Platform::Ref<Platform::RichTextWorld> text;
};

class RodWallTest : public RodLessonTest {
 protected:
  using Lesson = MathCuisenaireRodsWall;
  static constexpr int kRows = 4;
  static constexpr float kPlaceSpacing = 1.5f;

  void Build(int rows = kRows);
  void Show(int number);
  // The child takes the basket's cube and lets it go over row `row` (1-based; 0: nowhere) after
  // `holdSeconds`; then the cube lands.
  void PutCube(int row, float holdSeconds = 0.5f);
  // Drags the cube on place `place` of row `row` (both 1-based) to row `toRow` (0: nowhere).
  void MoveCube(int row, int place, int toRow, float holdSeconds = 0.5f);
  // The cube counts of the rows ("0030").
  std::string Wall() const;
  ResultType Accept() { return RodLessonTest::Accept(*lesson); }
  Platform::Vector3 RowPoint(int row) const;

  Platform::Ref<Lesson> lesson;
  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<Platform::Animator> gatesAnimator;
  std::vector<Platform::Ref<Platform::GameObject>> rowObjects;
  Platform::Ref<Platform::RichTextWorld> text;
};

}  // namespace Velmoor::App::Classroom::Testing
