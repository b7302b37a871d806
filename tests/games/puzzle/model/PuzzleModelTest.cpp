// The puzzle's records: a level's settings by language, the skills' count, the plan level's
// label and readiness.

#include <gtest/gtest.h>

#include "games/puzzle/PuzzleLearningPlanLevelDescriptor.h"
#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/PuzzleSkillExercise.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Puzzle::Testing {
namespace {

// Checks the puzzle's data objects by themselves, with no board or game state running. The objects
// are made with CreateInstance and filled in by hand, so each result follows from the values set
// in the test. The module types are registered once for the suite, before its first test creates
// an object.
class PuzzleModelTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }
};

TEST_F(PuzzleModelTest, ALevelFallsBackToEnglishSettingsAndHasNoneWithoutThem) {
  const auto level = Platform::ScriptableObject::CreateInstance<PuzzleLevel>();
  struct Case {
    std::vector<std::string> languages;
    std::string asked;
    std::string expected;  // the DisplayName found; empty: none
  };
  // The cases run in order: an exact match, a fallback to English although it is listed second, no
  // fallback because English is missing, and an empty list.
  for (const Case& c : {Case{{"English", "German"}, "German", "German"},
                        Case{{"German", "English"}, "Spanish", "English"},
                        Case{{"German"}, "Spanish", ""}, Case{{}, "English", ""}}) {
    // All cases share one level, so settings left from the previous case could answer this one.
    level->LocalizedSettings.clear();
    for (const std::string& language : c.languages)
      level->LocalizedSettings.push_back({language, language, {}, {}, {0.0f, 1.0f}});
    const PuzzleLevelLocalizedSettings* found = level->GetLocalizedSettings(c.asked);
    // A null result is turned into an empty string, which stands for "none" in the table.
    EXPECT_EQ(found ? found->DisplayName : std::string(), c.expected) << c.asked;
  }
}

TEST_F(PuzzleModelTest, TheSkillsLeaveOutTheLevels33And37) {
  for (const std::int32_t id : {1, 32, 34, 36, 38}) EXPECT_TRUE(PuzzleSkillExercise::IsCounted(id));
  EXPECT_FALSE(PuzzleSkillExercise::IsCounted(33));
  EXPECT_FALSE(PuzzleSkillExercise::IsCounted(37));
}

TEST_F(PuzzleModelTest, ThePlanLevelIsALogicLevelNamedAfterItsReferenceAndWaitsForIt) {
  const auto descriptor =
      Platform::ScriptableObject::CreateInstance<PuzzleLearningPlanLevelDescriptor>();
  descriptor->_level = Quarn::Engine::AssetReference<PuzzleLevel>(
      "Assets/AssetBundle/Puzzles/Levels/apple_level.asset", "", "puzzles-level-1");
  EXPECT_EQ(descriptor->Icon(), Skills::Skill::Logic);
  // The name uses the asset's file name without its folder and extension.
  EXPECT_EQ(descriptor->Name(), "Puzzle apple_level");
  // Without the game's content the level is not found, so it never gets ready.
  EXPECT_FALSE(descriptor->LoadBundlesForLevel());
  // The failed load has to leave the descriptor without a level.
  EXPECT_FALSE(descriptor->FoundLevel());
}

}  // namespace
}  // namespace Velmoor::App::Puzzle::Testing
