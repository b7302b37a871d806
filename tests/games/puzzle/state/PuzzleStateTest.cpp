// The puzzle state over the real asset manager, root UI and records (a view with only its level
// strip, levels without pictures): which level opens, that reopening the board's level changes
// nothing, that hidden levels stay out, and that the content's end is reported once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/storage/localization/Localizator.h"
#include "games/puzzle/PuzzleGameState.h"
#include "games/puzzle/PuzzleGameTypes.h"
#include "games/puzzle/PuzzleNeighbours.h"
#include "games/puzzle/board/PuzzleController.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Puzzle::Testing {
namespace {

using Quarn::Engine::Localization::Localizator;

// Builds a small puzzle content out of generated JSON, packs it into bundles and runs
// PuzzleGameState on it inside a real AppStateMachine. SetUp prepares the language and the UI
// root, Prepare packs the levels and starts the services, and Start schedules the state and lets
// it run. Saved records can be changed between Prepare and Start, which is how a test decides what
// the state finds completed. Both the content and the machine exist only after Prepare, so it has
// to come first in every test.
constexpr const char* kContentBundle = "puzzles-content";
constexpr const char* kView = R"({"rectTransform": {},
  "components": [{"type": "Velmoor.App.Puzzle.PuzzleViewInformer",
                  "fields": {"_navigationPanel": {"ref": "Strip"}}}],
  "children": [{"name": "Strip", "rectTransform": {},
                "components": [{"type": "Velmoor.App.NavigationPanel"}]}]})";

// One row of a test's level table. The id names the bundles and the record, while the index sets
// the place in the game's order, so the two can disagree on purpose.
struct Level {
  std::int32_t id;
  std::string name;
  std::int32_t index;
  bool hidden = false;
};

// Writes the level as a serialized asset with English settings only. The caption has three offsets
// for the two parts of "ap|ple", since a part lasts from its own offset to the next one.
std::string LevelDocument(const Level& level) {
  return R"({"type": "Velmoor.App.Puzzle.PuzzleLevel", "fields": {"_id": )" +
         std::to_string(level.id) + R"(, "_index": )" + std::to_string(level.index) +
         R"(, "_isHidden": )" + (level.hidden ? "true" : "false") +
         R"(, "_analyticsName": "Puzzle_)" + level.name +
         R"(", "LocalizedSettings": [)"
         R"({"Language": "English", "DisplayName": "ap|ple", "PuzzleCaptionOffsets": [0, 1, 2]}]}})";
}

class PuzzleStateTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    RegisterPuzzleGameTypes(Base::Reflection::Registry::Global());
    // The language list and the current language are static, so they are reset here and again in
    // TearDown to keep one test's choice out of the next.
    Localizator::Reset();
    auto languages = std::make_shared<Localizator::LanguageList>();
    languages->push_back(
        std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "English"));
    Localizator::SetLanguagesList(languages);
    // The list has to be set first, because the language is looked up in it by name.
    Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
    const auto root = CreateObject("UI", {}, true);
    const auto informer = root->AddComponent<UIInformer>();
    const auto panel = [&](const char* name) {
      return CreateObject(name, root->Transform(), true)->Transform().As<Platform::RectTransform>();
    };
    // The informer's references are set by field name, as no prefab is loaded here to fill them.
    Platform::Testing::SetField(*informer, "_hudPanel", Base::Any::From(panel("HUD")));
    Platform::Testing::SetField(*informer, "_foregroundPanel",
                                Base::Any::From(panel("Foreground")));
    Platform::Testing::SetField(*informer, "_frontPanel", Base::Any::From(panel("Front")));
    Platform::Testing::SetField(
        *informer, "_fadeoutImage",
        Base::Any::From(CreateWith<Platform::Image>("Fade", root->Transform())));
    Platform::Testing::SetField(
        *informer, "_closeSound",
        Base::Any::From(CreateWith<Platform::AudioSource>("CloseSound", root->Transform())));
    Platform::Resources::AddRoot(ContentDir() / "Resources");
  }

  void TearDown() override {
    // The state is stopped while the content and the base fixture's services still exist. The two
    // conditions cover a test that ended before Prepare made the machine or before a state was
    // scheduled.
    if (machine && machine->CurrentState()) machine->StopAndClear();
    machine.reset();
    content = nullptr;
    Localizator::Reset();
    BundlesTest::TearDown();
  }

  void Prepare(const std::vector<Level>& levels) {
    std::vector<Brisola::Funvale::AssetBundles::Testing::BundleSpec> bundles;
    bundles.push_back({"main", {{"Main/Badge.txt", "b"}}, {}, true});
    bundles.push_back({kContentBundle, {{"Puzzles/View/PuzzleView.prefab.json", kView}}, {}, true});
    std::vector<std::string> headers;
    for (const Level& level : levels) {
      const std::string header = "puzzles-level-" + std::to_string(level.id);
      headers.push_back(header);
      // Each level yields two bundles. For id 3, "puzzles-level-3" holds the level's document and
      // names "puzzles-level-3-content", which holds a text file.
      bundles.push_back(
          {header,
           {{"Puzzles/Levels/" + level.name + "_level.asset.json", LevelDocument(level)}},
           {header + "-content"},
           true});
      bundles.push_back(
          {header + "-content", {{"Puzzles/Levels/" + level.name + ".txt", level.name}}, {}, true});
    }
    Pack(bundles);
    std::string additional;
    for (const std::string& header : headers)
      additional += (additional.empty() ? "\"" : ", \"") + header + "\"";
    Describe(
        {{"Puzzles",
          R"({"type": "Velmoor.App.Puzzle.PuzzleGameContent", "fields": {)"
          R"("_id": 1, "_bundleBaseName": "puzzles", "_contentBundleName": "puzzles-content",)"
          R"( "_saveFileName": "puzzles.json", "_additionalContentBundleNames": [)" +
              additional +
              R"(], "_puzzleGeneralConfig": {"_viewInformer": {"_path": )"
              R"("Assets/AssetBundle/Puzzles/View/PuzzleView.prefab", "_bundleName": ")" +
              kContentBundle + R"("}, "_difficultySetSettings": [{"_squareGridSize": 30}]}}})"}});
    // The UI controller, the neighbours and the state machine are registered before the services
    // start, and the content is fetched from the started configuration. Only one content is
    // described, so it is at position 0.
    PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
    PermanentServicesCreator::Add<IPuzzleNeighbours>(std::make_shared<PuzzleNeighbours>());
    machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
    StartServices();
    content = FunvaleConfig::Instance()->AppContents().at(0).As<PuzzleGameContent>();
    ASSERT_TRUE(content);
  }

  std::shared_ptr<PuzzleGameState> Start() {
    auto state = std::make_shared<PuzzleGameState>();
    state->Init(content);
    // The state is given its content before the machine can enter it; the half second then lets it
    // open its level.
    machine->ScheduleState(state, true);
    StepSeconds(0.5f);
    return state;
  }
  // The tests set Complited through the returned pointer and expect the state to see it, so this
  // must be the live record and not a copy.
  std::shared_ptr<PuzzleLevelData> Record(std::int32_t levelId) const {
    return std::dynamic_pointer_cast<PuzzleGameState::StorageController>(
               content->GetContentLevelData(*Account()))
        ->Get(levelId);
  }

  Platform::Ref<PuzzleGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
};

// By index the order is 2, 3, 1, and without the hidden level 3, 1. Neither the order of the table
// nor that of the ids gives this result, so a missing sort shows.
const std::vector<Level> kLevels = {{1, "apple", 2}, {2, "hidden", 0, true}, {3, "fish", 1}};

TEST_F(PuzzleStateTest, TheVisibleLevelsInIndexOrderAndTheFirstNotCompletedOpens) {
  Prepare(kLevels);
  // Level 3 comes first by index, so completing it moves the opening on to level 1.
  Record(3)->Complited = true;
  const auto state = Start();
  ASSERT_EQ(state->Levels().size(), 2u) << "the hidden level never appears";
  EXPECT_EQ(state->Levels()[0]->ID(), 3);
  EXPECT_EQ(state->Levels()[1]->ID(), 1);
  EXPECT_EQ(state->CurrentLevelId(), 1);
  // A hidden level cannot be reached by asking for its id either.
  EXPECT_FALSE(state->GetLevel(2));
}

TEST_F(PuzzleStateTest, WithEveryLevelCompletedTheFirstOpens) {
  Prepare(kLevels);
  for (const std::int32_t id : {1, 2, 3}) Record(id)->Complited = true;
  const auto state = Start();
  // With nothing left to complete, the choice falls back to the first visible level. Level 2 has
  // the lowest index, 0, but is hidden, so the answer is 3.
  EXPECT_EQ(state->CurrentLevelId(), 3);
  EXPECT_EQ(state->GetLastNotCompletedLevelSequentialID()->ID(), 3);
}

TEST_F(PuzzleStateTest, TheBoardsLevelAgainCountsNoStartAndBuildsNothing) {
  Prepare(kLevels);
  const auto state = Start();
  const auto level = state->GetLevel(3);
  state->CreateLevelController(level, {});
  ASSERT_TRUE(state->Controller());
  const auto board = state->Controller();
  EXPECT_EQ(Record(3)->LevelStartCount, 1u);
  // The same level again must keep the same controller and leave the start count at 1, so a
  // repeated request neither loses the board's progress nor inflates the record.
  state->CreateLevelController(level, {});
  EXPECT_EQ(state->Controller(), board);
  EXPECT_EQ(Record(3)->LevelStartCount, 1u);
}

TEST_F(PuzzleStateTest, LeavingThenStoppingEndsTheContentOnce) {
  Prepare(kLevels);
  // Starts as true and is changed only by the callback, so together with the zero in backs it
  // shows that the callback never ran.
  bool completed = true;
  int backs = 0;
  const auto state = std::make_shared<PuzzleGameState>();
  // Start() is not used here, because the launch mode has to be set before Init.
  state->SetLaunchMode(LaunchMode::LearningPlan);
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  // Level 3 would be first in order, so ending up on level 1 shows that the requested level wins.
  state->StartPuzzleGame(state->GetLevel(1), [&](bool done) {
    completed = done;
    ++backs;
  });
  StepSeconds(0.5f);
  ASSERT_TRUE(state->Controller());
  EXPECT_EQ(state->CurrentLevelId(), 1);
  state->OnExitPuzzle(1);
  EXPECT_EQ(state->CurrentLevelId(), -1) << "the end is reported";
  EXPECT_FALSE(state->Controller());
  // With the id already at -1, a second report has to find nothing left to end.
  state->TrackEnd();
  EXPECT_EQ(state->CurrentLevelId(), -1);
  machine->StopAndClear();
  // Read only after the machine has stopped, so a callback made while the state shuts down would
  // be counted too.
  EXPECT_EQ(backs, 0);
  EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace Velmoor::App::Puzzle::Testing
