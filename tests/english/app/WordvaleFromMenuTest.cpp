// The English game entered from the running app's menu: the entry scene's services against the
// development backend on the loopback address (its speech service, token endpoint and results
// store included), the real asset manager and preferences, a microphone made of the spoken test
// words. One start, two listenings, the way back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Errors.h"
#include "english/avatar/CustomizationModel.h"
#include "english/conversations/IConversationPlayer.h"
#include "english/learning/BalancedRandomProvider.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/services/WordvaleRemoteService.h"
#include "english/speech/DeviceMicrophone.h"
#include "english/speech/GoogleRecognitionManager.h"
#include "english/speech/IRecognitionManager.h"
#include "english/speech/RecognitionAbTest.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/speech/RecognitionResultUpload.h"
#include "english/speech/RecordingView.h"
#include "english/speech/SpeechServiceSettings.h"
#include "english/speech/ThemePlaybackController.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleGameState.h"
#include "english/state/WordvaleLayers.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/FileStorageService.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/startup/AppStartupTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

std::filesystem::path Voice(const std::string& name) {
  return std::filesystem::path(FUNVALE_CONTENT_DIR).parent_path() / "tests" / "app" / "voices" /
         (name + ".wav");
}

class WordvaleFromMenuTest : public App::Testing::AppStartupTest {
 protected:
  void SetUp() override {
    AppStartupTest::SetUp();
    Online();
    const std::filesystem::path credentials = TempFolder() / "speech-service-account.json";
    std::ofstream(credentials) << server.ServeSpeech();
    setenv("FUNVALE_SPEECH_CREDENTIALS", credentials.c_str(), 1);
    const std::string microphone = Voice("apple").string() + "," + Voice("tone").string();
    setenv("FUNVALE_DEVICE_MICROPHONE", microphone.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("FUNVALE_SPEECH_CREDENTIALS");
    unsetenv("FUNVALE_DEVICE_MICROPHONE");
    // The engine keeps its microphones for the process: the next test installs its own files.
    Platform::Microphone::RemoveDevice(DeviceMicrophone::DeviceName);
    AppStartupTest::TearDown();
  }

  static float CanvasMatch() {
    const auto ui = AppContext::UI();
    const auto scaler = ui ? ui->CanvasScaler() : nullptr;
    return scaler ? scaler->MatchWidthOrHeight() : -1.0f;
  }
  struct Masks {
    std::int32_t avatar, items, collect, basket;
    bool operator==(const Masks&) const = default;
  };
  static Masks CollisionMasks() {
    return {
        WordvaleLayers::GetLayerCollisionMask(WordvaleGameState::AvatarLayerIndex()),
        WordvaleLayers::GetLayerCollisionMask(WordvaleGameState::MarketItemsLayerIndex()),
        WordvaleLayers::GetLayerCollisionMask(WordvaleGameState::MarketCollectItemsLayerIndex()),
        WordvaleLayers::GetLayerCollisionMask(WordvaleGameState::MarketBasketLayerIndex())};
  }

  // What the game changes, as the menu left it.
  float matchBefore = -1;
  Masks masksBefore{};

  void EnterFromMenu() {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 120.0)) << "the menu shows";
    // A match of the menu's own that the game must give back (the menu's is the game's 1).
    AppContext::UI()->CanvasScaler()->SetMatchWidthOrHeight(0.25f);
    matchBefore = CanvasMatch();
    masksBefore = CollisionMasks();
    const auto menu =
        std::dynamic_pointer_cast<MainMenu::MenuState>(AppContext::SM()->CurrentState());
    ASSERT_TRUE(menu);
    const auto content = FunvaleConfig::Instance()->GetContentById(GameContentId::Wordvale);
    ASSERT_TRUE(content) << "the English game's descriptor is among the app's contents";
    menu->OnContentClick(content);
    ASSERT_TRUE(StepUntil(
        [&] {
          return CountLog("InitializeLayer WQK") > 0 ||
                 CountLog("The English game cannot start") > 0;
        },
        120.0))
        << "the English game starts";
    ASSERT_NE(WordvaleGameState::Instance(), nullptr);
  }

  // The hub greets a fresh child with a conversation that listens too: ended before it speaks,
  // so the listenings below are the test's own.
  void QuietHub() {
    const auto hub = [] {
      const auto game = WordvaleGameState::Instance();
      return game && game->InGameSM()
                 ? std::dynamic_pointer_cast<WQkMainMenuState>(game->InGameSM()->CurrentState())
                 : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return hub() && CountLog("Welcome. Check") > 0; }, 60.0))
        << "the hub greets";
    hub()->ClearMainMenuAndStopConversations();
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The packed archive of a bundle ("<name>_<hash>.bundle").
  static std::string PackedBytes(const std::string& name) {
    for (const auto& file : std::filesystem::directory_iterator(PackedBundles())) {
      const std::string fileName = file.path().filename().string();
      if (fileName.starts_with(name + "_") && fileName.ends_with(".bundle"))
        return ReadFile(file.path());
    }
    ADD_FAILURE() << "no packed bundle " << name;
    return {};
  }
  void ScriptedReplyFor(const std::string& path, std::string body) {
    Platform::Testing::ScriptedReply reply;
    reply.body = std::move(body);
    server.Script("GET", path, std::vector<Platform::Testing::ScriptedReply>(20, reply));
  }

  // Records the manager's events by name, in order, with the outcome of the listening.
  struct Listening {
    std::vector<std::string> events;
    std::shared_ptr<RecognitionError> outcome;
    bool mergedBeforeOutcome = false;
    std::vector<Base::Subscription> subscriptions;
  };
  void Listen(Listening& listening, const std::string& answer) {
    const auto manager = WordvaleGameState::GetService<IRecognitionManager>();
    auto* record = &listening;
    auto* test = this;
    listening.subscriptions.push_back(manager->RecordingStarted().Subscribe(
        [record] { record->events.push_back("RecordingStarted"); }));
    listening.subscriptions.push_back(manager->RecordingProcessing().Subscribe([record](float) {
      if (record->events.empty() || record->events.back() != "RecordingProcessing")
        record->events.push_back("RecordingProcessing");
    }));
    listening.subscriptions.push_back(manager->RecordingFinished().Subscribe(
        [record] { record->events.push_back("RecordingFinished"); }));
    listening.subscriptions.push_back(manager->RecognitionStarted().Subscribe(
        [record](float, const std::string&) { record->events.push_back("RecognitionStarted"); }));
    listening.subscriptions.push_back(manager->FinalResultReceived().Subscribe(
        [record, test](const std::shared_ptr<RecognitionError>& outcome) {
          record->events.push_back("FinalResultReceived");
          record->outcome = outcome;
          record->mergedBeforeOutcome = test->CountLog("Using V1+V2 to handle recognition.") > 0;
        }));
    listening.subscriptions.push_back(
        manager->Error().Subscribe([record](const std::shared_ptr<RecognitionError>& outcome) {
          record->events.push_back("Error");
          record->outcome = outcome;
        }));
    StartRecordingArgs args;
    args.Answers = {answer};
    args.AnswerTids = {"Word_" + answer};
    args.VoiceDetectingTimeout = 5;
    args.RecordingAfterDetectingTimeout = 7;
    args.Tag = "test";
    // As the listening step asks: the country's V1 address, on the run's backend.
    args.RecognitionServiceUrl = SpeechServiceSettings::ResolveAddress(
        WordvaleGameState::GeneralDescription()->RecognitionSettings().GetUrlByCountry(""));
    manager->StartRecording(args);
    ASSERT_TRUE(StepUntil([&] { return listening.outcome != nullptr; }, 90.0))
        << "the listening ends in an outcome";
  }
};

TEST_F(WordvaleFromMenuTest, StartsFromTheMenuHearsAppleAndGoesBackRestoringWhatItChanged) {
  // Both clients switched off (the debug menu's choice): the start switches both back on, V1 on
  // the fourth old model and V2 on the first recognizer.
  WordvaleGameState::SetModels(-1, -1);
  EnterFromMenu();
  if (HasFatalFailure()) return;
  QuietHub();
  if (HasFatalFailure()) return;
  ASSERT_GT(CountLog("InitializeLayer WQK"), 0);
  EXPECT_EQ(WordvaleGameState::ModelV1(), 3);
  EXPECT_EQ(WordvaleGameState::ModelV2(), 0);

  // The layer holds the game's services in the order of its table.
  std::vector<const std::type_info*> order;
  std::vector<const Quarn::Service::IService*> seen;
  for (const auto& [key, service] : WordvaleGameState::Services()->Services()) {
    const Quarn::Service::IService* one = service.get();
    if (std::find(seen.begin(), seen.end(), one) != seen.end()) continue;
    seen.push_back(one);
    order.push_back(&typeid(*one));
  }
  const std::vector<const std::type_info*> expected = {
      &typeid(Code::Lib::Quarn::Storage::FileStorageService),
      &typeid(WQKSoundsService),
      &typeid(MainCamera),
      &typeid(UiManager),
      &typeid(RecognitionResultUploader),
      &typeid(ConversationPlayerLocator),
      &typeid(RecognitionAvailabilityService),
      &typeid(EngineEventProxy),
      &typeid(PlayerModel),
      &typeid(MiniGamesPlayHistoryModel),
      &typeid(CustomizationModel),
      &typeid(PhraseProvider),
      &typeid(WordStatisticProvider),
      &typeid(GameCountersProvider),
      &typeid(ThemePlaybackController),
      &typeid(RecordingView),
      &typeid(BalancedRandomProvider),
      &typeid(WordvaleRemoteService),
      &typeid(RecognitionAbTest),
      &typeid(GoogleRecognitionManager)};
  ASSERT_EQ(order.size(), expected.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(order[i]->name(), expected[i]->name()) << "service " << i;
  // The app's sound player carries the shipped mixer: the slow voice has its group and pitch.
  const auto sounds = WordvaleGameState::GetService<WQKSoundsService>();
  EXPECT_FLOAT_EQ(sounds->SlowPitch(), 0.8f);
  ASSERT_TRUE(sounds->SlowAudioSource()->OutputAudioMixerGroup());
  EXPECT_EQ(sounds->SlowAudioSource()->OutputAudioMixerGroup()->Path(), "Master/Slow");
  EXPECT_EQ(CountLog("The sound mixer has no"), 0);
  EXPECT_EQ(CanvasMatch(), 1.0f);
  EXPECT_EQ(WordvaleGameState::MarketItemsLayerMask() &
                WordvaleLayers::GetLayerCollisionMask(WordvaleGameState::MarketItemsLayerIndex()),
            0)
      << "the market items meet nothing";
  ASSERT_TRUE(WordvaleGameState::GeneralDescription());
  EXPECT_TRUE(WordvaleGameState::Storage()) << "the child's English record";
  // The voice clips sit where the phrase provider looks: the robot's in the content bundle, the
  // child's language's in the language bundle.
  const auto roboEnglish = LocalizatorWQK::RoboEnglish();
  ASSERT_TRUE(roboEnglish) << "the localizer knows the robot voice's language";
  const auto phrases = WordvaleGameState::GetService<PhraseProvider>();
  const auto right = phrases->GetClip("Say_General_Right", roboEnglish);
  ASSERT_TRUE(right);
  EXPECT_GT(right->Length(), 0.2f);
  EXPECT_TRUE(phrases->GetClip("Say_General_ThisIs"));
  EXPECT_FALSE(phrases->GetClip("Say_General_Nothing", roboEnglish));
  EXPECT_TRUE(ExpectLog("Clip not defined tid=Say_General_Nothing Lang=RoboEnglish"));

  // The microphone hears "apple": both clients answer, the merged answer is the outcome.
  Listening apple;
  Listen(apple, "apple");
  if (HasFatalFailure()) return;
  EXPECT_EQ(apple.events, (std::vector<std::string>{"RecordingStarted", "RecordingProcessing",
                                                    "RecordingFinished", "RecognitionStarted",
                                                    "FinalResultReceived"}));
  ASSERT_TRUE(apple.outcome);
  EXPECT_NE(apple.outcome->AllResults.find("apple"), std::string::npos)
      << apple.outcome->AllResults;
  EXPECT_TRUE(apple.mergedBeforeOutcome) << "the V1 and V2 answers were merged first";
  apple.subscriptions.clear();

  // A tone is no word: the service hears nothing, and that outcome is uploaded once.
  server.ClearRequests();
  Listening tone;
  Listen(tone, "apple");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(tone.outcome);
  EXPECT_EQ(tone.outcome->ErrorType(), RecognitionErrorType::ServiceNoVoiceDetected);
  tone.subscriptions.clear();
  const auto uploads = [&] {
    int count = 0;
    for (const auto& request : server.Requests())
      if (request.path.find("/operations/save") != std::string::npos) ++count;
    return count;
  };
  EXPECT_TRUE(StepUntil([&] { return uploads() >= 1; }, 30.0)) << "the outcome is uploaded";
  StepSeconds(1.0f);
  EXPECT_EQ(uploads(), 1);

  // Back to the menu: the layer goes, the canvas and the collision rules are as they were.
  WordvaleGameState::Instance()->BackToMainMenu();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0));
  EXPECT_EQ(CanvasMatch(), matchBefore);
  EXPECT_EQ(CollisionMasks(), masksBefore);
  EXPECT_THROW(WordvaleGameState::Services(), Base::KeyNotFoundException);
}

// A content bundle that never arrives whole (another archive under its name, refused by the
// manifest's digest every time): logged, and back to the menu without a layer, with the canvas
// and the collision rules left as they were.
TEST_F(WordvaleFromMenuTest, WithoutItsContentBundleTheGameGoesBackToTheMenu) {
  const std::string version = ReadFile(PackedBundles() / "ManifestVersion.txt");
  std::string trimmed = version;
  while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) trimmed.pop_back();
  ScriptedReplyFor("/bundles/" + trimmed + "/Android/wordvale-content",
                   PackedBytes("wordvale-content-loc-english"));
  EnterFromMenu();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(StepUntil([&] { return AtMenu(); }, 60.0)) << "back to the menu";
  EXPECT_GT(CountLog("Content bundle wordvale-content is null!"), 0);
  EXPECT_GT(CountLog("The English game cannot start; back to the menu"), 0);
  EXPECT_EQ(CountLog("InitializeLayer WQK"), 0);
  EXPECT_EQ(CanvasMatch(), matchBefore);
  EXPECT_EQ(CollisionMasks(), masksBefore);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
