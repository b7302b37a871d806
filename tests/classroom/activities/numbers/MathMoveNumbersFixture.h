#pragma once
// What the stairs' and the ladders' tests share: a box built like the lessons' number boxes (a
// draggable with a sprite, a "Label" child with a world rich text and a "Mesh" child with a mesh
// renderer), its drag, the phrases every hint speaks, and a recorder of the points the mascot
// lands on and of the animator states it passes.

#include <string>
#include <vector>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/math/Vector3.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Classroom::Testing {

extern const char* const kStairsMascotController;
extern const char* const kLaddersMascotController;
// Only "Idle" / "Idle_Start": every named wait of the lessons finds its state missing.
extern const char* const kBareMascotController;

constexpr float kMoveNumbersPhraseSeconds = 0.5f;
constexpr float kMoveNumbersNumberSeconds = 0.2f;

std::string MoveNumbersNumber(int n);

class MoveNumbersTest : public ActivityTest {
 protected:
  using Draggable = MathChooseVariantActivity::Draggable;

  void SetUp() override;

  Platform::Ref<Draggable> MakeBox(const std::string& name,
                                   const Platform::Ref<Platform::Transform>& parent,
                                   const Platform::Vector3& position);
  Platform::Ref<Platform::Transform> Place(const std::string& name,
                                           const Platform::Ref<Platform::Transform>& parent,
                                           const Platform::Vector3& position);
  // A drag of the box released far from everything.
  void Drop(const Platform::Ref<Draggable>& box);
  // The animator plays this controller document from now on.
  static void Recontrol(const Platform::Ref<Platform::Animator>& animator, const char* document);
  static std::string LabelOf(const Platform::Ref<Draggable>& box);
  // Phrases (0.5 s) under these names and spoken numbers 0 to 20 (0.2 s).
  void Phrases(const std::vector<std::string>& names);

  // Steps frames until `done` or `seconds` pass; each frame notes a point the mascot stands at
  // (within 0.05) when it differs from the last noted one, and the mascot's state when it
  // changed. Returns whether `done` became true.
  bool Follow(const Platform::Ref<Platform::Animator>& mascot,
              const std::vector<Platform::Vector3>& points, float seconds, const bool& done);

  std::vector<int> landings;
  std::vector<std::string> states;
  // The highest the mascot went while following.
  float highest = -1e9f;
};

}  // namespace Velmoor::App::Classroom::Testing
