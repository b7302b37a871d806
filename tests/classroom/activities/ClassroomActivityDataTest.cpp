// The activity framework's data: the configuration's descriptor list and look-up, the debug
// levels' parameters, and the activity records and results as the classroom's files hold them.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Json.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace activity_data_tests {

using Platform::Ref;
using Platform::ScriptableObject;

class ActivityDataTest : public ActivityTest {
 protected:
  // The name is the key for look-ups and the order is the key for sorting; nothing else is filled
  // in.
  Ref<ClassroomActivityDescriptor> Descriptor(const std::string& name, std::int32_t order) {
    auto descriptor = ScriptableObject::CreateInstance<ClassroomActivityDescriptor>();
    descriptor->SetName(name);
    descriptor->_debugOrder = order;
    return descriptor;
  }
  // Replaces the config's collector. Tests call it before their first look-up, because the config
  // keeps the list it has once sorted.
  void Collect(std::vector<Ref<ClassroomActivityDescriptor>> descriptors) {
    auto collector = ScriptableObject::CreateInstance<ClassroomActivitiesFolderCollector>();
    collector->SetItems(std::move(descriptors));
    config->_activitiesCollector = collector;
  }
};

TEST_F(ActivityDataTest, DescriptorsAreSortedByDebugOrderOnceAndKept) {
  // Given as 3, 1, 2, so neither the given order nor its reverse would pass for the sorted one.
  Collect({Descriptor("C", 3), Descriptor("A", 1), Descriptor("B", 2)});
  const auto& first = config->ActivityDescriptors();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->Name(), "A");
  EXPECT_EQ(first[1]->Name(), "B");
  EXPECT_EQ(first[2]->Name(), "C");
  // Compares addresses, not contents: a second call must return the same list, so a reference
  // taken earlier stays usable.
  EXPECT_EQ(&config->ActivityDescriptors(), &first);
}

TEST_F(ActivityDataTest, AnUnknownActivityIsLoggedAndNone) {
  Collect({Descriptor("Bananas", 0)});
  EXPECT_EQ(config->GetActivityDescriptor("Bananas")->Name(), "Bananas");
  // A missing name gives an empty reference and an error in the log, not an exception, so callers
  // have to check what they get.
  EXPECT_FALSE(config->GetActivityDescriptor("Apples"));
  EXPECT_TRUE(ExpectLog("Activity: Apples - not found!", Platform::LogType::Error));
}

TEST_F(ActivityDataTest, OfTwoDescriptorsWithOneNameTheFirstIsUsedAndLogged) {
  const auto first = Descriptor("Bananas", 0);
  // The first one is first both as collected and by debug order, so the two ways of choosing agree
  // here.
  Collect({first, Descriptor("Bananas", 1)});
  EXPECT_EQ(config->GetActivityDescriptor("Bananas"), first);
  EXPECT_TRUE(ExpectLog("Activity: Bananas - is collected twice", Platform::LogType::Error));
}

TEST_F(ActivityDataTest, ACommonSoundIsFoundByItsAssetName) {
  auto click = ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  click->SetName("Click");
  // Asked before any list is assigned, which must give an empty reference just as an unknown name
  // does.
  EXPECT_FALSE(config->GetCommonSound("Click")) << "no list";
  config->_commonSounds = std::vector<Ref<Quarn::Sound::AudioClipSound>>{click};
  EXPECT_EQ(config->GetCommonSound("Click"), click);
  EXPECT_FALSE(config->GetCommonSound("Pop"));
}

TEST_F(ActivityDataTest, FillPropertiesWrapsAndAddsTheTutorialPathsOnlyWhenAbsent) {
  const auto descriptor = Descriptor("Bananas", 0);
  // Three levels: one without tutorial paths, one that brings its own 360 path, and one with no
  // properties at all.
  descriptor->_debugLevels = {
      DebugLevelDescriptor{{StringProperty{{"number", "4"}}, StringProperty{{"oneLess", "true"}}}},
      DebugLevelDescriptor{
          {StringProperty{{"tutorialQuality360", "own.mp4"}}, StringProperty{{"number", "2"}}}},
      DebugLevelDescriptor{}};
  struct Case {
    std::int32_t level;
    std::vector<std::string> keys;
    std::string number;
  };
  // Level 3 wraps round to 3 % 3 = 0 and gives the same as level 0. Level 1 has one path of its
  // own, so none of the three is added, not even the missing 540 and 720. The empty level 2 stays
  // empty. Keys are compared in order: the added paths follow the first property and come before
  // "oneLess".
  const std::vector<Case> cases = {
      {0,
       {"number", "tutorialQuality360", "tutorialQuality540", "tutorialQuality720", "oneLess"},
       "4"},
      {3,
       {"number", "tutorialQuality360", "tutorialQuality540", "tutorialQuality720", "oneLess"},
       "4"},
      {1, {"tutorialQuality360", "number"}, "2"},
      {2, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A new object for each case, as keys left from the case before would change the result.
    ClassroomActivityProperties props;
    descriptor->FillProperties(props, c.level);
    std::vector<std::string> keys;
    for (const auto& [key, value] : props) keys.push_back(key);
    EXPECT_EQ(keys, c.keys);
    // An empty number marks the case without that property, where Find has nothing to dereference.
    if (!c.number.empty()) {
      EXPECT_EQ(*props.Find("number"), c.number);
    }
  }
  ClassroomActivityProperties props;
  // The loop compares only the keys, so one of the added paths is checked by its value here.
  descriptor->FillProperties(props, 0);
  EXPECT_EQ(*props.Find("tutorialQuality540"),
            "Math/Block1/Classroom_Math1_DoNext_540p_1000kbps.mp4");
}

TEST_F(ActivityDataTest, RecordsAndResultsRoundTripThroughJson) {
  ClassroomActivityData data = DataWith({{"number", "4"}, {"oneLess", "true"}});
  const auto readData =
      ::Base::Json::Deserialize<ClassroomActivityData>(::Base::Json::Serialize(data));
  EXPECT_EQ(readData.Id, data.Id);
  EXPECT_EQ(readData.LevelId, data.LevelId);
  EXPECT_EQ(readData.Config, data.Config);
  EXPECT_EQ(readData.Properties, data.Properties);

  ClassroomActivityResult result;
  result.Result = ClassroomActivityResult::ResultType::Completed;
  // One detail of each kind, bool, integer and string, since the map's values carry their own type
  // and JSON must bring each back in a form that casts to it.
  result.Details =
      std::map<std::string, ::Base::Any>{{"right", ::Base::Any::From(true)},
                                         {"answer", ::Base::Any::From(std::int32_t{7})},
                                         {"name", ::Base::Any::From(std::string("x"))}};
  const std::string text = ::Base::Json::Serialize(result);
  const auto read = ::Base::Json::Deserialize<ClassroomActivityResult>(text);
  EXPECT_EQ(read.Result, ClassroomActivityResult::ResultType::Completed);
  ASSERT_TRUE(read.Details);
  EXPECT_EQ(read.Details->at("right").Cast<bool>(), true);
  EXPECT_EQ(read.Details->at("answer").Cast<std::int32_t>(), 7);
  EXPECT_EQ(read.Details->at("name").Cast<std::string>(), "x");
  // Writing the read result again must give the same text, which would show a detail that had
  // changed its kind on the way.
  EXPECT_EQ(::Base::Json::Serialize(read), text);

  // A result without details must come back without a map, not with an empty one.
  const auto untouched = ::Base::Json::Deserialize<ClassroomActivityResult>(
      ::Base::Json::Serialize(ClassroomActivityResult{}));
  EXPECT_FALSE(untouched.Details);
  EXPECT_EQ(untouched.Result, ClassroomActivityResult::ResultType::Passed);
}

TEST_F(ActivityDataTest, AResultDetailThatIsNoValueIsAFormatError) {
  // Details hold single values only; an array is refused with an exception rather than skipped or
  // turned into text.
  EXPECT_THROW(::Base::Json::Deserialize<ClassroomActivityResult>(
                   R"({"Result": 1, "Details": {"answer": [1, 2]}})"),
               ::Base::FormatException);
}

}  // namespace activity_data_tests
}  // namespace Velmoor::App::Classroom::Testing
