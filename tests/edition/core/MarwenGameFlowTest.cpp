// The edition's app state and game controller over the shipped content: which curriculum runs,
// the start with every bundle on the device, the screens the signals lead to, the progress they
// write, the level the map focuses, and what stopping leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/MarwenGameState.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/core/SelectLevelMarwenState.h"
#include "edition/core/SelectSectionMarwenState.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/host/FunvaleMarwenApplicationSpecificContext.h"
#include "edition/host/MarwenGameContent.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/app/loading/TroubleReporter.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "tests/edition/EditionFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using MarwenGameFlowTest = EditionTest;

// The connection-error window the host shows, if any.
std::shared_ptr<Velmoor::App::ConfirmWindowController> ErrorWindow(
    const std::shared_ptr<MarwenContextProvider>& provider) {
  // Returns null at whichever link is absent: provider, host of the expected type, reporter or
  // window. That makes it fit for polling with StepUntil while the window has yet to appear.
  if (!provider) return nullptr;
  auto* host = dynamic_cast<Velmoor::FV::Marwen::FunvaleMarwenApplicationSpecificContext*>(
      &provider->MarwenApplicationSpecificContext());
  return host && host->TroubleReporter() ? host->TroubleReporter()->ErrorWindowController()
                                         : nullptr;
}

TEST_F(MarwenGameFlowTest, TheOpenModeChoosesTheCurriculum) {
  struct Case {
    std::optional<std::string> mode;
    const char* config;
  };
  // Only "marwen_english" selects English. No mode, the plain mode and an unknown one all fall to
  // the maths configuration.
  const std::vector<Case> cases = {
      {std::nullopt, "Configs/Marwen/MathConfig"},
      {"marwen", "Configs/Marwen/MathConfig"},
      {"marwen_english", "Configs/Marwen/EnglishConfig"},
      {"marwen_other", "Configs/Marwen/MathConfig"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode.value_or("menu"));
    PrepareShipped();
    Start(c.mode);
    EXPECT_NE(state->ChosenConfig().Path().find(c.config), std::string::npos)
        << state->ChosenConfig().Path();
    // Each case needs a fresh machine, services and files, so the fixture is taken down and set up
    // by hand. Ending on SetUp leaves something for the framework's own TearDown after the last
    // case.
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenGameFlowTest, WithEverythingOnTheDeviceTheSectionListOpensInTheFirstFrame) {
  PrepareShipped();
  Start();
  ASSERT_TRUE(Provider());
  EXPECT_TRUE(Provider()->IsContextReady());
  // For English the voice bundle choice yields the English bundle alone; another language with its
  // own bundle would have two.
  EXPECT_TRUE(Logged("Language pack loaded #1")) << "English: one pack";
  EXPECT_TRUE(Logged("Context ready #0"));
  EXPECT_FALSE(Provider()->WaitWindowPresenter().IsShown());
  const auto screen =
      std::dynamic_pointer_cast<SelectSectionMarwenState>(Controller()->CurrentState());
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->WindowController());
  EXPECT_TRUE(Quarn::Service::ServiceContainer::HasLayer(MarwenLayerId));
}

TEST_F(MarwenGameFlowTest, LevelStartsAndCompletionsAreKept) {
  PrepareShipped();
  Start();
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  const auto section = Provider()->MarwenDescription()->Sections.at(0);
  // The second level and not the first, so that the focus check at the end cannot pass by falling
  // back to the start of the map.
  const auto level = section->Levels.at(1);
  MarwenSignals& signals = Provider()->Signals();
  Controller()->InvokeStartSection(section);
  Step();
  EXPECT_TRUE(Logged("Section selected " + section->Id));
  // The better result comes first on purpose: after 2 and then 1, the record must still say 2,
  // which a plain overwrite would turn into 1.
  for (const std::int32_t successful : {2, 1}) {
    Controller()->InvokeStartLevel(section, level);
    Step();
    signals.SendLevelCompleted(section, level, {1.0f, successful});
    Step();
  }
  // A third start that ends in an exit. It raises the start count from 2 to 3 but must leave the
  // completion and the result alone.
  Controller()->InvokeStartLevel(section, level);
  Step();
  signals.SendLevelExited(section, level);
  Step();
  EXPECT_TRUE(Logged("Level selected " + section->Id + "." + level->Id));
  EXPECT_TRUE(Logged("Level completed " + section->Id + "." + level->Id));
  EXPECT_TRUE(Logged("Level exited " + section->Id + "." + level->Id));
  const auto record = (*state->Storage())[level->Id];
  EXPECT_TRUE(record->Complited);
  EXPECT_TRUE(record->LevelSeen);
  EXPECT_EQ(record->LevelStartCount, 3u) << "every start counts, completed or not";
  EXPECT_EQ(record->ActivitiesCompleted, 2) << "the larger is kept";
  // Reads the file on disk, so the count is shown to be written out and not just held in memory.
  EXPECT_NE(ProgressFile().find("\"LevelStartCount\":3"), std::string::npos) << ProgressFile();
  // Back at that section's map, focused on the level.
  const auto screen =
      std::dynamic_pointer_cast<SelectLevelMarwenState>(Controller()->CurrentState());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->FocusLevel(), level);
}

TEST_F(MarwenGameFlowTest, TheMapFocusesTheChildsCurrentLevel) {
  PrepareShipped();
  Start();
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  const auto section = Provider()->MarwenDescription()->Sections.at(0);
  ASSERT_GE(section->Levels.size(), 3u);
  const auto& levels = section->Levels;
  struct Case {
    const char* what;
    std::vector<std::size_t> completed;
    std::size_t focused;
  };
  // The focus is the last level of the unbroken run of completed ones from the start, or the first
  // level if there is no such run. With levels 1 and 2 done it is index 1; with just level 2 done
  // the run is empty and it is index 0. The last case is filled in by the loop, since its length
  // depends on the content.
  const std::vector<Case> cases = {
      {"a first visit", {}, 0},
      {"levels 1 and 2 done", {0, 1}, 1},
      {"level 2 done, not 1", {1}, 0},
      {"all done", {}, levels.size() - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::size_t> done = c.completed;
    if (std::string(c.what) == "all done")
      for (std::size_t i = 0; i < levels.size(); ++i) done.push_back(i);
    // The cases share one store, so the marks of the previous case are cleared before this one
    // sets its own.
    for (const auto& level : levels) (*state->Storage())[level->Id]->Complited = false;
    for (const std::size_t i : done) (*state->Storage())[levels[i]->Id]->Complited = true;
    EXPECT_EQ(SelectLevelMarwenState::CurrentLevel(*section, state->Storage().get()),
              levels[c.focused]);
  }
}

TEST_F(MarwenGameFlowTest, LeavingASectionDropsItsPacksAndGoesBackToTheList) {
  PrepareShipped();
  Start();
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  const auto section = Provider()->MarwenDescription()->Sections.at(0);
  Controller()->InvokeStartSection(section);
  Step();
  // A weak pointer, so that the test itself does not keep the section's context alive.
  const std::weak_ptr<SectionMarwenStateContext> context = Provider()->SectionContext();
  ASSERT_FALSE(context.expired());
  Provider()->Signals().SendSectionExited(section);
  Step();
  EXPECT_TRUE(Logged("Section Exited " + section->Id));
  EXPECT_FALSE(Provider()->SectionContext());
  // Something else may still hold the context for a while; in that case it must at least be
  // disposed.
  EXPECT_TRUE(context.expired() || context.lock()->IsDisposed());
  EXPECT_TRUE(std::dynamic_pointer_cast<SelectSectionMarwenState>(Controller()->CurrentState()));
}

TEST_F(MarwenGameFlowTest, StoppingReleasesTheLayerAndUploadsNothing) {
  PrepareShipped();
  const auto orientation =
      Quarn::Service::IService::GetOrNull<Velmoor::App::UiOrientationService>();
  ASSERT_TRUE(orientation);
  // Sets a recognisable value before the edition starts, so that its return after Stop can be told
  // from a default.
  orientation->ChangeCanvasScalerMatchWidthOrHeight(0.25f);
  Start();
  // The call returns the value it replaces. Getting 1.0 back means the start had changed 0.25 to
  // 1.0, and passing 1.0 leaves it so.
  EXPECT_FLOAT_EQ(orientation->ChangeCanvasScalerMatchWidthOrHeight(1.0f), 1.0f);
  ASSERT_TRUE(Provider() && Provider()->MarwenDescription());
  const auto section = Provider()->MarwenDescription()->Sections.at(0);
  // A level start flushes the store: the base state would upload at its stop.
  Controller()->InvokeStartLevel(section, section->Levels.at(0));
  Step();
  // Without a pending save, the check below that nothing was uploaded would pass without proving
  // anything.
  ASSERT_TRUE(state->HasNewSaveForServer);
  ASSERT_TRUE(Quarn::Service::ServiceContainer::HasLayer(MarwenLayerId));
  Stop();
  EXPECT_FALSE(Quarn::Service::ServiceContainer::HasLayer(MarwenLayerId));
  EXPECT_FALSE(state->Controller());
  EXPECT_FALSE(Logged("the save of Marwen")) << "the edition uploads on home and after levels";
  EXPECT_FLOAT_EQ(orientation->ChangeCanvasScalerMatchWidthOrHeight(0.25f), 0.25f)
      << "the match in force before the edition";
}

TEST_F(MarwenGameFlowTest, AFailedDownloadShowsTheConnectionWindowWhoseRetryBacksOut) {
  struct Case {
    const char* bundle;
    bool leavesTheEdition;
  };
  // The common bundle fails the whole edition; a section's own bundle only that section.
  const std::vector<Case> cases = {{"marwen-common", true}, {"marwen-math-numbers", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bundle);
    // Just this bundle is left off the device, so it is the one download that can fail.
    PrepareShipped({c.bundle});
    // Eight refusals are queued, so that repeated requests for the same file are also answered
    // with 404 and the download ends in failure.
    server.Script("GET", RootPath() + Packed(c.bundle).name,
                  std::vector<Platform::Testing::ScriptedReply>(
                      8, Platform::Testing::ScriptedReply::Answer(404, "")));
    Start();
    ASSERT_TRUE(Controller());
    bool exited = false;
    Base::Subscription leaving = Controller()->GameExited.Subscribe([&] { exited = true; });
    // The section's bundle is not needed for the edition to open, so the context becomes ready
    // first and the failure comes on entering the section. The common bundle fails during the
    // start itself.
    if (!c.leavesTheEdition) {
      ASSERT_TRUE(StepUntil([&] { return Provider()->IsContextReady(); }));
      Controller()->InvokeStartSection(Provider()->MarwenDescription()->Sections.at(0));
    }
    ASSERT_TRUE(StepUntil([&] { return ErrorWindow(Provider()) != nullptr; }));
    EXPECT_TRUE(Provider()->WaitWindowPresenter().IsShown()) << "up until the retry";
    // Confirming closes the failed step and goes back one level: out of the edition for the common
    // bundle, to the section list for the section's own.
    ErrorWindow(Provider())->CommandConfirm();
    Step();
    EXPECT_EQ(exited, c.leavesTheEdition);
    if (!c.leavesTheEdition) {
      EXPECT_TRUE(Logged("Section Exited math_numbers"));
      EXPECT_TRUE(
          std::dynamic_pointer_cast<SelectSectionMarwenState>(Controller()->CurrentState()));
    }
    // Ends the subscription before the fixture stops the machine; its callback writes to a local
    // variable of this iteration.
    leaving.Dispose();
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenGameFlowTest, AMissingRootDescriptionIsAGameLoadingError) {
  // Set before PrepareShipped, which applies it while packing. The name is compared in full, so
  // "marwen-math-numbers" is left as it is.
  editBundle = [](const std::string& bundle, std::map<std::string, std::string>& files) {
    if (bundle != "marwen-math") return;
    std::erase_if(files, [](const auto& file) {
      return file.first.find("MarwenDescription.asset") != std::string::npos;
    });
  };
  PrepareShipped();
  Start();
  ASSERT_TRUE(Provider());
  EXPECT_TRUE(Provider()->HasLoadingError());
  EXPECT_FALSE(Provider()->IsContextReady());
  EXPECT_TRUE(Logged("The edition cannot start"));
  // No download has failed here, yet the same window is the one that tells the user.
  ASSERT_TRUE(StepUntil([&] { return ErrorWindow(Provider()) != nullptr; }));
}

TEST_F(MarwenGameFlowTest, ABrokenConfigurationIsLoggedAndLeaves) {
  PrepareShipped();
  // Overwrites the copy in the test's resources folder, so it has to come after PrepareShipped has
  // made that copy and before Start reads it. The text stops after a key, which makes it invalid
  // JSON.
  std::ofstream(resources / "Configs" / "Marwen" / "MathConfig.asset.json", std::ios::trunc)
      << "{ \"type\": ";
  Start();
  Step();
  EXPECT_TRUE(Logged("No edition configuration"));
  EXPECT_FALSE(std::dynamic_pointer_cast<MarwenGameState>(machine->CurrentState()))
      << "back to the menu";
}

TEST_F(MarwenGameFlowTest, TheServerSaveIsOneElementEvenWithoutAStore) {
  PrepareShipped();
  Velmoor::App::FunvaleAccount other;
  // An account without a store still yields a list of one, with a null element. Callers can count
  // on the size but have to check the element.
  const auto data = content->GetServerSerializableData(other);
  ASSERT_EQ(data.size(), 1u);
  EXPECT_FALSE(data[0]);
  const auto account = Account();
  ASSERT_TRUE(account);
  const auto own = content->GetServerSerializableData(*account);
  ASSERT_EQ(own.size(), 1u);
  EXPECT_TRUE(own[0]);
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
