// The emotions game over the shipped bundle and the shipped avatar, with the English layer's real
// conversations and a recognizer the test answers: three known emotions with speech make a game
// of three say stages only, without mistakes, whose completion stores the counters and the
// tier's experience; a resting child gets choose stages only, new emotions named but not
// repeated; the back button during the final conversation ends it and leaves at once; a broken
// piece of the bundle is named and leads back with nothing stored.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/CustomizationModel.h"
#include "english/learning/MiniGameWindowHierarchy.h"
#include "english/learning/PlayerModel.h"
#include "english/locations/emotions/EmotionsController.h"
#include "english/services/UiManager.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/ui/root/IUIController.h"
#include "tests/english/avatar/AvatarFixture.h"
#include "tests/english/conversations/ConversationFixture.h"
#include "tests/english/locations/ShippedGameFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Quarn::Service::ServiceContainer;
using namespace Emotions;
// Plays whole emotions games on simulated time. SetUp packs the shipped bundles in memory,
// rebuilds the English layer with real models and leaves only the recognizer to the test. Run puts
// the controller into a layer of its own, and the tests then step time in tenths of a second until
// a recording, a log line or an exit appears, answering or tapping in between. Word statistics and
// the rest settings must be set before Run, because the course of the game depends on them from
// its start.
constexpr const char* kEmotionsLayer = "EmotionsLayer";
// Asset paths in both bundles start with this folder, so it serves the avatar and the header from
// one and the emotions description from the other.
constexpr const char* kGameFolder = "Assets/AssetBundle/Wordvale/";

// Three lifetimes are stacked here: the permanent layer with assets and UI, the English layer
// between Restart and Initialize, and the game's layer that Run makes and a test may make several
// times.
class EmotionsGameTest : public ConversationTest {
 protected:
  void SetUp() override {
    ConversationTest::SetUp();
    Platform::RegisterAudioTypes(Base::Reflection::Registry::Global());
    Platform::Resources::SetRoot(ShippedContentFolder() / "Resources");
    for (const char* name : {"wordvale-content", "wqk-emotions"}) {
      // The order of the two names fixes the indices used below: bundles[0] is the general content
      // and bundles[1] the emotions.
      packed.push_back(
          Platform::BundleWriter::Pack(name, ShippedContentFolder() / "Bundles" / name).bytes);
      bundles.push_back(Platform::AssetBundle::LoadFromMemory(packed.back()));
      // A fatal failure in SetUp keeps the test body from running, so the tests can use both
      // bundles without checking them again.
      ASSERT_TRUE(bundles.back()) << name;
    }
    // The emotions bundle answers by path; the avatar's template comes from the game's bundle.
    assets = std::make_shared<PathAssetProvider>();
    assets->Bundle = bundles[1];
    ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent", assets);
    general->AvatarDescription = bundles[0]->LoadAsset<AvatarDescription>(
        std::string(kGameFolder) + "Avatar/AvatarDescription.asset");
    ASSERT_TRUE(general->AvatarDescription);
    const auto& avatarPath = general->AvatarDescription->AvatarGameObject.Path();
    // The provider's Bundle is the emotions bundle alone, so the avatar's template, which lies in
    // the other one, is entered by hand under the path its description refers to.
    assets->Assets[avatarPath] = bundles[0]->LoadAsset<Platform::GameObject>(avatarPath);
    header = bundles[0]->LoadAsset<MiniGameHeaderDescription>(std::string(kGameFolder) +
                                                              "MainMenu/MiniGames/Emotions.asset");
    ASSERT_TRUE(header);
    // The words' robot English, which the listening checks answers against.
    for (const auto& [tid, text] :
         std::vector<std::pair<std::string, std::string>>{{"Word_Happy", "happy"},
                                                          {"Word_Sad", "sad"},
                                                          {"Word_Angry", "angry"},
                                                          {"Word_Surprised", "surprised"}})
      robo->AddString(tid, text, nullptr);

    // The windows' root is made under a canvas, since the game's window is real UI whose button a
    // test presses.
    auto canvas = CreateObject("UI", {}, true);
    canvas->AddComponent<Platform::Canvas>();
    ServiceContainer::Add<IUIController>(
        "Permanent", std::make_shared<OverlayRootUI>(
                         CreateObject("Windows", canvas->Transform(), true)->Transform(),
                         Platform::Ref<Platform::Camera>()));

    // The English layer as the game makes it, as far as the emotions ask.
    Restart();
    Add(std::make_shared<EngineEventProxy>());
    Add(std::make_shared<WQKSoundsService>());
    Add(std::make_shared<PhraseProvider>());
    Add(std::make_shared<RecognitionAbTest>());
    statistics = Add(std::make_shared<WordStatisticProvider>());
    counters = Add(std::make_shared<GameCountersProvider>("WQK.GameCounters"));
    Add(std::make_shared<BalancedRandomProvider>("WQk.BalancedRandom"));
    // The fixture's recognizer went with the layer it restarted.
    recognizer = std::make_shared<FakeRecognitionManager>();
    // Registered under the interface, as the models ask for it, while the member keeps the fake's
    // own type for reading starts.
    ServiceContainer::Add<IRecognitionManager>(kLayer, recognizer);
    player = Add(std::make_shared<PlayerModel>());
    Add(std::make_shared<RecognitionAvailabilityService>([] { return std::string(); }));
    // The customization model gets its surroundings as functions instead of services. Those
    // without a part in these tests are stubs: the player's level is fixed at 1 and the reset does
    // nothing.
    CustomizationModelNeighbours neighbours;
    neighbours.Description = [this] { return general->AvatarDescription; };
    neighbours.PlayerLevel = [] { return 1; };
    // The handler is passed on to the real player model. The lambda reads the member when it is
    // called, so player must be assigned by then.
    neighbours.SubscribePlayerModelChanged = [this](Base::Action<> handler) {
      return player->ModelChanged().Subscribe(std::move(handler));
    };
    neighbours.ResetPlayer = [] {};
    neighbours.UserProperties = [] { return std::shared_ptr<Rarerar::Account::UserProperties>(); };
    neighbours.ScheduleUserPropertiesUpdate = [] {};
    Add(std::make_shared<CustomizationModel>(std::move(neighbours)));
    Add(std::make_shared<UiManager>());
    // Comes after the last Add, so the services are initialized when all of them can be found.
    Initialize();
    // Exactly the fixture's languages: an earlier test's robot English is kept otherwise.
    Localizator::SetLanguagesList(std::make_shared<const Localizator::LanguageList>(
        Localizator::LanguageList{english, russian, robo}));
    // The current language is chosen after the list that contains it has been set.
    Localizator::SetCurrentLanguage(english);
    LocalizatorWQK::Reset();
  }
  // The game's layer holds the controller as well, so the reset only drops the fixture's share and
  // disposing of the layer releases the other. The layer is missing when a test never called Run.
  // The permanent layer goes last, as the layers above it use its assets and UI.
  void TearDown() override {
    exit.Dispose();
    controller.reset();
    if (ServiceContainer::HasLayer(kEmotionsLayer)) ServiceContainer::Dispose(kEmotionsLayer);
    ConversationTest::TearDown();
    ServiceContainer::Dispose("Permanent");
  }

  // Three correct answers are the least that makes a word known; with two it would still count as
  // new.
  void KnowEveryEmotion() {
    for (const char* tid : {"Word_Happy", "Word_Sad", "Word_Angry", "Word_Surprised"})
      statistics->SetParameter(tid, WordStatisticParameterName::TotalCorrectAnswers, 3);
  }
  // Initializing the layer starts the game. The exit is subscribed to first because a game that
  // cannot be built leaves during that very call.
  void Run() {
    controller = std::make_shared<EmotionsController>(header);
    exit = controller->Exit().Subscribe([this] { ++exits; });
    ServiceContainer::Add(kEmotionsLayer, controller);
    ServiceContainer::Add(kEmotionsLayer, std::make_shared<EngineEventProxy>());
    ServiceContainer::InitializeLayer(kEmotionsLayer);
  }
  // Steps until the recognizer is listening or the time runs out.
  bool StepUntilListening(float seconds) {
    // Compares with the number of recordings at the call, so one that began earlier does not
    // count. A test must therefore not step past the start of a recording before it calls this.
    const auto before = recognizer->starts.size();
    for (float t = 0; t < seconds; t += 0.1f) {
      StepSeconds(0.1f);
      if (recognizer->starts.size() > before) return true;
    }
    return false;
  }
  // Looks before it steps, so a text already in the log returns at once and takes no game time.
  // The last look after the loop catches a line written by the final step.
  bool StepUntilLogged(const std::string& text, float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      if (CountLog(text) > 0) return true;
      StepSeconds(0.1f);
    }
    return CountLog(text) > 0;
  }
  // Returns at once when the exit has already come. The result also holds for an exit raised by
  // the last step.
  bool StepUntilExit(float seconds) {
    for (float t = 0; t < seconds && exits == 0; t += 0.1f) StepSeconds(0.1f);
    return exits > 0;
  }
  // The word the current say stage asks for, as the child says it.
  std::string AskedWord() const {
    // The number of completed items is the index of the one being asked: with one done it is
    // Items[1]. After the last one the index would lie past the end, so call this only while a
    // stage waits for its answer.
    const auto& args = *controller->StageArgs();
    const auto& item = args.Items[args.CompletedItems.size()];
    return item->Word->EnglishName;
  }

  // Declared before the bundles and so destroyed after them. When the outer vector grows it moves
  // the inner ones, which leaves their buffers at the same address.
  std::vector<std::vector<std::uint8_t>> packed;
  std::vector<Platform::Ref<Platform::AssetBundle>> bundles;
  std::shared_ptr<PathAssetProvider> assets;
  Platform::Ref<MiniGameHeaderDescription> header;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<EmotionsController> controller;
  Base::Subscription exit;
  int exits = 0;
};

TEST_F(EmotionsGameTest, ThreeKnownEmotionsWithSpeechAreThreeSayStagesWithoutMistakes) {
  KnowEveryEmotion();
  // Read before the game, because the reward is checked as a growth and not as a fixed amount.
  const auto experience = player->Experience();
  Run();
  ASSERT_TRUE(controller->StageArgs());
  EXPECT_TRUE(controller->StageArgs()->AllWordsKnownAtStart);
  ASSERT_TRUE(std::dynamic_pointer_cast<SayEmotionStage>(controller->CurrentStage()));
  // Each turn waits for a new recording and then says the word of the stage that is open at that
  // moment, so the order in which the game picks its emotions does not matter.
  for (int stage = 0; stage < 3; ++stage) {
    ASSERT_TRUE(StepUntilListening(30.0f)) << "stage " << stage;
    EXPECT_TRUE(std::dynamic_pointer_cast<SayEmotionStage>(controller->CurrentStage()));
    Answer(AskedWord());
  }
  ASSERT_TRUE(StepUntilExit(30.0f)) << "the final conversation ends";
  // The log is not cleared in this test, so the count covers the whole game.
  EXPECT_EQ(CountLog("[Emotions] Start SayEmotionStage"), 3);
  EXPECT_EQ(CountLog("HandleChooseStageCompleted"), 0);
  EXPECT_EQ(controller->StageArgs()->MistakesCount, 0);
  EXPECT_EQ(counters->GetCounterValue("Emotions", "Start"), 1);
  EXPECT_GT(player->Experience(), experience);
  EXPECT_EQ(exits, 1);
  // Each said name was heard as right: three words one correct answer further.
  int heard = 0;
  // All four words began at 3 and the game asks for three of them, whichever it picks. Those three
  // now stand at 4 and the fourth is still at 3, so the sum is 3.
  for (const char* tid : {"Word_Happy", "Word_Sad", "Word_Angry", "Word_Surprised"})
    heard += statistics->GetParameter(tid, WordStatisticParameterName::TotalCorrectAnswers) == 4;
  EXPECT_EQ(heard, 3);
}

TEST_F(EmotionsGameTest, BackDuringTheFinalConversationEndsItAndLeavesAtOnce) {
  KnowEveryEmotion();
  Run();
  for (int stage = 0; stage < 3; ++stage) {
    ASSERT_TRUE(StepUntilListening(30.0f)) << "stage " << stage;
    // This matches none of the four names. One such answer in each stage still brings the game to
    // its final conversation.
    Answer("nothing");
  }
  ASSERT_TRUE(StepUntilLogged("<b>EmotionsFinal</b> Start", 30.0f));
  EXPECT_EQ(exits, 0);
  const auto windows = Platform::Object::FindObjectsOfType<MiniGameWindowHierarchy>();
  // Exactly one window may exist, otherwise front() could be one that does not belong to this
  // game.
  ASSERT_EQ(windows.size(), 1u);
  windows.front()->BackButton->OnClick().Invoke();
  // No time is stepped after the press, so the exit has to come from within the click.
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(ExpectLog("<b>EmotionsFinal</b> Disposed"));
  // Gives a late end of the conversation five seconds in which it could raise another exit.
  StepSeconds(5.0f);
  EXPECT_EQ(exits, 1) << "the ended conversation raises no second exit";
}

TEST_F(EmotionsGameTest, ARestingChildChoosesKnownEmotionsAndHearsNewOnesNamedNotRepeated) {
  // One recognition over the period's limit: the child rests from spoken questions.
  general->MutableRecognitionSettings().RecognitionPeriodSettings = {0, 3600};
  player->CountRecognition();
  ASSERT_TRUE(player->IsResting());
  KnowEveryEmotion();
  // Two of the four words become new again. Only two known ones remain, so any three emotions
  // include at least one new one, and the check of namings does not depend on the random choice.
  statistics->SetParameter("Word_Happy", WordStatisticParameterName::TotalCorrectAnswers, 0);
  statistics->SetParameter("Word_Sad", WordStatisticParameterName::TotalCorrectAnswers, 0);
  Run();
  int namings = 0;
  for (int stage = 0; stage < 3; ++stage) {
    std::shared_ptr<ChooseEmotionStage> choose;
    // Waits up to 300 steps, about 30 seconds, until a choose stage is current and its first
    // picture is shown. The cast gives null for another kind of stage, and then the loop goes on.
    for (int i = 0; i < 300 && !(choose && !choose->Items().empty() &&
                                 choose->Items().front()->Hierarchy()->GameObject()->ActiveSelf());
         ++i) {
      choose = std::dynamic_pointer_cast<ChooseEmotionStage>(controller->CurrentStage());
      StepSeconds(0.1f);
    }
    ASSERT_TRUE(choose) << "stage " << stage;
    StepSeconds(1.0f);
    const auto correct = choose->CorrectEmotion();
    // Counted before the tap, so a recording that follows from it is recognized as new below.
    const auto recordings = recognizer->starts.size();
    for (const auto& item : choose->Items()) {
      // Only the right picture is tapped, which is why the game must end without mistakes.
      if (item->Description() != correct) continue;
      Platform::PointerEventData data({});
      item->Hierarchy()->Button->PointerUp.Raise(data);
    }
    // A new emotion is still named and its name listened for (the recognizer answers here).
    for (int i = 0; i < 300 && CountLog("HandleChooseStageCompleted") == 0; ++i) {
      if (recognizer->starts.size() > recordings) {
        Answer(correct->Word->EnglishName);
        break;
      }
      StepSeconds(0.1f);
    }
    ASSERT_TRUE(StepUntilLogged("HandleChooseStageCompleted", 30.0f)) << "stage " << stage;
    namings += CountLog("<b>EmotionsThisIs");
    // The completion line of this stage would satisfy the wait of the next one at once. After the
    // last stage the log stays, since the checks below read it.
    if (stage < 2) ClearLog();
  }
  ASSERT_TRUE(StepUntilExit(30.0f));
  EXPECT_EQ(CountLog("[Emotions] Start SayEmotionStage"), 0) << "no say stages while resting";
  EXPECT_EQ(CountLog("<b>EmotionsRepeat</b> Start"), 0) << "no repeat while resting";
  EXPECT_GT(namings, 0) << "the new emotions were named";
  EXPECT_EQ(controller->StageArgs()->MistakesCount, 0);
  EXPECT_EQ(counters->GetCounterValue("Emotions", "Start"), 1);
}

TEST_F(EmotionsGameTest, ABrokenPieceOfTheBundleIsNamedAndLeadsBackWithNothingStored) {
  // Loaded from the bundle that the provider answers from, and changed in place by the cases, so
  // the controller meets the damage when it loads the description itself.
  const auto description = bundles[1]->LoadAsset<EmotionsDescription>(
      std::string(kGameFolder) + "Emotions/EmotionsDescription.asset");
  ASSERT_TRUE(description);
  statistics->SetParameter("Word_Sad", WordStatisticParameterName::TotalCorrectAnswers, 1);
  // The whole pieces are kept before anything is broken, because mending means putting exactly
  // these back.
  const auto window = description->Window;
  const auto question = description->EmotionQuestion;
  const auto levels = description->Levels;
  const auto naming = description->Items[0]->ThisIsConversation;
  const auto location = description->Location;
  // The text in named completes the expected message and also labels a failure. For "level" the
  // log must contain "The emotions game has no level".
  struct Case {
    std::string named;
    Base::Action<> breakIt;
    Base::Action<> mend;
  };
  const std::vector<Case> cases = {
      {"window", [&] { description->Window = {}; }, [&] { description->Window = window; }},
      {"question mark", [&] { description->EmotionQuestion = {}; },
       [&] { description->EmotionQuestion = question; }},
      {"level", [&] { description->Levels.clear(); }, [&] { description->Levels = levels; }},
      {"conversation ThisIsConversation of the emotion Happy",
       [&] { description->Items[0]->ThisIsConversation = nullptr; },
       [&] { description->Items[0]->ThisIsConversation = naming; }},
      // A location without the emotions' hierarchy: the window's template in its place.
      {"location", [&] { description->Location = window; },
       [&] { description->Location = location; }},
  };
  // One piece is broken at a time and mended before the next round. Left broken, it could be
  // reported in place of the piece under test.
  for (const auto& c : cases) {
    c.breakIt();
    Run();
    EXPECT_EQ(exits, 1) << c.named;
    EXPECT_EQ(CountLog("The emotions game has no " + c.named, Platform::LogType::Error), 1)
        << c.named;
    EXPECT_FALSE(controller->CurrentStage()) << c.named;
    EXPECT_EQ(counters->GetCounterValue("Emotions", "Start"), 0) << c.named;
    // The value is still the 1 set at the top, so a failed start touched neither the counters nor
    // the words.
    EXPECT_EQ(statistics->GetParameter("Word_Sad", WordStatisticParameterName::TotalCorrectAnswers),
              1)
        << c.named;
    c.mend();
    exit.Dispose();
    controller.reset();
    // Run fills this layer anew, so the old one with its finished controller has to go first.
    ServiceContainer::Dispose(kEmotionsLayer);
    exits = 0;
    ClearLog();
  }
  // Mended, the game starts.
  Run();
  // A piece that was not restored would end this game at once with an exit, so this also checks
  // the mending of all five cases.
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(controller->CurrentStage());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
