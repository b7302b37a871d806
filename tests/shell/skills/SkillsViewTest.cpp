// The skills screen over a fixture configuration (two skills, exercises tied to a game whose
// bundle waits on the loopback server) and the real asset manager: the level and skill items,
// the chosen skill's exercises ready first and one at a time, collecting a ready phase, a game
// opened from the screen that starts once, closing with the overlay up, the debug "+1", the
// exercise numbers, the rows the shipped screen draws and taps, and the shipped view templates.

#include <gtest/gtest.h>

#include "framework/core/services/IService.h"
#include "framework/storage/StorageService.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/skills/SkillsConfig.h"
#include "shell/skills/SkillsExerciseCompleteView.h"
#include "shell/skills/SkillsLevelProgressViewController.h"
#include "shell/skills/SkillsService.h"
#include "shell/skills/SkillsView.h"
#include "shell/skills/TrainSkillsController.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/app/gamestates/GameKitFixture.h"
#include "tests/shell/content/bundles/BundlesFixture.h"
#include "tests/shell/skills/SkillsFixtureConfig.h"

namespace Velmoor::App::Skills {
namespace {

// An exercise of one game, `Completed` of its tasks done.
class GameExercise final : public LevelPhasesSkillExerciseBase {
 public:
  // How far the exercise is, read afresh on each GetInfo(), so a test moves the exercise by
  // setting this and then having the service actualize its infos.
  std::int32_t Completed = 0;
  Base::Func<Platform::Ref<AppContentBase>> Content;
  SkillExerciseData GetInfo() override { return GetSkillStateForCompleted(Completed, 0); }
  // With no Content set the game has no content and the caller gets an empty reference, just as
  // when the lookup in Content finds nothing.
  Platform::Ref<AppContentBase> GetContent() override {
    return Content ? Content() : Platform::Ref<AppContentBase>();
  }
};

// Math ("count" 3/6/10, "compare" 2/4) and Logic ("sort" 4), every exercise of one game, whose
// id every skill entry lists; the level table 5, 10, 20.
struct FixtureSkills {
  // Shared with the service through SetConfig(); the exercises are registered in it by Add().
  Platform::Ref<SkillsConfig> config;
  // Kept apart from the other two because it is the only exercise whose Completed the fixture
  // moves.
  Platform::Ref<GameExercise> count;

  FixtureSkills(GameContentId game, const Base::Func<Platform::Ref<AppContentBase>>& content) {
    config = Platform::ScriptableObject::CreateInstance<SkillsConfig>();
    // The level thresholds. With 4 tasks done in all, the total is still under the first one, so
    // the screen shows level 1 with 4 of 5.
    config->Levels = {{5}, {10}, {20}};
    // The numbers are running totals, not phase lengths: "count" ends its phases at 3, 6 and 10
    // tasks, so 4 done means the first is passed and the second is under way.
    count = Add(Skill::Math, "count", {3, 6, 10}, game, content);
    Add(Skill::Math, "compare", {2, 4}, game, content);
    Add(Skill::Logic, "sort", {4}, game, content);
  }
  // Registers one exercise under `skill` with the game as its only content id. Since all three
  // entries list the same game, an item of any of them can name both skills as its wagon skills.
  Platform::Ref<GameExercise> Add(Skill skill, std::string name, std::vector<std::int32_t> levels,
                                  GameContentId game,
                                  const Base::Func<Platform::Ref<AppContentBase>>& content) {
    auto exercise = Fixtures::AddSkillExercise<GameExercise>(config, skill, std::move(name),
                                                             std::move(levels), {game});
    exercise->Content = content;
    return exercise;
  }
  // The first look collects silently; then "count" passes its first phase (ready), the others
  // stay within theirs.
  void MakeCountReady(SkillsService& service) {
    // The order matters. The service first looks at the exercises with nothing done, and only then
    // does "count" go from 0 to 4. Set before that first look, the passed phase at 3 would be
    // collected silently and no test would find anything ready.
    service.SetConfig(config);
    service.ActualizeSkillInfos();
    service.HasAnyCompleted();
    count->Completed = 4;
    service.ActualizeSkillInfos();
  }
};

// The screen on `root` with its loading overlay, as the template has it.
Platform::Ref<SkillsView> OpenScreen(const Platform::Ref<Platform::GameObject>& root,
                                     const Platform::Ref<Platform::GameObject>& loading) {
  // The overlay starts as a child of the screen, transparent and inactive, so IsShowed() turns
  // true only once something fades it in.
  loading->Transform()->SetParent(root->Transform(), false);
  auto canvas = loading->AddComponent<Platform::CanvasGroup>();
  canvas->SetAlpha(0.0f);
  loading->SetActive(false);
  root->AddComponent<FadingViewHandler>()->LoadingCanvas = canvas;
  // The view goes on last, when the overlay and its handler are already in place. Tests read
  // Level() and Skills() straight after this call, without a step in between.
  return root->AddComponent<SkillsView>();
}

// Finds the item by its skill rather than by position, so the tests don't depend on the order of
// the list; nullptr when the view has no item of that skill.
SkillsView::SkillItemPtr SkillItemOf(const Platform::Ref<SkillsView>& view, Skill skill) {
  for (const auto& item : view->Skills())
    if (item->Info->Skill == skill) return item;
  return nullptr;
}

// Runs the screen against one packed bundle and its content description. Each test starts with
// "count" ready to collect, the other two exercises untouched and no skill chosen.
class SkillsViewTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    // The bundle is packed and its content described before the services start, so the game has
    // something to download once an exercise is clicked.
    Pack({{"alpha-content", {{"Alpha/Ball.txt", "ball"}}, {}, false}});
    Describe(
        {{"Alphabet",
          R"({"type": "BundlesTest.TestContent", "fields": {"_id": 3, "_baseName": "alpha"}})"}});
    service = std::make_shared<SkillsService>(std::make_shared<Quarn::Storage::StorageService>());
    // Added before StartServices(), so that the skills service starts together with the permanent
    // ones.
    PermanentServicesCreator::Add(service);
    StartServices();
    Serve();
    Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
    // The view's shared data and the selected skill are static and outlive a test. Without these
    // two resets a skill chosen by an earlier test would still be chosen when the next screen
    // opens.
    SkillsView::ResetShared();
    TrainSkillsController::SetSelectedSkill(Skill::All);
    // The content is looked up when an exercise asks for it, not here, so the config of that
    // moment is used; without a config the exercise has no content.
    skills.emplace(GameContentId::Alphabet, [] {
      const auto config = FunvaleConfig::Instance();
      return config ? config->GetContentById(GameContentId::Alphabet)
                    : Platform::Ref<AppContentBase>();
    });
    skills->MakeCountReady(*service);
  }
  // The fixture's own references go before the base class takes its services down, and the static
  // selection is put back for whichever test runs next.
  void TearDown() override {
    skills.reset();
    TrainSkillsController::SetSelectedSkill(Skill::All);
    service.reset();
    BundlesTest::TearDown();
  }
  Platform::Ref<SkillsView> OpenScreen() {
    // The qualifier is needed: inside the class the member of the same name hides the namespace
    // function, and an unqualified call would not find it.
    return Skills::OpenScreen(CreateObject("SkillsView"), CreateObject("Loading"));
  }
  // The shipped screen, its rows drawn from its own row templates.
  Platform::Ref<SkillsView> OpenShippedScreen() {
    // Behind the fixture's own resources, so that its services keep what they found.
    Platform::Resources::AddRoot(ContentDir() / "Resources");
    // A copy is opened, not the loaded template itself, so rows and state added by a test don't
    // end up in the resource. An empty result is left for the test's ASSERT_TRUE to report.
    const auto copy = Platform::Object::Instantiate(
        Platform::Resources::Load<Platform::GameObject>(SkillsView::ResourcePath));
    return copy ? copy->GetComponent<SkillsView>() : Platform::Ref<SkillsView>();
  }
  // One string for each row, name then state, as in "count 4/6". A missing row or an unwired text
  // gives "?" instead of being skipped, so the comparison shows which place is wrong.
  static std::vector<std::string> RowTexts(
      const std::vector<Platform::Ref<SkillsView::Row>>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows)
      texts.push_back(row && row->NameText && row->StateText
                          ? row->NameText->Text() + " " + row->StateText->Text()
                          : "?");
    return texts;
  }
  // The items' names in list order; an item whose name has no value yet counts as an empty string,
  // so it still takes its place in the comparison.
  std::vector<std::string> ExerciseNames(const Platform::Ref<SkillsView>& view) {
    std::vector<std::string> names;
    for (const auto& item : view->Exercises()) names.push_back(item->Name->Value().value_or(""));
    return names;
  }

  // Optional because it can only be built in SetUp(), after the services have started, and must be
  // dropped again in TearDown().
  std::optional<FixtureSkills> skills;
  std::shared_ptr<SkillsService> service;
};

TEST_F(SkillsViewTest, TheChosenSkillsExercisesComeReadyFirstOneAtATime) {
  auto view = OpenScreen();
  // Level 1 runs up to the first threshold, 5. Only "count" has tasks done, so the progress is 4 +
  // 0 + 0 = 4.
  EXPECT_EQ(view->Level(), 1);
  EXPECT_EQ(view->Progress(), 4);
  EXPECT_EQ(view->ProgressMax(), 5);
  ASSERT_EQ(view->Skills().size(), 2u);
  const auto mathItem = SkillItemOf(view, Skill::Math);
  // The Math badge comes from "count" alone: "compare" and "sort" have nothing done and so nothing
  // to collect.
  EXPECT_TRUE(mathItem->HasNew);
  EXPECT_FALSE(SkillItemOf(view, Skill::Logic)->HasNew);
  EXPECT_EQ(mathItem->Name->Value(), "Math");

  view->OnSkillSelected(mathItem, true);
  EXPECT_LE(view->Exercises().size(), 1u) << "one item, then a pause";
  // Long enough for both Math items to arrive; the tests that wait for a single item step 0.2
  // seconds.
  StepSeconds(0.3f);
  EXPECT_EQ(ExerciseNames(view), (std::vector<std::string>{"count", "compare"}))
      << "the ready one first";
  const auto& ready = view->Exercises()[0];
  EXPECT_EQ(ready->State, ExerciseState::ReadyToCollect);
  ASSERT_EQ(ready->WagonSkills.size(), 2u) << "every skill of the game, last entry first";
  EXPECT_EQ(ready->WagonSkills[0]->Name->Value(), "Logic");
  EXPECT_EQ(ready->WagonSkills[1]->Name->Value(), "Math");

  // Choosing again before the items are in shows only the second skill's.
  view->OnSkillSelected(mathItem, true);
  // These calls share one frame with the Math choice above, so its items are still pending. Were
  // that earlier run not stopped, "count" or "compare" would turn up beside "sort" during the half
  // second that follows.
  view->OnSkillSelected(SkillItemOf(view, Skill::Logic), true);
  view->OnSkillSelected(mathItem, false);  // a toggle turned off does nothing
  StepSeconds(0.5f);
  EXPECT_EQ(ExerciseNames(view), (std::vector<std::string>{"sort"}));
}

TEST_F(SkillsViewTest, CollectingAReadyPhaseUpdatesTheItemAndTheSkillsBadge) {
  auto view = OpenScreen();
  const auto mathItem = SkillItemOf(view, Skill::Math);
  view->OnSkillSelected(mathItem, true);
  StepSeconds(0.3f);
  // A copy of the pointer, so the same item can be checked before and after the click, whatever
  // happens to the list.
  const auto ready = view->Exercises()[0];
  ASSERT_EQ(ready->State, ExerciseState::ReadyToCollect);
  // The stage shown is the one waiting to be collected, the first, although the 4 tasks done
  // already reach into the second phase (3 to 6).
  EXPECT_EQ(ready->Stage, 1);
  // What a click does depends on the item's state: a ready one is collected on the spot, with no
  // step needed before the checks, while one in progress opens its game.
  view->OnExerciseClicked(ready);
  EXPECT_EQ(ready->State, ExerciseState::InProgress) << "the next phase runs";
  EXPECT_EQ(ready->Stage, 2);
  // "count" held the only ready phase of Math, so collecting it clears the badge of the whole
  // skill.
  EXPECT_FALSE(mathItem->HasNew);
  // Asks the service for the state instead of trusting the item, which would look right even if
  // only the screen had changed.
  SkillExerciseData record = ready->Exercise;
  EXPECT_EQ(service->GetState(Skill::Math, record), ExerciseState::InProgress)
      << "the collection is stored";
  EXPECT_EQ(CountLog("No game module runs"), 0) << "a collection opens no game";
}

TEST_F(SkillsViewTest, AGameWithoutAModuleIsLoggedAndTheScreenCloses) {
  auto view = OpenScreen();
  // Logic has the single exercise "sort", which isn't ready, so the click goes on to open the
  // game.
  view->OnSkillSelected(SkillItemOf(view, Skill::Logic), true);
  StepSeconds(0.2f);
  ASSERT_EQ(view->Exercises().size(), 1u);
  view->OnExerciseClicked(view->Exercises()[0]);
  EXPECT_TRUE(view->IsLoadingGame()) << "the download of its bundle started";
  EXPECT_FALSE(view->IsLoadingClosed());
  ASSERT_TRUE(StepUntil([&] { return CountLog("No game module runs the content Alphabet") > 0; }));
  // The extra second gives a second launch time to log its own line; the count of exactly 1 rules
  // it out.
  StepSeconds(1.0f);
  EXPECT_EQ(CountLog("No game module runs the content Alphabet"), 1);
  // The reference tests false once its object is destroyed, so this checks that the screen is gone
  // and not merely hidden.
  EXPECT_FALSE(view) << "the screen closed for the game";
}

TEST_F(SkillsViewTest, ClosingWithTheOverlayUpOnlyHidesItThenTheScreenCloses) {
  auto view = OpenScreen();
  auto overlay = view->GetComponent<FadingViewHandler>();
  // A fade of zero length: one step later the overlay is fully up, without waiting for an
  // animation.
  overlay->FadeInLoading({}, 0.0f);
  Step();
  ASSERT_TRUE(overlay->IsShowed());
  view->OnClosePressed();
  Step();
  EXPECT_FALSE(overlay->IsShowed());
  ASSERT_TRUE(view) << "the screen stays";
  // The same press now finds no overlay in the way and ends the screen itself.
  view->OnClosePressed();
  Step();
  EXPECT_FALSE(view);
}

TEST_F(SkillsViewTest, TheDebugPlusOneAdvancesTheRecordInMemory) {
  auto view = OpenScreen();
  // Without the flag one task is added, 0 to 1. With it the record jumps to the end of the phase,
  // so "sort" goes from 1 to 4 and not to 2.
  view->DebugAdvance(Skill::Logic, "sort", false);
  // The spelling is that of the logged line and has to match it letter for letter.
  EXPECT_EQ(CountLog("Updated progress for exersize:sort progress:1"), 1);
  view->DebugAdvance(Skill::Logic, "sort", true);
  EXPECT_EQ(CountLog("Updated progress for exersize:sort progress:4"), 1);
  EXPECT_EQ(TrainSkillsController::SelectedSkill(), Skill::Logic);
  EXPECT_TRUE(SkillItemOf(view, Skill::Logic)->IsSelected->Value()) << "refreshed with it chosen";
  // An exercise name that the skill doesn't have changes nothing and logs no progress line, so the
  // count stays at the two above.
  view->DebugAdvance(Skill::Logic, "nothing", false);
  EXPECT_EQ(CountLog("Updated progress"), 2);
}

TEST_F(SkillsViewTest, TheShippedScreenDrawsItsRowsAndATappedSkillRowShowsItsExercises) {
  auto view = OpenShippedScreen();
  ASSERT_TRUE(view);
  // A skill row shows "ready" in place of its percentage while any of its exercises has a phase to
  // collect.
  EXPECT_EQ(RowTexts(view->SkillRows()), (std::vector<std::string>{"Math ready", "Logic 0%"}));
  EXPECT_TRUE(view->ExerciseRows().empty()) << "no skill chosen yet";

  // Goes through the row's own button, so the wiring of the template is tested along with the
  // view.
  view->SkillRows()[0]->Button->OnClick().Invoke();
  StepSeconds(0.3f);
  EXPECT_EQ(RowTexts(view->ExerciseRows()),
            (std::vector<std::string>{"count ready", "compare 0/2"}));
  // Copied before the next tap, because the view replaces its list; the old references are needed
  // to see that their objects were destroyed.
  const auto mathRows = view->ExerciseRows();

  // Another skill's rows replace them, arriving one at a time.
  view->SkillRows()[1]->Button->OnClick().Invoke();
  EXPECT_LE(view->ExerciseRows().size(), 1u);
  StepSeconds(0.3f);
  EXPECT_EQ(RowTexts(view->ExerciseRows()), (std::vector<std::string>{"sort 0/4"}));
  EXPECT_EQ(view->CurrentSkill(), SkillItemOf(view, Skill::Logic));
  for (const auto& row : mathRows) EXPECT_FALSE(row) << "the old rows are gone";
}

TEST_F(SkillsViewTest, TappedExerciseRowsCollectOrDownloadAsTheirItemsDo) {
  auto view = OpenShippedScreen();
  ASSERT_TRUE(view);
  // The rows follow the order of the items, so row 0 is Math here and its exercise row 0 is the
  // ready "count".
  view->SkillRows()[0]->Button->OnClick().Invoke();
  StepSeconds(0.3f);
  ASSERT_EQ(view->ExerciseRows().size(), 2u);
  view->ExerciseRows()[0]->Button->OnClick().Invoke();
  EXPECT_EQ(view->Exercises()[0]->State, ExerciseState::InProgress) << "the phase was collected";
  // The row counts from the start of the exercise, not of the phase: 4 done against the second
  // phase's end at 6, not 1 of 3.
  EXPECT_EQ(RowTexts(view->ExerciseRows())[0], "count 4/6") << "its row shows the next phase";
  // The 20% isn't the share of Math's tasks taken together: that would be 4 of 10 + 4, about 29%.
  EXPECT_EQ(RowTexts(view->SkillRows())[0], "Math 20%") << "nothing left to collect: its progress";
  EXPECT_FALSE(view->IsLoadingGame());

  view->SkillRows()[1]->Button->OnClick().Invoke();
  StepSeconds(0.2f);
  ASSERT_EQ(view->ExerciseRows().size(), 1u);
  // "sort" isn't ready, so the same kind of tap that collected a phase above starts a download
  // here.
  view->ExerciseRows()[0]->Button->OnClick().Invoke();
  EXPECT_TRUE(view->IsLoadingGame()) << "the game's bundle download started";
}

TEST_F(SkillsViewTest, ASkillChosenOnTheBarOpensWithItsExercisesDrawn) {
  // Set before the screen exists, as the choice has to reach it through the static selection
  // alone: no row is tapped in this test.
  TrainSkillsController::SetSelectedSkill(Skill::Logic);
  auto view = OpenShippedScreen();
  ASSERT_TRUE(view);
  StepSeconds(0.2f);
  EXPECT_EQ(view->CurrentSkill(), SkillItemOf(view, Skill::Logic));
  EXPECT_EQ(RowTexts(view->ExerciseRows()), (std::vector<std::string>{"sort 0/4"}));
}

// The sample game (its module registered, its content bundle on the server) behind the root
// UI's fades: the download's end and the overlay's end (and a second tap's download) all ask
// for the game.
class SkillsGameOpenTest : public Testing::GameKitTest {};

// Several endings ask for the game independently, so the test adds a second tap and then counts
// how often the sample state was started.
TEST_F(SkillsGameOpenTest, AGameOpenedFromTheScreenStartsOnce) {
  // The connection check's probe answers: the device is online.
  server.Script("HEAD", "/", {Platform::Testing::ScriptedReply::Answer(200, "")});
  Start({.served = {"sample-content"}});
  // This fixture's Start() brings the service up, so it is taken from the registry instead of
  // being created as in SkillsViewTest.
  const auto service = Quarn::Service::IService::Get<SkillsService>();
  FixtureSkills skills(GameContentId::Puzzles,
                       [this] { return Platform::Ref<AppContentBase>(Content()); });
  skills.MakeCountReady(*service);
  // Leaves only what this opening writes, so that the count of "start" below is that of the
  // screen's launches.
  Testing::SampleState::Journal().clear();

  auto view = Skills::OpenScreen(CreateObject("SkillsView"), CreateObject("Loading"));
  view->OnSkillSelected(SkillItemOf(view, Skill::Logic), true);
  StepSeconds(0.2f);
  ASSERT_EQ(view->Exercises().size(), 1u);
  view->OnExerciseClicked(view->Exercises()[0]);
  ASSERT_TRUE(view->IsLoadingGame());
  // One step lets the overlay's fade begin, so that the next tap falls between the first request
  // and the launch.
  Step();
  view->OnExerciseClicked(view->Exercises()[0]);  // a second tap while the overlay comes up
  ASSERT_TRUE(StepUntil([] { return Testing::SampleState::Instance() != nullptr; }));
  // Waits well past the first start, so that a later request, from the fade's end or the second
  // tap, would have shown up in the journal.
  StepSeconds(2.0f);
  EXPECT_EQ(std::count(Testing::SampleState::Journal().begin(),
                       Testing::SampleState::Journal().end(), "start"),
            1);
  // The launch mode tells the game it was opened from the skills screen.
  EXPECT_EQ(Testing::SampleState::Instance()->LaunchMode(), LaunchMode::SkillsMenu);
  EXPECT_FALSE(view);
}

// A record's numbers and state, followed by the stage, stage index and fill that SetNumbers()
// should derive from them.
struct NumbersCase {
  const char* name;
  std::int32_t phaseIndex, progress, phaseEnd, phases, progressMax;
  ExerciseState state;
  std::int32_t stage, stageIndex;
  float coef;
};

// Stage counts from one and StageIndex from zero. In progress at phase index 1 they are 2 and 1.
// Ready at that index they step back to 1 and 0, the phase to be collected, unless the progress
// has reached the record's maximum: at 10 of 10 the last stage, 3, stays. Completed puts the index
// one past the last, at 3.
TEST(SkillsViewNumbers, StagesAndFillFollowTheRecordAndItsState) {
  const std::vector<NumbersCase> cases = {
      {"in progress", 1, 4, 6, 3, 10, ExerciseState::InProgress, 2, 1, 4.0f / 6.0f},
      {"ready mid-way", 1, 6, 6, 3, 10, ExerciseState::ReadyToCollect, 1, 0, 1.0f},
      {"ready at the end", 2, 10, 10, 3, 10, ExerciseState::ReadyToCollect, 3, 2, 1.0f},
      {"completed", 2, 10, 10, 3, 10, ExerciseState::Completed, 3, 3, 1.0f},
  };
  for (const NumbersCase& c : cases) {
    // The cases share one set of checks, so the name is what tells a failure of one from another.
    SCOPED_TRACE(c.name);
    SkillExerciseData record;
    record.Data = {c.phaseIndex, c.progress, 0, c.phaseEnd};
    record.PhasesCount = c.phases;
    record.ProgressMax = c.progressMax;
    SkillsView::ExerciseItem item;
    SkillsView::SetNumbers(item, record, c.state);
    EXPECT_EQ(item.Stage, c.stage);
    EXPECT_EQ(item.StageIndex, c.stageIndex);
    EXPECT_EQ(item.StageMax, c.phases);
    // The item's maximum is the end of the current phase, 6 in the first case, and not the
    // record's overall 10; the fill is 4 / 6 for the same reason.
    EXPECT_EQ(item.ProgressMax, c.phaseEnd);
    EXPECT_FLOAT_EQ(item.ProgressCoef, c.coef);
  }
}

class SkillsTemplatesTest : public Testing::ShellAppTest {};

// Looks at the loaded resources without instantiating them, so it finds parts that were left
// unassigned in the shipped files before any screen opens.
TEST_F(SkillsTemplatesTest, TheShippedViewsCarryTheirPartsWired) {
  const auto screen = Platform::Resources::Load<Platform::GameObject>(SkillsView::ResourcePath);
  ASSERT_TRUE(screen);
  const auto view = screen->GetComponent<SkillsView>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->_skillsPanel);
  EXPECT_TRUE(view->_levelText);
  // Both row templates must carry the same three parts, since the view fills the skill rows and
  // the exercise rows through one Row type.
  for (const auto& rowTemplate : {view->_skillRowTemplate, view->_exerciseRowTemplate}) {
    ASSERT_TRUE(rowTemplate);
    EXPECT_FALSE(rowTemplate->ActiveSelf()) << "a template is never a row itself";
    const auto row = rowTemplate->GetComponent<SkillsView::Row>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Button && row->NameText && row->StateText);
  }
  EXPECT_TRUE(view->_skillsList && view->_exercisesList);
  const auto overlay = screen->GetComponent<FadingViewHandler>();
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->LoadingCanvas);

  const auto popup =
      Platform::Resources::Load<Platform::GameObject>(SkillsExerciseCompleteView::ResourcePath);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->GetComponent<SkillsExerciseCompleteView>());
  EXPECT_TRUE(popup->GetComponent<SkillsExerciseCompleteView>()->_nameText);

  const auto progress = Platform::Resources::Load<Platform::GameObject>(
      SkillsLevelProgressViewController::ResourcePath);
  ASSERT_TRUE(progress);
  const auto window = progress->GetComponent<SkillsLevelProgressViewInformer>();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->BackgroundBtn) << "a tap ends the window";
  // The speed is worked out from the settings saved in the shipped window, so editing those can
  // change the expected 3.0.
  EXPECT_FLOAT_EQ(SkillsLevelProgressViewController::SpeedFor(window->AnimationSettings, 25), 3.0f);
}

}  // namespace
}  // namespace Velmoor::App::Skills
