// The learning plan's classroom level: the one-activity level it plays and the analytics name
// that stands for every activity of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomLearningPlanLevelDescriptor.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Property = ClassroomLevelDescriptor::Activity::Property;

// Fills the descriptor's fields directly, as if it had been authored as an asset. The tests expect
// its names to come from the asset path without folder and extension: MathCountBananas.
class ClassroomLearningPlanLevelTest : public Platform::Testing::EngineTest {
 protected:
  Platform::Ref<ClassroomLearningPlanLevelDescriptor> Descriptor(std::vector<Property> properties) {
    auto descriptor = Platform::ScriptableObject::CreateInstance<ClassroomLearningPlanLevelDescriptor>();
    descriptor->_level = Quarn::Engine::AssetReference<ClassroomActivityDescriptor>(
        "Assets/Classroom/Assets/Activities/MathCountBananas.asset");
    descriptor->_properties = std::move(properties);
    return descriptor;
  }
};

// Key and value of the first property are joined with nothing between them, so number and 5 become
// "_number5", and maxNumber is left out. Without properties the underscore goes too.
TEST_F(ClassroomLearningPlanLevelTest, TheAnalyticsNameEndsWithTheFirstProperty) {
  struct Case {
    std::vector<Property> properties;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{
           {{{"number", "5"}, {"maxNumber", "10"}}, "LP_MathCountBananas_number5"},
           {{}, "LP_MathCountBananas"},
       })
    EXPECT_EQ(Descriptor(c.properties)->AnalyticName(), c.expected);
  EXPECT_EQ(Descriptor({})->Name(), "Classroom MathCountBananas");
}

// Three authored pairs become two entries: number stays 5, the later 7 is dropped, and maxNumber
// is 10.
TEST_F(ClassroomLearningPlanLevelTest, ItPlaysOneActivityWithTheAuthoredProperties) {
  const auto level =
      Descriptor({{"number", "5"}, {"maxNumber", "10"}, {"number", "7"}})->MakeLevelData();
  EXPECT_EQ(level->Id, "Learning Program");
  EXPECT_EQ(level->Result, 1);
  // The next line reads element 0, so a wrong size has to end the test here.
  ASSERT_EQ(level->Activities.size(), 1u);
  const ClassroomActivityData& activity = level->Activities[0];
  EXPECT_EQ(activity.Id, "MathCountBananas");
  EXPECT_EQ(activity.Config, "MathCountBananas");
  // The activity does not carry the id of its level, although the level has one.
  EXPECT_EQ(activity.LevelId, "");
  ASSERT_EQ(activity.Properties.size(), 2u) << "a repeated key keeps its first value";
  EXPECT_EQ(*activity.Properties.Find("number"), "5");
  EXPECT_EQ(*activity.Properties.Find("maxNumber"), "10");
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
