#pragma once
// The choice-set fixture: loose choices built like the lessons' answer objects (a draggable with a
// sprite drawn at order 3, a "Text" child with a text at order 4, a unit box collider), drop points
// as bare transforms, and a journal of the set's callbacks ("lift 0", "correct 1", "home 0").

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/math/Vector3.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Classroom::Testing {

class ChoiceSetTest : public Platform::Testing::EngineTest {
 protected:
  using ChoiceSet = MathChooseVariantActivity::ChoiceSet;

  // n choices at (2i, -3, 0) and points at (2p, 3, 0).
  void MakeChoices(int count);
  void MakeDropPoints(int count);
  // The callbacks journal into `journal`.
  void InitializePlain(bool resetScaleOnEndDrag = false);
  void InitializeSwappable(bool resetScaleOnEndDrag = false);
  // A drag of choice i released at `at`.
  void Lift(int index);
  void Release(int index, const Platform::Vector3& at);
  void Drop(int index, const Platform::Vector3& at) {
    Lift(index);
    Release(index, at);
  }
  Platform::Vector3 PositionOf(int index) const;
  std::string TextOf(int index) const;
  std::vector<Platform::Ref<Platform::Component>> Objects() const;

  ChoiceSet set;
  std::vector<Platform::Ref<Platform::GameObject>> choices;
  std::vector<Platform::Ref<Platform::Transform>> points;
  std::vector<std::string> journal;
};

bool NearPosition(const Platform::Vector3& a, const Platform::Vector3& b);

}  // namespace Velmoor::App::Classroom::Testing
