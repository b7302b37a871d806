// The classroom's skill exercise over the service's saved results, and its asset as the skills
// configuration of the content lists it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classroom/core/ClassroomSkillExercise.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/skills/SkillsConfig.h"
#include "tests/classroom/core/ClassroomCoreFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

// A block of the save whose levels have these results, named "L0", "L1", ...
ClassroomSaveData::Block SavedBlock(const std::vector<std::int32_t>& results) {
  ClassroomSaveData::Block block;
  // Levels is optional and has to be given its map before anything is added; a default block has
  // none, which is the "NoLevels" case below. Results {60, -1} become L0 with 60 and L1 with -1.
  block.Levels.emplace();
  for (std::size_t i = 0; i < results.size(); ++i)
    block.Levels->emplace("L" + std::to_string(i), ClassroomSaveData::Level{results[i]});
  return block;
}

class ClassroomSkillExerciseTest : public ClassroomCoreTest {
 protected:
  void SetUp() override {
    ClassroomCoreTest::SetUp();
    StartService();
    exercise = Platform::ScriptableObject::CreateInstance<ClassroomSkillExercise>();
    exercise->_exerciseName = "Lessons";
    // These are the upper ends of three phases, 0 to 5, 5 to 15 and 15 to 30, so the last number
    // is also the exercise's maximum.
    exercise->_levels = {5, 15, 30};
  }
  Platform::Ref<ClassroomSkillExercise> exercise;
};

TEST(ClassroomSkillExerciseCount, OnlyLevelsWithAResultAboveZeroCount) {
  EXPECT_EQ(ClassroomSkillExercise::CountFinishedLevels(nullptr), 0);
  ClassroomSaveData data;
  EXPECT_EQ(ClassroomSkillExercise::CountFinishedLevels(&data), 0) << "no sections map";
  // From here on the optional layers are filled one at a time: a section without blocks and a
  // block without levels both have to add nothing.
  data.Sections.emplace();
  (*data.Sections)["Empty"] = ClassroomSaveData::Section{"Empty", std::nullopt};
  ClassroomSaveData::Section math{"Math", std::map<std::string, ClassroomSaveData::Block>{}};
  (*math.Blocks)["NoLevels"] = ClassroomSaveData::Block{};
  (*math.Blocks)["B1"] = SavedBlock({-1, 0, 1, 100});
  (*math.Blocks)["B2"] = SavedBlock({60, -1});
  (*data.Sections)["Math"] = math;
  (*data.Sections)["Logic"] = ClassroomSaveData::Section{
      "Logic", std::map<std::string, ClassroomSaveData::Block>{{"B1", SavedBlock({0, 30})}}};
  // Math's B1 gives 2 (1 and 100), its B2 gives 1 (60) and Logic's B1 gives 1 (30). The two blocks
  // named B1 are counted separately because they belong to different sections.
  EXPECT_EQ(ClassroomSkillExercise::CountFinishedLevels(&data), 4);
}

TEST_F(ClassroomSkillExerciseTest, WithoutProgressTheExerciseStandsAtItsStart) {
  const Skills::SkillExerciseData info = exercise->GetInfo();
  EXPECT_EQ(info.Name, "Lessons");
  EXPECT_EQ(info.PhaseIndex(), 0);
  EXPECT_EQ(info.Progress(), 0);
  EXPECT_EQ(info.PhaseStart(), 0);
  EXPECT_EQ(info.PhaseEnd(), 5);
  EXPECT_EQ(info.ProgressMax, 30);
  EXPECT_EQ(info.PhasesCount, 3);
}

TEST_F(ClassroomSkillExerciseTest, SixteenFinishedLevelsStandInTheThirdPhase) {
  // 10 + 6 above 0; the zeros and the unplayed ones do not count.
  service->Data()->Sections.emplace();
  ClassroomSaveData::Section math{"Math", std::map<std::string, ClassroomSaveData::Block>{}};
  (*math.Blocks)["B1"] = SavedBlock({100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0, -1});
  (*math.Blocks)["B2"] = SavedBlock({1, 2, 3, 4, 5, 6, 0});
  (*service->Data()->Sections)["Math"] = math;

  // 16 is past the ends 5 and 15, so the phase index is 2 and the phase runs from 15 to 30.
  // Progress stays the total count of 16 and is not measured from the start of the phase.
  const Skills::SkillExerciseData info = exercise->GetInfo();
  EXPECT_EQ(info.PhaseIndex(), 2);
  EXPECT_EQ(info.PhaseStart(), 15);
  EXPECT_EQ(info.PhaseEnd(), 30);
  EXPECT_EQ(info.Progress(), 16);
  EXPECT_EQ(info.ProgressMax, 30);

  // Read anew each time: a reset of the classroom's progress shows at once.
  service->ResetProgress();
  EXPECT_EQ(exercise->GetInfo().Progress(), 0);
}

TEST_F(ClassroomSkillExerciseTest, LevelsFinishedInTheClassroomCountThroughTheSave) {
  const auto block = StoreBlock({{"L1"}, {"L2"}, {"L3"}});
  service->SetLevelCompleted(block->Levels[0], 80, {}, std::nullopt, false);
  // A level finished with 0 is recorded but does not count, and L3 is never played, so only the 80
  // of L1 is left.
  service->SetLevelCompleted(block->Levels[1], 0, {}, std::nullopt, false);
  EXPECT_EQ(exercise->GetInfo().Progress(), 1);
}

TEST_F(ClassroomSkillExerciseTest, TheMathSkillListsTheClassroomsExerciseAsset) {
  const auto config =
      Platform::Resources::Load<Skills::SkillsConfig>(Skills::SkillsConfig::ResourcePath);
  ASSERT_TRUE(config);
  std::vector<Skills::Skill> skills;
  ClassroomSkillExercise* found = nullptr;
  for (const auto& skill : config->Skills) {
    if (!skill) continue;
    for (Skills::ISkillExercise* item : skill->Exercises()) {
      // A skill lists its exercises through an interface, so the cast is what picks out the
      // classroom's own.
      if (auto* classroom = dynamic_cast<ClassroomSkillExercise*>(item)) {
        found = classroom;
        skills.push_back(skill->Skill);
      }
    }
  }
  // A skill is added for every match, so comparing with a one-element list checks two things: the
  // exercise is listed under Math, and it is listed only once.
  EXPECT_EQ(skills, std::vector<Skills::Skill>{Skills::Skill::Math});
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(found->ExerciseName().empty());
  EXPECT_EQ(found->_levels, (std::vector<std::int32_t>{5, 15, 30}));
  // The asset reads the same running service, which has no finished levels yet.
  EXPECT_EQ(found->GetInfo().Progress(), 0);
  const auto content = found->GetContent();
  ASSERT_TRUE(content) << "the exercise opens the classroom";
  EXPECT_EQ(content->ID(), GameContentId::Classroom);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
