// The pet world's start from the save and the save's rules: the stored keys, old saves converted,
// nameless records healed, offline pet time, the egg and the elements rebuilt from the level
// table, the hatching, the skill exercise's progress, and bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/dino/DinoSkillExercise.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "tests/games/dino/flow/DinoWorldFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using Award = DinoPlayerLevelAward;
using State = InteractiveElementActivationState;

// The object's keys, sorted: the app's JSON writer orders every save's keys by name.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  // ordered_json hands the keys over in the order of the text, so this sort is what lets a caller
  // compare them with a Sorted() list. Only the top level counts; the keys of a nested object need
  // a call of their own on its dumped text.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Takes the list by value so that a test can write the expected keys in any order and still match
// the sorted result of Keys().
std::vector<std::string> Sorted(std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The default save time is evaluated anew at each call, so a record made without one counts as
// saved just now and gains no offline pet time worth a whole second. Tests of offline time pass an
// earlier moment instead.
DinoStateData Record(std::string name, std::int32_t index, std::int32_t seconds,
                     Base::DateTime saved = Base::DateTime::UtcNow()) {
  DinoStateData record;
  record.DinoLifeLineConfigName = std::move(name);
  record.DinoGrowthTargetIndex = index;
  record.TimeTillLastGrowthTargetCompleted = seconds;
  record.StateSaveTime = saved;
  return record;
}

TEST_F(DinoWorldTest, TheSaveIsWrittenWithItsKeysAndEnumerationsAsNumbers) {
  Prepare();
  const auto data = Data();
  EXPECT_EQ(data->PlayerLevel, 0);
  EXPECT_TRUE(data->ActivatedActiveElements.empty());
  EXPECT_FALSE(data->DinoStates) << "a new save has no records yet";
  data->ActivatedActiveElements = {Award::Ball, Award::WaterPool};
  data->DinoStates = std::vector<DinoStateData>{Record("DinoLifeLineConfig1", 2, 5)};
  // The assignments above change only the object in memory; the flush puts them into the file that
  // is read next.
  content->GetStorage(*Account())->FlushBuffers();

  const std::string file = SaveFile();
  EXPECT_EQ(Keys(file),
            Sorted({"PlayerLevel", "PlayerExpirience", "EggCares", "EggCaresTarget",
                    "NextCareOrBirthTime", "ActivatedActiveElements", "DinoGrowthTargetIndexes",
                    "CookingCompleted", "DinoStates", "DinoCookingTimes"}));
  auto json = nlohmann::json::parse(file);
  // Ball is stored as 17 and WaterPool as 22, in the order of the list. Renumbering the
  // enumeration would therefore change what existing saves mean.
  EXPECT_EQ(json["ActivatedActiveElements"], nlohmann::json({17, 22}));
  EXPECT_EQ(Keys(json["DinoStates"][0].dump()),
            Sorted({"DinoLifeLineConfigName", "DinoGrowthTargetIndex",
                    "TimeTillLastGrowthTargetCompleted", "StateSaveTime"}));
  EXPECT_TRUE(json["DinoStates"][0]["StateSaveTime"].is_string());
}

// The old form has only a list of indexes. Each entry becomes one record, named by its position
// counted from 1: [3,-2] gives DinoLifeLineConfig1 with index 3 and DinoLifeLineConfig2 with index
// 0.
TEST_F(DinoWorldTest, ASaveWithoutRecordsIsConvertedAndFlushedAtTheWorldsStart) {
  Prepare({}, R"({"PlayerLevel":2,"DinoGrowthTargetIndexes":[3,-2],"EggCaresTarget":2,
               "NextCareOrBirthTime":30})");
  EXPECT_FALSE(Data()->DinoStates) << "converted at the world's start, not when read";
  Start();
  // The file is read while the world still runs, so the records in it can only come from a flush
  // during the start and not from leaving.
  auto json = nlohmann::json::parse(SaveFile());
  ASSERT_TRUE(json["DinoStates"].is_array());
  ASSERT_EQ(json["DinoStates"].size(), 2u);
  EXPECT_EQ(json["DinoStates"][0]["DinoLifeLineConfigName"], "DinoLifeLineConfig1");
  EXPECT_EQ(json["DinoStates"][0]["DinoGrowthTargetIndex"], 3);
  EXPECT_EQ(json["DinoStates"][1]["DinoLifeLineConfigName"], "DinoLifeLineConfig2");
  EXPECT_EQ(json["DinoStates"][1]["DinoGrowthTargetIndex"], 0) << "a saved index below 0 reads 0";
  EXPECT_EQ(Controller()->DinoControllers().size(), 2u);
}

TEST_F(DinoWorldTest, NamelessRecordsAreHealedByTheirPositionWithoutAFlush) {
  Prepare();
  // Positions 0 and 2 lack a name and get the number position + 1, hence 1 and 3. The named record
  // between them stays as it is but still counts as a position. The third name is given although
  // the test's bundle holds only two kinds.
  Data()->DinoStates = std::vector<DinoStateData>{
      Record("", 0, 0), Record("DinoLifeLineConfig2", 0, 0), Record("", 0, 0)};
  // Puts the nameless records on disk first. Without this the last check would look at a file that
  // never had these records, and would say nothing about whether healing flushes.
  content->GetStorage(*Account())->FlushBuffers();
  Start();
  std::vector<std::string> names;
  for (const DinoStateData& record : *Data()->DinoStates)
    names.push_back(record.DinoLifeLineConfigName);
  EXPECT_EQ(names, (std::vector<std::string>{"DinoLifeLineConfig1", "DinoLifeLineConfig2",
                                             "DinoLifeLineConfig3"}));
  EXPECT_EQ(SaveFile().find("DinoLifeLineConfig3"), std::string::npos) << "not flushed here";
}

// The gain is the closed time divided by the ratio, whole pet seconds only: 1000 / 250 = 4, so 7
// becomes 11, while 249 / 250 gives nothing. A ratio of 0 adds nothing instead of dividing by it,
// and a sum past the 32-bit maximum stops there: most - 10 plus a million reads most.
TEST_F(DinoWorldTest, OfflineTimeAddsPetSecondsAtTheRatio) {
  struct Case {
    std::int32_t ratio;
    double closedSeconds;
    std::int32_t petSeconds, expected;
  };
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  for (const Case& c : {Case{250, 1000, 7, 11}, Case{250, 249, 7, 7}, Case{0, 1000, 7, 7},
                        Case{250, 0.5, 7, 7}, Case{1, 1e6, most - 10, most}}) {
    SCOPED_TRACE(testing::Message() << c.ratio << " " << c.closedSeconds);
    WorldSpec spec;
    spec.offlineRatio = c.ratio;
    Prepare(spec);
    // Moving the save time back stands for the time the app was closed, so the test does not have
    // to wait.
    Data()->DinoStates =
        std::vector<DinoStateData>{Record("DinoLifeLineConfig1", 0, c.petSeconds,
                                          Base::DateTime::UtcNow().AddSeconds(-c.closedSeconds))};
    Start();
    EXPECT_EQ((*Data()->DinoStates)[0].TimeTillLastGrowthTargetCompleted, c.expected);
    // Each case needs its own bundle and save, so the fixture is rebuilt by hand. The SetUp after
    // the last case leaves a live fixture for the TearDown that gtest itself calls at the end.
    TearDown();
    SetUp();
  }
}

TEST_F(DinoWorldTest, TheEggAndTheElementsFollowTheLevelTable) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int32_t, Award>> levels;
    std::vector<Award> elements, opened;
    std::int32_t level;
    int dinos;
    bool eggShown;
    std::vector<State> states;
  };
  // An egg shows while there are fewer pets than one plus the Dino awards of the finished levels.
  // At level 2 with Ball and Dino that is 1 + 1 = 2 eggs, so one pet leaves an egg and two hide
  // it. An element is InBox once its level is finished, Activated once opened, and otherwise
  // Deactivated. One award serves one element: of two Ball elements only the first is InBox.
  const Case cases[] = {
      {"a new child",
       {{20, Award::CookingPlace}},
       {Award::CookingPlace},
       {},
       0,
       0,
       true,
       {State::Deactivated}},
      {"a second egg due",
       {{20, Award::Ball}, {20, Award::Dino}},
       {Award::Ball},
       {},
       2,
       1,
       true,
       {State::InBox}},
      {"the ball opened",
       {{20, Award::Ball}, {20, Award::Dino}},
       {Award::Ball},
       {Award::Ball},
       2,
       1,
       true,
       {State::Activated}},
      {"two elements, one award",
       {{20, Award::Ball}},
       {Award::Ball, Award::Ball},
       {},
       1,
       1,
       false,
       {State::InBox, State::Deactivated}},
      {"every egg hatched",
       {{20, Award::CookingPlace}, {20, Award::Dino}},
       {Award::CookingPlace},
       {},
       2,
       2,
       false,
       {State::InBox}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldSpec spec;
    spec.levels = c.levels;
    spec.elements = c.elements;
    Prepare(spec);
    const auto data = Data();
    data->PlayerLevel = c.level;
    data->ActivatedActiveElements = c.opened;
    std::vector<DinoStateData> records;
    for (int i = 0; i < c.dinos; ++i)
      records.push_back(Record("DinoLifeLineConfig" + std::to_string(i + 1), 0, 0));
    // With no pets the field stays unset, as in a new save, which is not the same as an empty
    // list.
    if (c.dinos > 0) data->DinoStates = records;
    Start();
    const auto controller = Controller();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->DinoControllers().size(), static_cast<std::size_t>(c.dinos));
    EXPECT_EQ(controller->_dinoEgg->ActiveSelf(), c.eggShown);
    if (c.eggShown) {
      EXPECT_TRUE(controller->_dinoEggAnimator->GetBool("On")) << "a shown egg asks for care";
      // Both values come from the fixture's configuration: three cares, 30 s apart. They are set
      // by the start, since this test never writes them.
      EXPECT_EQ(data->EggCaresTarget, 3);
      EXPECT_EQ(data->NextCareOrBirthTime, 30);
      EXPECT_TRUE(SaveExists()) << "flushed when the egg is set up";
    }
    std::vector<State> states;
    for (const auto& element : Elements()) {
      // Holds for Deactivated elements too: each one is set up exactly once, whatever its state.
      EXPECT_EQ(element->InitCount, 1);
      states.push_back(element->State);
    }
    EXPECT_EQ(states, c.states);
    TearDown();
    SetUp();
  }
}

TEST_F(DinoWorldTest, TheFirstHatchingMakesAPetOfTheFirstKindAndTheSkillProgressTwo) {
  Prepare();
  DinoSkillExercise exercise;
  EXPECT_EQ(exercise.Progress(), 0) << "a child who never played";
  Start();
  // A count above zero, so that the reset to 0 by the hatching can be seen.
  Data()->EggCares = 2;
  // Called directly on the controller, so the hatching's effects on the save are tested without
  // the mini-game.
  Controller()->BornDino();
  const auto data = Data();
  ASSERT_EQ(Controller()->DinoControllers().size(), 1u);
  EXPECT_EQ(data->EggCares, 0);
  EXPECT_EQ(data->EggCaresTarget, 3);
  ASSERT_TRUE(data->DinoStates);
  ASSERT_EQ(data->DinoStates->size(), 1u);
  EXPECT_EQ((*data->DinoStates)[0].DinoLifeLineConfigName, "DinoLifeLineConfig1");
  EXPECT_EQ(data->PlayerLevel, 1) << "the hatching's 20 points finish level 0";
  // Level 0 awards the CookingPlace and not a Dino, so one pet uses up the only egg due so far.
  EXPECT_FALSE(Controller()->_dinoEgg->ActiveSelf());
  EXPECT_EQ(exercise.Progress(), 2);
  // Nothing here stops the world or flushes, so the hatching must have written the file itself.
  auto json = nlohmann::json::parse(SaveFile());
  EXPECT_EQ(json["PlayerLevel"], 1);
  EXPECT_EQ(json["DinoStates"].size(), 1u);
}

TEST_F(DinoWorldTest, AnEggPastTheLastKindHatchesTheLastKind) {
  WorldSpec spec;
  // Two Dino awards finished at level 2 make 1 + 2 = 3 eggs due against two pets. The third row
  // keeps level 2 inside the table.
  spec.levels = {{20, Award::Dino}, {20, Award::Dino}, {20, Award::None}};
  Prepare(spec);
  Data()->PlayerLevel = 2;
  Data()->DinoStates = std::vector<DinoStateData>{Record("DinoLifeLineConfig1", 0, 0),
                                                  Record("DinoLifeLineConfig2", 0, 0)};
  Start();
  EXPECT_TRUE(Controller()->_dinoEgg->ActiveSelf()) << "a third egg is due";
  Controller()->BornDino();
  ASSERT_EQ(Data()->DinoStates->size(), 3u);
  // The bundle has two kinds, so the third pet repeats the second kind instead of asking for a
  // missing DinoLifeLineConfig3.
  EXPECT_EQ((*Data()->DinoStates)[2].DinoLifeLineConfigName, "DinoLifeLineConfig2");
}

TEST_F(DinoWorldTest, VoiceOverHintsKeepTenSecondsApart) {
  WorldSpec spec;
  spec.wishAfter = 10000.0f;  // the pet's own wish stays away
  Prepare(spec);
  Data()->DinoStates = std::vector<DinoStateData>{Record("DinoLifeLineConfig1", 0, 0)};
  Start();
  ASSERT_EQ(Controller()->DinoControllers().size(), 1u);
  const Platform::Ref<DinoController> dino = Controller()->DinoControllers()[0];
  struct Case {
    float after;  // seconds since the last wish
    GrowthTargetType target;
    int eatHints, playHints;  // logged so far
  };
  // The world starts as if a hint had come 9 s before; a dropped hint does not move the window.
  const Case cases[] = {{0.5f, GrowthTargetType::ToEat, 0, 0},
                        {1.0f, GrowthTargetType::ToEat, 1, 0},
                        {9.0f, GrowthTargetType::ToPlayWithBall, 1, 0},
                        {1.5f, GrowthTargetType::ToPlayWithBall, 1, 1},
                        {10.5f, GrowthTargetType::ToSleep, 1, 1},
                        {10.5f, GrowthTargetType::ToEat, 2, 1},
                        {5.0f, GrowthTargetType::ToEat, 2, 1}};
  // The counts in the table add up over all cases, so lines logged during the start must not be
  // among them.
  ClearLog();
  // From the assumed 9 s, 0.5 makes 9.5 and is dropped; 1.0 more makes 10.5 and is spoken, which
  // restarts the window. Then 9.0 is dropped and 1.5 more makes 10.5 again. ToSleep adds to
  // neither count, and the final 5.0 is too soon after the second eating hint.
  for (const Case& c : cases) {
    StepSeconds(c.after);
    // The event is raised by hand, so the moment and the target of each wish are the test's and
    // not the pet's.
    dino->OnGrowthTargetChanged.Raise(dino, c.target);
    EXPECT_EQ(CountLog("To eat!!"), c.eatHints) << c.after;
    EXPECT_EQ(CountLog("To play!!"), c.playHints) << c.after;
  }
}

TEST_F(DinoWorldTest, LeavingStoresTheWorld) {
  Prepare();
  Data()->PlayerLevel = 1;
  Data()->DinoStates = std::vector<DinoStateData>{
      Record("DinoLifeLineConfig2", 0, 3, Base::DateTime::UtcNow().AddSeconds(-3600))};
  Start();
  ASSERT_TRUE(Controller());
  Stop();
  auto json = nlohmann::json::parse(SaveFile());
  ASSERT_EQ(json["DinoStates"].size(), 1u);
  EXPECT_EQ(json["DinoStates"][0]["DinoLifeLineConfigName"], "DinoLifeLineConfig2");
  EXPECT_EQ(json["PlayerLevel"], 1);
  // The older list of indexes is still written beside the records, one entry per pet. The hour
  // away adds 3600 / 250 = 14 pet seconds to the 3 stored, past the 10 at which the wish is due,
  // yet the index remains 0.
  EXPECT_EQ(json["DinoGrowthTargetIndexes"], nlohmann::json({0}));
}

TEST_F(DinoWorldTest, BadInputGivesOneErrorAndANeutralWorld) {
  {
    SCOPED_TRACE("a corrupt save");
    Prepare({}, "{\"PlayerLevel\": 3, oops");
    Start();
    ASSERT_TRUE(Controller());
    EXPECT_EQ(Data()->PlayerLevel, 0) << "a fresh world";
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "dino.json.corrupt"))
        << "the unreadable file is kept aside";
    TearDown();
    SetUp();
  }
  {
    SCOPED_TRACE("no world template");
    WorldSpec spec;
    spec.withWorld = false;
    Prepare(spec);
    Start();
    EXPECT_FALSE(Controller());
    // A missing template is reported once and leaves no controller; the state then heads back to
    // the menu, which the test checks after 3 s.
    EXPECT_EQ(CountLog("world template is missing", Platform::LogType::Error), 1);
    StepSeconds(3.0f);
    EXPECT_TRUE(MenuIsNext());
    TearDown();
    SetUp();
  }
  {
    SCOPED_TRACE("no configuration");
    WorldSpec spec;
    spec.withConfig = false;
    Prepare(spec,
            R"({"PlayerLevel":1,"DinoStates":[{"DinoLifeLineConfigName":"DinoLifeLineConfig1"}]})");
    Start();
    ASSERT_TRUE(Controller());
    // Without the configuration no pet can be built, but the world itself still starts.
    EXPECT_TRUE(Controller()->DinoControllers().empty());
    EXPECT_EQ(CountLog("has no DinoConfig", Platform::LogType::Error), 1);
    // Leaving stores the world while it has no pets. The saved record must outlive that, or one
    // start without a configuration would cost the child the dinosaur.
    Stop();
    EXPECT_NE(SaveFile().find("DinoLifeLineConfig1"), std::string::npos) << "nothing lost";
    TearDown();
    SetUp();
  }
  {
    SCOPED_TRACE("no voice-over item for the language nor English");
    WorldSpec spec;
    spec.withEnglishVoice = false;
    Prepare(spec);
    Start();
    EXPECT_EQ(Controller()->CurrentLocalizationItem(), nullptr);
    // Asked twice on purpose: the result is null both times, but the error is logged only once.
    EXPECT_EQ(Controller()->CurrentLocalizationItem(), nullptr);
    EXPECT_EQ(CountLog("nor English", Platform::LogType::Error), 1);
  }
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
