// The program's types, before any test: the shell's and the plan's module as the app registers
// them, the alphabet, numbers, colouring, puzzle, band and chemistry games' and the classroom's
// (the shipped plan holds their levels), then the fake games. Nothing else of the app's module
// list.

#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "games/alphabet/AlphabetGameTypes.h"
#include "games/band/RockbandGameTypes.h"
#include "games/chemistry/ChemistryGameTypes.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/common/GamesCommonTypes.h"
#include "games/learningplan/LearningPlanGameTypes.h"
#include "games/numbers/NumbersGameTypes.h"
#include "games/puzzle/PuzzleGameTypes.h"
#include "tests/shell/learningplan/FakeGames.h"

namespace Velmoor::App::LearningPlan::Testing {
namespace {

class PlanTypesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    RegisterLearningPlanGameTypes(Base::Reflection::Registry::Global());
    Common::RegisterGamesCommonTypes(Base::Reflection::Registry::Global());
    Alphabet::RegisterAlphabetGameTypes(Base::Reflection::Registry::Global());
    Numbers::RegisterNumbersGameTypes(Base::Reflection::Registry::Global());
    Artgame::RegisterArtgameGameTypes(Base::Reflection::Registry::Global());
    Classroom::RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
    Puzzle::RegisterPuzzleGameTypes(Base::Reflection::Registry::Global());
    Rockband::RegisterRockbandGameTypes(Base::Reflection::Registry::Global());
    Chemistry::RegisterChemistryGameTypes(Base::Reflection::Registry::Global());
    RegisterFakeGames();
  }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PlanTypesEnvironment);

}  // namespace
}  // namespace Velmoor::App::LearningPlan::Testing
