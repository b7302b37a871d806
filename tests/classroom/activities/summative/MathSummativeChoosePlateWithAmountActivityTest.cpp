// The summative lights lesson: as many lights as the target, which the child may drag into the
// house to count them; the answer is the number on the plate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Any.h"
#include "base/DateTime.h"
#include "classroom/activities/summative/MathSummativeChoosePlateWithAmountActivity.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "tests/classroom/activities/summative/SummativeDrumFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace summative_amount_tests {

using Platform::Ref;
using Platform::Vector3;
using Lesson = MathSummativeChoosePlateWithAmountActivity;
using ResultType = ClassroomActivityResult::ResultType;

// Plays the lights lesson on a scene built in code and checks how many lights a reset turns on,
// where a dragged light comes to rest, and that the number on the plate decides the result
// whatever the child did with the lights. ShowAmount wires five lights and a house into a new
// lesson and shows it; MoveLight then plays one whole drag, and LightsShown counts the lights that
// are on. These helpers work through the fixture's lesson pointer, so it must be set before either
// is called.
constexpr int kLights = 5;
const Vector3 kHouse{-4.0f, 3.0f, 0.0f};

class SummativeAmountTest : public SummativeDrumTest {
 protected:
  // Homes run from x -6 to -2 at y -3, while the house box covers x -5 to -3 and y 2 to 4, so no
  // home lies inside the house.
  Vector3 LightHome(int i) const { return {-6.0f + static_cast<float>(i), -3.0f, 0.0f}; }
  Ref<Lesson> ShowAmount(const Properties& properties) {
    lesson = MakeLesson<Lesson>("Lights lesson", [this](Lesson& l, const Ref<Platform::GameObject>& root) {
      for (int i = 0; i < kLights; ++i) {
        auto light = CreateObject("Light" + std::to_string(i), root->Transform());
        light->Transform()->SetPosition(LightHome(i));
        light->AddComponent<Platform::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        l._lights.push_back(light->AddComponent<Velmoor::Lib::Util::DraggableObject>());
      }
      auto house = CreateObject("House", root->Transform());
      house->Transform()->SetPosition(kHouse);
      auto area = house->AddComponent<Platform::BoxCollider2D>();
      area->SetSize({2.0f, 2.0f});
      l._house = area;
    });
    ShowLesson(*lesson, properties);
    return lesson;
  }
  int LightsShown() const {
    int shown = 0;
    // The null check comes first because the list may hold a missing light, which then counts as
    // not shown instead of being dereferenced.
    for (const auto& light : lesson->_lights) shown += light && light->GameObject()->ActiveSelf() ? 1 : 0;
    return shown;
  }
  void MoveLight(int i, const Vector3& to) {
    const auto& light = lesson->_lights[static_cast<std::size_t>(i)];
    // The position changes between the two calls so that the end of the drag finds the light at
    // its new place; Settle then lets a return home finish before a test reads the position.
    light->CallBeginDrag(::Base::DateTime::Now());
    light->Transform()->SetPosition(to);
    light->CallEndDrag(::Base::DateTime::Now());
    Settle();
  }

  Ref<Lesson> lesson;
};

TEST_F(SummativeAmountTest, TheResetShowsAsManyLightsAsTheTargetUpToAllOfThem) {
  struct Case {
    const char* number;
    int shown;
  };
  // A target of 7 asks for more lights than the scene has and is held at 5, and 0 leaves every
  // light off.
  for (const Case& c : std::vector<Case>{{"0", 0}, {"1", 1}, {"3", 3}, {"5", 5}, {"7", 5}}) {
    SCOPED_TRACE(c.number);
    ShowAmount({{"number", c.number}});
    EXPECT_EQ(LightsShown(), c.shown);
    for (int i = 0; i < c.shown; ++i)
      EXPECT_TRUE(lesson->_lights[static_cast<std::size_t>(i)]->GameObject()->ActiveSelf())
          << "the first lights";
    EXPECT_EQ(TileNumbers(), (std::vector<int>{4, 3, 2, 1, 10})) << "the base reset ran";
    // Each case builds its own lesson, so the old one is destroyed and a frame run before the next
    // is made.
    Platform::Object::Destroy(lesson->GameObject());
    Step();
  }
}

TEST_F(SummativeAmountTest, LightsStayInTheHouseGoHomeFromElsewhereAndNeverChangeTheResult) {
  ShowAmount({{"number", "3"}});
  // This is (-3.6, 2.7), inside the box but 0.5 from its centre, so a light pulled to the middle
  // of the house would fail the distance check.
  const Vector3 inHouse = kHouse + Vector3{0.4f, -0.3f, 0.0f};
  MoveLight(0, inHouse);
  EXPECT_LT(Vector3::Distance(lesson->_lights[0]->Transform()->Position(), inHouse), 1e-3f)
      << "where it was let go";
  MoveLight(1, {20.0f, 20.0f, 0.0f});
  EXPECT_LT(Vector3::Distance(lesson->_lights[1]->Transform()->Position(), LightHome(1)), 1e-3f)
      << "back where it was at creation";

  lesson->ResetState(ResultType::Passed);
  EXPECT_LT(Vector3::Distance(lesson->_lights[0]->Transform()->Position(), inHouse), 1e-3f)
      << "a reset leaves the lights where they are";
  EXPECT_EQ(LightsShown(), 3);

  // Lights 0 and 2 are now in the house and light 1 is at home: two counted against a target of
  // three, and the right plate still completes the lesson.
  MoveLight(2, inHouse);
  // The argument is an index into the tile column 4, 3, 2, 1, 10, so 1 drops the 3.
  DropOnPlate(1);
  EXPECT_EQ(PlateNumber(), 3);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);
  ASSERT_TRUE(lesson->Result().Details);
  ASSERT_EQ(lesson->Result().Details->size(), 1u);
  EXPECT_EQ(*lesson->Result().Details->at("3").TryGet<bool>(), true);
}

TEST_F(SummativeAmountTest, AWrongCountIsStoredAtOnce) {
  ShowAmount({{"number", "4"}});
  MoveLight(0, kHouse);
  DropOnPlate(1);
  Accept(*lesson);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  // The detail is keyed by the target, 4, and not by the 3 that was dropped on the plate.
  EXPECT_EQ(*lesson->Result().Details->at("4").TryGet<bool>(), false);
  EXPECT_TRUE(lesson->CanBeFailedComplete());
}

TEST_F(SummativeAmountTest, AMissingHouseIsLoggedAndEveryLightGoesHome) {
  lesson = MakeLesson<Lesson>("Lights lesson", [this](Lesson& l, const Ref<Platform::GameObject>& root) {
    auto light = CreateObject("Light0", root->Transform());
    light->Transform()->SetPosition(LightHome(0));
    light->AddComponent<Platform::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    l._lights.push_back(light->AddComponent<Velmoor::Lib::Util::DraggableObject>());
    // A null entry takes index 1, the number the log message has to name, while light 0 stays
    // usable.
    l._lights.push_back(nullptr);
  });
  EXPECT_TRUE(ExpectLog("no house"));
  EXPECT_TRUE(ExpectLog("Light 1 is missing"));
  ShowLesson(*lesson, {{"number", "2"}});
  EXPECT_EQ(LightsShown(), 1);
  // With no house set, even the spot where the other tests place it counts as elsewhere.
  MoveLight(0, kHouse);
  EXPECT_LT(Vector3::Distance(lesson->_lights[0]->Transform()->Position(), LightHome(0)), 1e-3f);
}

}  // namespace summative_amount_tests
}  // namespace Velmoor::App::Classroom::Testing
