// The English game's inner states on the headless engine without a running game: which state a
// menu entry opens, what each location's layer holds and in what order, how a location leaves,
// and the play time it reports. The location controllers come from a recording factory.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGameController.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/locations/bathroom/BathroomController.h"
#include "english/locations/drawing/DrawingController.h"
#include "english/locations/drawing/DrawingDataProvider.h"
#include "english/locations/emotions/EmotionsController.h"
#include "english/locations/labyrinth/LabyrinthController.h"
#include "english/locations/laundry/LaundryController.h"
#include "english/locations/market/MarketController.h"
#include "english/locations/videocall/VideoCallController.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/ILocationControllerFactory.h"
#include "english/state/MiniGameState.h"
#include "english/state/ServiceLayerKeeper.h"
#include "english/state/WordvaleLocationControllerFactory.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/states/StateMachine.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/english/speech/FakeRecognitionManager.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::IService;
using Quarn::Service::ServiceBase;
using Quarn::Service::ServiceContainer;

// What the layers were given, in the order they initialised it.
struct Record {
  // Entries are "pages" or "controller " plus the mini game's name. Both fakes append to the same
  // vector, so their relative position shows which was initialised first.
  std::vector<std::string> initialized;
};

// Stands in for a location's real controller: its only action is to note its initialisation. The
// exit and disposal that the tests check come from the MiniGameController base, so the state is
// driven through the same calls as with a real one.
class FakeController final : public MiniGameController {
 public:
  // The record is held by reference and belongs to the factory. The factory must therefore outlive
  // the controllers it makes, which holds because the Permanent layer keeps it.
  FakeController(Platform::Ref<MiniGameHeaderDescription> header, Record& record)
      : MiniGameController(std::move(header)), record_(record) {}
  std::optional<std::string> LogName() const override { return "FakeController"; }

 protected:
  // The name comes from the header, so a header named "Drawing" yields the entry "controller
  // Drawing".
  void OnInitialize() override { record_.initialized.push_back("controller " + MiniGameName()); }
  void OnCompleteButtonClicked() override {}
  void OnResetButtonClicked() override {}

 private:
  Record& record_;
};

// The drawing layer's page store reduced to a marker. The keeper test also uses it as a plain
// service that gives a layer some content.
class FakePages final : public ServiceBase {
 public:
  explicit FakePages(Record& record) : record_(record) {}
  void Initialize() override { record_.initialized.push_back("pages"); }

 private:
  Record& record_;
};

// Takes the place of the app's factory in the Permanent layer. It hands out fakes and remembers
// what was asked for and what it made last, which is how a test reaches the controller that a
// state created for itself.
class RecordingFactory final : public ServiceBase, public ILocationControllerFactory {
 public:
  // An empty tag type whose assignment means "start over". Resetting in place keeps the instance
  // that the container already holds, so its registration stays valid from one test to the next.
  struct Fresh {};
  RecordingFactory() = default;
  // Every field must be reset here, since the same instance serves all the tests of the fixture. A
  // field that is added to the class and forgotten here would carry its value from one test into
  // the next.
  RecordingFactory& operator=(Fresh) {
    record = {};
    asked.clear();
    last = nullptr;
    makeControllers = true;
    return *this;
  }

  std::shared_ptr<MiniGameController> CreateController(
      MiniGameType type, const Platform::Ref<MiniGameHeaderDescription>& header) override {
    // Noted before the refusal below, so a request that gets no controller is counted as well.
    asked.push_back(type);
    // A null result is how a test plays a location that has no controller.
    if (!makeControllers) return nullptr;
    // Ownership is shared with whoever receives the controller. A test can thus still call it or
    // ask whether it is disposed after its layer has gone.
    last = std::make_shared<FakeController>(header, record);
    return last;
  }
  std::shared_ptr<IService> CreateDrawingDataProvider() override {
    return std::make_shared<FakePages>(record);
  }

  Record record;
  std::vector<MiniGameType> asked;
  std::shared_ptr<FakeController> last;
  bool makeControllers = true;
};

// Builds what a location's state needs around it: the "WQK" layer with its services, the recording
// factory in the Permanent layer, and a state machine. Tests open a location with Run and then
// look at the service container.
class InnerStatesTest : public Platform::Testing::EngineTest {
 protected:
  // The order matters: the types are registered first, then the "WQK" services are added and
  // initialised together, and the factory is put in place before a test can open a location.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    // The controller base reads the English layer's counters, statistics and models.
    ServiceContainer::Add("WQK", std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                                     "wordvale-settings.json"));
    ServiceContainer::Add("WQK", std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    ServiceContainer::Add("WQK", std::make_shared<WordStatisticProvider>());
    // Registered under its interface, so that a lookup of IRecognitionManager finds the fake.
    ServiceContainer::Add<IRecognitionManager>("WQK", std::make_shared<FakeRecognitionManager>());
    ServiceContainer::Add("WQK", std::make_shared<PlayerModel>());
    ServiceContainer::Add(
        "WQK", std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    ServiceContainer::InitializeLayer("WQK");
    // The Permanent layer outlives the tests: one recording factory for all of them.
    factory = ServiceContainer::PermanentServices()->TryGetService<ILocationControllerFactory>();
    // From the second test on, the lookup finds the factory of an earlier test and the cast
    // succeeds. It fails when there is none yet or when it is of another type, and then a
    // recording one is added.
    if (!std::dynamic_pointer_cast<RecordingFactory>(factory))
      factory = ServiceContainer::PermanentServices()->Add<ILocationControllerFactory>(
          std::make_shared<RecordingFactory>());
    // Clears what an earlier test left behind, including a makeControllers that was switched off.
    Factory() = RecordingFactory::Fresh{};
  }
  // The machine goes first, so the states it holds are released while the layers still exist. The
  // layers are checked one by one because a test opens few of them and may have closed those
  // already. A new location's layer has to be added to this list, or it could leak into the next
  // test.
  void TearDown() override {
    machine.reset();
    for (const char* layer : {"WQK", "MarketLayer", "DrawingLayer", "BathroomLayer", "LaundryLayer",
                              "EmotionsLayer", "LabyrinthLayer", "VideoCallLayer"})
      if (ServiceContainer::HasLayer(layer)) ServiceContainer::Dispose(layer);
    EngineTest::TearDown();
  }

  Platform::Ref<MiniGameHeaderDescription> Header(MiniGameType type, const std::string& name) {
    auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
    header->miniGameType = type;
    header->MiniGameName = name;
    return header;
  }
  // Opens a location as a menu entry would. The state is current as soon as this returns, without
  // a frame in between. A type that has no state gives null and schedules nothing, so callers
  // assert on the result.
  std::shared_ptr<MiniGameState> Run(MiniGameType type, const std::string& name) {
    auto state = MiniGameState::Create(type, Header(type, name));
    if (state) machine->ScheduleState(state);
    return state;
  }
  // The cast is unchecked, and relies on SetUp having made sure that the held factory is a
  // RecordingFactory.
  RecordingFactory& Factory() { return static_cast<RecordingFactory&>(*factory); }

  std::shared_ptr<ILocationControllerFactory> factory;
  std::unique_ptr<Quarn::States::StateMachine<WordvaleStateBase>> machine =
      std::make_unique<Quarn::States::StateMachine<WordvaleStateBase>>();
};

// What a layer holds, in its order: "controller", "proxy", "pages" or "other".
std::vector<std::string> KindsIn(const std::string& layerId) {
  std::vector<std::string> kinds;
  // One service can be registered under several keys and then turns up several times in the layer.
  // Comparing addresses counts it once, at its first place, so the result is the order of distinct
  // services.
  std::vector<const IService*> seen;
  for (const auto& [key, service] : ServiceContainer::GetLayer(layerId)->Services()) {
    if (std::find(seen.begin(), seen.end(), service.get()) != seen.end()) continue;
    seen.push_back(service.get());
    if (std::dynamic_pointer_cast<FakeController>(service))
      kinds.push_back("controller");
    else if (std::dynamic_pointer_cast<EngineEventProxy>(service))
      kinds.push_back("proxy");
    else if (std::dynamic_pointer_cast<FakePages>(service))
      kinds.push_back("pages");
    else
      kinds.push_back("other");
  }
  return kinds;
}

// Walks through all locations on one state machine. Each has to leave completely before the next
// is opened, so a location that fails to close shows up in its own row.
TEST_F(InnerStatesTest, EachLocationOpensItsOwnStateAndLayerWithTheControllerFromTheFactory) {
  using Kinds = std::vector<std::string>;
  // What is expected of one location. The services are compared as an ordered list, so a changed
  // order fails just as a missing service does.
  struct Row {
    MiniGameType type;
    const char* layer;
    const char* stateName;
    Kinds services;
  };
  const Kinds controllerAndProxy{"controller", "proxy"};
  // Two rows differ from the common pair: the market has no event proxy, and drawing puts its page
  // store and proxy ahead of the controller.
  const std::vector<Row> rows = {
      {MiniGameType::Market, "MarketLayer", "MarketMiniGameState", {"controller"}},
      {MiniGameType::Bathroom, "BathroomLayer", "BathroomMiniGameState", controllerAndProxy},
      {MiniGameType::Drawing,
       "DrawingLayer",
       "DrawingMiniGameState",
       {"pages", "proxy", "controller"}},
      {MiniGameType::Laundry, "LaundryLayer", "LaundryMiniGameState", controllerAndProxy},
      {MiniGameType::Emotions, "EmotionsLayer", "EmotionsMiniGameState", controllerAndProxy},
      {MiniGameType::Labyrinth, "LabyrinthLayer", "LabyrinthMiniGameState", controllerAndProxy},
      {MiniGameType::VideoCall, "VideoCallLayer", "VideoCallMiniGameState", controllerAndProxy},
  };
  for (const Row& row : rows) {
    const std::string name = ToString(row.type);
    const auto state = Run(row.type, name);
    ASSERT_TRUE(state) << name;
    EXPECT_EQ(state->MiniGameLayerId(), row.layer);
    EXPECT_EQ(state->LogName().value_or(""), row.stateName);
    EXPECT_EQ(machine->CurrentState(), state) << name << " is running";
    ASSERT_TRUE(ServiceContainer::HasLayer(row.layer)) << name;
    EXPECT_TRUE(ServiceContainer::GetLayer(row.layer)->IsInitialized()) << name;
    EXPECT_EQ(KindsIn(row.layer), row.services) << name;
    ASSERT_TRUE(Factory().last) << name;
    // The factory's last controller survives from row to row, so its mere presence proves little.
    // A leftover from the previous location would carry that location's header and fail here.
    EXPECT_EQ(Factory().last->MiniGameHeader(), state->MiniGameHeaderDescription()) << name;
    // Its controller's Exit is the way back: the layer goes (no cover to fade without a UI).
    Factory().last->InvokeExit();
    EXPECT_NE(state->Status(), Quarn::States::StateStatus::Active) << name << " ended";
    EXPECT_FALSE(ServiceContainer::HasLayer(row.layer)) << name << " left";
  }
  // Seven rows make seven requests: opening a location asks the factory for its controller exactly
  // once.
  EXPECT_EQ(Factory().asked.size(), rows.size());
}

// The app ends inside a location: by its quit (the app's close) or by the scene torn down under
// it (the end of a run), before the program's statics go. Either way the location's layer is
// disposed then, with its controller, and nothing of it is left in the container.
TEST_F(InnerStatesTest, AnAppThatEndsInsideALocationDisposesTheLocationsLayer) {
  struct Row {
    MiniGameType type;
    const char* layer;
  };
  const std::vector<Row> rows = {
      {MiniGameType::Market, "MarketLayer"},       {MiniGameType::Bathroom, "BathroomLayer"},
      {MiniGameType::Drawing, "DrawingLayer"},     {MiniGameType::Laundry, "LaundryLayer"},
      {MiniGameType::Emotions, "EmotionsLayer"},   {MiniGameType::Labyrinth, "LabyrinthLayer"},
      {MiniGameType::VideoCall, "VideoCallLayer"},
  };
  // Both endings are played for all seven locations, which makes fourteen rounds.
  for (const bool byQuit : {true, false}) {
    for (const Row& row : rows) {
      const std::string name = ToString(row.type) + (byQuit ? " (quit)" : " (torn down)");
      ASSERT_TRUE(Run(row.type, ToString(row.type))) << name;
      ASSERT_TRUE(ServiceContainer::HasLayer(row.layer)) << name;
      // A reference of the test's own, taken before the end. Without it there would be no way to
      // ask the controller about its disposal once the layer is gone.
      const std::shared_ptr<FakeController> controller = Factory().last;
      ASSERT_TRUE(controller) << name;
      if (byQuit) {
        Platform::Application::Quit();
      } else {
        // DestroyImmediate removes the objects within the call, so the checks below need no
        // further frame. Whatever disposes the layer has to do it during the destruction itself.
        for (const auto& root : Platform::SceneManager::GetActiveScene().GetRootGameObjects())
          Platform::Object::DestroyImmediate(root);
      }
      EXPECT_FALSE(ServiceContainer::HasLayer(row.layer)) << name;
      EXPECT_TRUE(controller->IsDisposed()) << name;
      // The next location of this loop, as a new run of the app would.
      machine = std::make_unique<Quarn::States::StateMachine<WordvaleStateBase>>();
      // Lets a frame pass, so that work left over from this ending is done before the next
      // location opens.
      Step();
    }
  }
}

// A layer of the same name made after the old one went (the child back in the same location) is
// not the keeper's: destroying the old keeper late leaves it alone.
TEST_F(InnerStatesTest, AKeeperLeavesALaterLayerOfTheSameNameAlone) {
  // The layer is filled by hand, without a state, so the keeper is the only thing that could
  // dispose of it behind the test's back.
  ServiceContainer::Add("MarketLayer", std::make_shared<FakePages>(Factory().record));
  // The keeper is made while the first layer exists and so belongs to that one, not to whatever
  // later bears the name.
  const auto keeper = ServiceLayerKeeper::Create("MarketLayer");
  ServiceContainer::Dispose("MarketLayer");
  ServiceContainer::Add("MarketLayer", std::make_shared<FakePages>(Factory().record));
  // Destroy takes effect with the frame that Step runs. By then the second "MarketLayer" is in
  // place, which is the late destruction in question.
  Platform::Object::Destroy(keeper);
  Step();
  EXPECT_TRUE(ServiceContainer::HasLayer("MarketLayer"));
  // Quitting is the other moment at which a keeper disposes its layer, so it is tried too.
  Platform::Application::Quit();
  EXPECT_TRUE(ServiceContainer::HasLayer("MarketLayer"));
}

// Initialisation order is checked here apart from the order of registration, which the test of all
// locations covers. The event proxy sits between the two but does not write to the record.
TEST_F(InnerStatesTest, TheDrawingLayerInitialisesItsPageStoreBeforeItsController) {
  Run(MiniGameType::Drawing, "Drawing");
  EXPECT_EQ(Factory().record.initialized,
            (std::vector<std::string>{"pages", "controller Drawing"}));
}

// Create is called directly rather than through Run, because the null result itself is the point.
// The header is valid, so the type alone decides.
TEST_F(InnerStatesTest, MenuEntriesWithoutAScreenOfTheHubHaveNoState) {
  for (const MiniGameType type : {MiniGameType::Cartoons, MiniGameType::Songs,
                                  MiniGameType::Unknown, MiniGameType::Customization})
    EXPECT_FALSE(MiniGameState::Create(type, Header(type, "X"))) << ToString(type);
}

TEST_F(InnerStatesTest, ALocationWithoutAControllerLogsAndLeavesAtOnce) {
  // Set before Run, since the state asks for its controller while it is being opened.
  Factory().makeControllers = false;
  const auto state = Run(MiniGameType::Market, "Market");
  EXPECT_TRUE(ExpectLog("No controller for the location Market"));
  // The state object was created and scheduled, so it is not null, yet it has ended by the time
  // Run returns and has left no layer behind.
  EXPECT_NE(state->Status(), Quarn::States::StateStatus::Active);
  EXPECT_FALSE(ServiceContainer::HasLayer("MarketLayer"));
}

// Uses the app's own factory instead of the recording one. The casts prove the concrete type,
// which the shared MiniGameController return type would hide if two locations were mixed up.
TEST_F(InnerStatesTest, TheAppsFactoryGivesEachLocationItsController) {
  WordvaleLocationControllerFactory app;
  EXPECT_TRUE(std::dynamic_pointer_cast<BathroomController>(
      app.CreateController(MiniGameType::Bathroom, Header(MiniGameType::Bathroom, "Bathroom"))));
  EXPECT_TRUE(std::dynamic_pointer_cast<LabyrinthController>(
      app.CreateController(MiniGameType::Labyrinth, Header(MiniGameType::Labyrinth, "Labyrinth"))));
  EXPECT_TRUE(std::dynamic_pointer_cast<Market::MarketController>(
      app.CreateController(MiniGameType::Market, Header(MiniGameType::Market, "Market"))));
  EXPECT_TRUE(std::dynamic_pointer_cast<Emotions::EmotionsController>(
      app.CreateController(MiniGameType::Emotions, Header(MiniGameType::Emotions, "Emotions"))));
  EXPECT_TRUE(std::dynamic_pointer_cast<Laundry::LaundryController>(
      app.CreateController(MiniGameType::Laundry, Header(MiniGameType::Laundry, "Laundry"))));
  EXPECT_TRUE(std::dynamic_pointer_cast<VideoCall::VideoCallController>(
      app.CreateController(MiniGameType::VideoCall, Header(MiniGameType::VideoCall, "VideoCall"))));
  EXPECT_TRUE(std::dynamic_pointer_cast<DrawingController>(
      app.CreateController(MiniGameType::Drawing, Header(MiniGameType::Drawing, "Drawing"))));
  // A type without a location gives null instead of some default controller.
  EXPECT_FALSE(app.CreateController(MiniGameType::Cartoons, Header(MiniGameType::Cartoons, "C")));
  EXPECT_TRUE(std::dynamic_pointer_cast<DrawingDataProvider>(app.CreateDrawingDataProvider()));
}

// A plain TEST without the fixture: PlaySeconds is computed from two times alone and needs no
// engine or services.
TEST(MiniGameStatePlayTime, WholeSecondsWithTheFractionDropped) {
  const Base::DateTime start(2026, 12, 30, 10, 0, 0, Base::DateTimeKind::Utc);
  // 59.9 seconds must give 59, where rounding would give 60, and 0.4 gives 0. The 3600.5 case
  // gives 3600, which shows that the total is reported and not the seconds part of a clock time.
  const std::vector<std::pair<double, int>> cases = {
      {59.9, 59}, {60.0, 60}, {0.4, 0}, {0.0, 0}, {3600.5, 3600}};
  for (const auto& [seconds, whole] : cases)
    EXPECT_EQ(MiniGameState::PlaySeconds(start, start + Base::TimeSpan::FromSeconds(seconds)),
              whole)
        << seconds;
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
