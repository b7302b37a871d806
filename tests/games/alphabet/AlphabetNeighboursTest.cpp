// What the alphabet game gives the rest of the app: its skill exercise (completed letters of the
// records against the language's letter count), its learning-plan level (the letter bundles of
// the content language, the letter loaded from its bundle, the object offered), and, in the app
// as it starts, its neighbours and the pairing of its content with its state.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/Localizator.h"
#include "games/alphabet/AlphabetLearningPlanLevelDescriptor.h"
#include "games/alphabet/AlphabetNeighbours.h"
#include "games/alphabet/AlphabetSkillExercise.h"
#include "platform/assets/Resources.h"
#include "shell/app/context/AppContext.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/games/alphabet/AlphabetStateFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

using Descriptor = AlphabetLearningPlanLevelDescriptor;
using Quarn::Engine::Localization::Localizator;

// The three letters carry the records' ids: 1 is A, 2 is B and 3 is the German C. The interface
// language is English from SetUp, so the phase end is taken from the ENGLISH row, 26, and not from
// the German 30.
TEST_F(AlphabetStateTest, TheSkillExerciseCountsCompletedLettersAgainstTheLanguagesAlphabet) {
  Prepare(ThreeLetters());
  auto exercise = Platform::ScriptableObject::CreateInstance<AlphabetSkillExercise>();
  exercise->_exerciseName = "Letters";
  exercise->_levels = {Skills::LevelPhasesSkillExerciseBase::AllLevels};
  exercise->_languageLetterCount = {{"GERMAN", 30}, {"ENGLISH", 26}};
  // The exercise is never handed a content object; it has to find the descriptor the fixture took
  // from the configuration, because the records changed below belong to that one.
  ASSERT_EQ(exercise->GetContent(), content);

  EXPECT_EQ(exercise->GetInfo().Progress(), 0) << "nothing completed yet";
  EXPECT_EQ(exercise->GetInfo().PhaseEnd(), 26);
  // Completed letters of every language count.
  Record(1)->Complited = true;
  Record(3)->Complited = true;
  // A letter that was started but not completed adds nothing: letter 2 has three starts here, and
  // the progress stays 2, from letters 1 and 3.
  Record(2)->LevelStartCount = 3;
  EXPECT_EQ(exercise->GetInfo().Progress(), 2);
  EXPECT_EQ(exercise->GetInfo().Name, "Letters");

  // The row's key is matched by its exact spelling. "English" does not answer for ENGLISH, so the
  // phase end falls back to 20 here, as it does for an empty table.
  exercise->_languageLetterCount = {{"GERMAN", 30}, {"English", 26}};
  EXPECT_EQ(exercise->GetInfo(5).PhaseEnd(), 20) << "no row for ENGLISH";
  exercise->_languageLetterCount.clear();
  EXPECT_EQ(exercise->GetInfo(25).Progress(), 20) << "the total caps the progress";
}

// The plan descriptor keeps its letter list, its state machine and the last object offered in
// statics, so they are reset both before and after each test; otherwise the result would depend on
// the order in which tests run.
class AlphabetPlanLevelTest : public AlphabetStateTest {
 protected:
  void SetUp() override {
    AlphabetStateTest::SetUp();
    Descriptor::ResetShared();
    Prepare(ThreeLetters());
  }
  void TearDown() override {
    // A plan level runs on the descriptor's own static machine, which the base TearDown does not
    // know of. It is stopped first, while the content and bundles its state uses still exist.
    auto& plan = Descriptor::GameStateMachine();
    if (plan.CurrentState()) plan.StopAndClear();
    Descriptor::ResetShared();
    AlphabetStateTest::TearDown();
  }
  Platform::Ref<Descriptor> Make(std::int32_t letterIndex, bool isObject = false) {
    auto descriptor = Platform::ScriptableObject::CreateInstance<Descriptor>();
    descriptor->_letterIndex = letterIndex;
    descriptor->_isObject = isObject;
    // Each descriptor made here carries the same names, whatever its index. Only the index decides
    // which bundle is loaded, so Make(0) is still called "Alphabet B" in English.
    descriptor->_languageSettings = {{"English", "B", ""}, {"German", "Be", ""}};
    return descriptor;
  }
  static std::vector<std::string> LetterBundleNames() {
    // A list that was never built comes back as a null pointer and is reported as no names at all.
    std::vector<std::string> names;
    if (const auto* list = Descriptor::LetterBundles())
      for (const auto& entry : *list) names.push_back(entry->BundleName());
    return names;
  }
  // The content plays in the interface language.
  static void SpeakIn(const char* language) {
    Localizator::SetCurrentLanguage(Localizator::GetLanguage(language));
  }
};

TEST_F(AlphabetPlanLevelTest, TheLetterListIsTheLanguagesLetterBundlesRebuiltWhenItChanges) {
  const auto b = Make(1);
  EXPECT_EQ(b->Name(), "Alphabet B");
  EXPECT_EQ(b->Icon(), Skills::Skill::Reading);
  // The number is pinned beside the name, so that reordering the enumeration fails here.
  EXPECT_EQ(static_cast<int>(b->Icon()), 3);
  EXPECT_TRUE(b->LoadBundlesForLevel()) << "the letter ships with the app";
  // Prepare also packs alphabet-content and alphabet-content-loc-english, which share the prefix
  // and must not appear. The index counts from 0 in this list, so index 1 is
  // alphabet-b-loc-english.
  EXPECT_EQ(LetterBundleNames(),
            (std::vector<std::string>{"alphabet-a-loc-english", "alphabet-b-loc-english"}));
  ASSERT_TRUE(b->LevelBundle());
  EXPECT_EQ(b->LevelBundle()->BundleName(), "alphabet-b-loc-english");

  SpeakIn("German");
  // The index counts within the current language's list and not over all letters: C has the level
  // index 2 in its document, yet it is letter 0 in German, being the only one.
  const auto first = Make(0);
  EXPECT_TRUE(first->LoadBundlesForLevel());
  EXPECT_EQ(LetterBundleNames(), std::vector<std::string>{"alphabet-c-loc-german"});
  EXPECT_EQ(first->LevelBundle()->BundleName(), "alphabet-c-loc-german");
  // B's English bundle is no German letter: the list has no second letter.
  EXPECT_FALSE(b->LoadBundlesForLevel());
  // A failed load must also drop the English bundle held from before, or the level would go on
  // with a letter of the wrong language.
  EXPECT_FALSE(b->LevelBundle());
  EXPECT_FALSE(Make(5)->LoadBundlesForLevel()) << "outside the list";

  SpeakIn("English");
  EXPECT_TRUE(b->LoadBundlesForLevel());
  EXPECT_EQ(b->LevelBundle()->BundleName(), "alphabet-b-loc-english");
}

TEST_F(AlphabetPlanLevelTest, APlanLevelDocumentFillsItsFields) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it. The asset is then asked for without the ".asset.json" ending.
  std::ofstream(resources / "BLetter.asset.json") << R"({
    "type": "Velmoor.App.Alphabet.AlphabetLearningPlanLevelDescriptor",
    "fields": {"_letterIndex": 1, "_isObject": true,
               "_languageSettings": [{"_language": "English", "_letterName": "B",
                                      "_object": "Ball"}]}})";
  const auto loaded = Platform::Resources::Load<Descriptor>("BLetter");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->_letterIndex, 1);
  EXPECT_TRUE(loaded->_isObject);
  ASSERT_EQ(loaded->_languageSettings.size(), 1u);
  EXPECT_EQ(loaded->_languageSettings[0]._object, "Ball");
  EXPECT_EQ(loaded->Name(), "Alphabet B");
}

TEST_F(AlphabetPlanLevelTest, NoObjectIsOfferedTwiceInARowWhileTheLetterHasAnother) {
  const auto b = Make(1, true);
  Manager()->LoadBundles(*content);
  const auto level = Level(2);
  ASSERT_TRUE(level);
  std::set<std::string> offered;
  // Empty before the first pick; an empty optional differs from any string, so the first round
  // passes the comparison.
  std::optional<std::string> last;
  // With two objects, never repeating the last one means strict alternation, such as B21, B22,
  // B21, so twenty rounds are certain to offer both.
  for (int i = 0; i < 20; ++i) {
    const std::optional<std::string> object = b->PickObject(*level);
    ASSERT_TRUE(object);
    EXPECT_NE(object, last) << i;
    offered.insert(*object);
    last = object;
  }
  EXPECT_EQ(offered, (std::set<std::string>{"B21", "B22"}));
  // The memory is shared by every alphabet level, for its letter only.
  const auto again = Make(1, true);
  // A fresh descriptor with a memory of its own could offer the last object again; this one has to
  // know what the other descriptor offered.
  EXPECT_NE(again->PickObject(*level), last);
  const auto single = Level(1);
  const auto a = Make(0, true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a->PickObject(*single), "A11") << "its only object";
}

TEST_F(AlphabetPlanLevelTest, StartingTheLevelPlaysTheLetterFromItsBundleInThePlansState) {
  const auto b = Make(1, true);
  // Load comes before StartLevel, since the level that is started is read from the bundle loaded
  // here.
  ASSERT_TRUE(b->Load());
  const auto started = b->StartLevel([] {}, nullptr);
  const auto state = std::dynamic_pointer_cast<AlphabetGameState>(started);
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->IsLearningPlanSubState());
  ASSERT_TRUE(state->CurrentLevel());
  EXPECT_EQ(state->CurrentLevel()->ID(), 2);
  EXPECT_EQ(state->CurrentLevel(), b->LoadedLevel());
  EXPECT_EQ(b->LoadedLevel()->Bundle, b->LevelBundle()) << "the level knows its bundle";
  EXPECT_EQ(content->GetLevelById(2), b->LoadedLevel()) << "handed to the content";
  EXPECT_EQ(Record(2)->LevelStartCount, 1u);
}

// The app as it starts.
class AlphabetInAppTest : public App::Testing::ShellAppTest {};

TEST_F(AlphabetInAppTest, TheStartUpMakesTheNeighboursAndTheContentRunsInTheGamesState) {
  LoadEntry();
  const auto neighbours =
      Quarn::Service::ServiceContainer::PermanentServices()->TryGetService<IAlphabetNeighbours>();
  EXPECT_TRUE(std::dynamic_pointer_cast<AlphabetNeighbours>(neighbours));
  // The content is a bare instance with no document behind it, so finding its state cannot depend
  // on any configured field.
  const auto content = Platform::ScriptableObject::CreateInstance<AlphabetGameContent>();
  EXPECT_TRUE(std::dynamic_pointer_cast<AlphabetGameState>(
      AppContext::CreateStateForContent(content.As<Platform::ScriptableObject>())));
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
