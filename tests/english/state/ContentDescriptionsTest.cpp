// The English game's authored descriptions as the game reads them, and the small rules of its
// state and services that need no running game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/content/GeneralDescription.h"
#include "english/services/LexvaleAnalyticTracker.h"
#include "english/services/PhraseProvider.h"
#include "english/speech/SpeechServiceSettings.h"
#include "english/state/WordvaleGameState.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

class SpeechSettingsScope {
 public:
  explicit SpeechSettingsScope(std::string host) {
    SpeechServiceSettings settings;
    settings.serviceHost = std::move(host);
    SpeechServiceSettings::SetCurrent(&settings);
  }
  ~SpeechSettingsScope() { SpeechServiceSettings::SetCurrent(nullptr); }
};

TEST(RecognitionSettings, GetUrlByCountryTakesTheNamingEntryElseTheLastOpenOneElseTheDefault) {
  const SpeechSettingsScope scope("https://speech.example/");
  RecognitionSettings settings;
  EXPECT_EQ(settings.GetUrlByCountry("US"), "https://speech.example/v1/speech:recognize");
  settings.SpeechToTextUrls = {{{"RU", "BY"}, "A"}, {{}, "B"}, {{"US"}, "C"}};
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"US", "C"}, {"RU", "A"}, {"BY", "A"}, {"DE", "B"}, {"us", "B"}};
  for (const auto& [country, url] : cases)
    EXPECT_EQ(settings.GetUrlByCountry(country), url) << country;
  settings.SpeechToTextUrls.push_back({{}, "D"});
  EXPECT_EQ(settings.GetUrlByCountry("DE"), "D") << "a later open entry replaces an earlier one";
  settings.SpeechToTextUrls = {{{"RU"}, "A"}, {{"US"}, "C"}};
  EXPECT_EQ(settings.GetUrlByCountry("DE"), "https://speech.example/v1/speech:recognize");
}

// Description assets are engine objects: a headless engine with the module's types.
class ContentDescriptions : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
  }
};

TEST_F(ContentDescriptions, LanguageListsWordKeysAndMiniGameNames) {
  auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
  EXPECT_TRUE(word->IsAvailableForLanguage("Spanish")) << "no list: every language";
  word->DisableInLanguages = {"Spanish"};
  EXPECT_FALSE(word->IsAvailableForLanguage("Spanish"));
  EXPECT_TRUE(word->IsAvailableForLanguage("spanish"));
  EXPECT_EQ(word->FirstNameTid(), "") << "one empty slot by default";

  auto header = Platform::ScriptableObject::CreateInstance<MiniGameHeaderDescription>();
  EXPECT_FALSE(header->IsDisabledForLanguage("Spanish"));
  header->DisableForLanguages = {"Spanish"};
  EXPECT_TRUE(header->IsDisabledForLanguage("Spanish"));

  auto same = Platform::ScriptableObject::CreateInstance<WordDescription>();
  auto other = Platform::ScriptableObject::CreateInstance<WordDescription>();
  word->NameTextIds = {"Word_Apple", "Word_Apples"};
  same->NameTextIds = {"Word_Apple"};
  other->NameTextIds = {"Word_Cat"};
  const CompareWordDescriptionByName compare;
  EXPECT_TRUE(compare.Equals(word, same)) << "different assets, one first name tid";
  EXPECT_EQ(compare.GetHashCode(word), compare.GetHashCode(same));
  EXPECT_FALSE(compare.Equals(word, other));
  EXPECT_FALSE(compare.Equals(word, {}));

  EXPECT_EQ(ParseMiniGameType("Market"), MiniGameType::Market);
  EXPECT_EQ(ParseMiniGameType("VideoCall"), MiniGameType::VideoCall);
  EXPECT_EQ(ParseMiniGameType("Flying"), MiniGameType::Unknown);
  EXPECT_EQ(ParseMiniGameType("market"), MiniGameType::Unknown);
  EXPECT_EQ(ToString(MiniGameType::Customization), "Customization");
  EXPECT_EQ(ToString(static_cast<MiniGameType>(42)), "Unknown");
}

TEST_F(ContentDescriptions, DefaultsOfTheGeneralDescriptionAndItsRecognitionSettings) {
  auto general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
  EXPECT_EQ(general->TidTrySpeakLoudly, "Say_General_TrySpeakLoudly");
  EXPECT_EQ(general->TidRight, "Say_General_Right");
  EXPECT_EQ(general->TidInEnglish, "Say_General_InEnglish");
  EXPECT_EQ(general->TidRepeatPlease, "Say_General_RepeatPlease");
  EXPECT_EQ(general->MaxAvatarLevelForNativeIntro, 3);
  EXPECT_EQ(general->MainMenuHintDelaySeconds, 30.0f);
  EXPECT_EQ(general->MainMenuHintRepeatDelaySeconds, 10.0f);
  EXPECT_EQ(general->RecognitionSettings().RecordingAfterDetectingTimoutMs, 7000.0f);
}

TEST(WordvaleServices, PhraseClipPathsAndAttemptResults) {
  EXPECT_EQ(
      PhraseProvider::GetRelativeClipPath("Say_Drawing_LetsTryThis", "RoboEnglish"),
      "AssetBundle/Wordvale/Localizations/RoboEnglish/Say_Drawing_LetsTryThis_RoboEnglish.mp3");
  using Result = LexvaleAnalyticTracker::AttemptToSayWordResult;
  const std::vector<std::pair<RecognitionErrorType, std::string>> cases = {
      {RecognitionErrorType::RecordingTimeout, Result::FailedNoVoiceDetectedByClient},
      {RecognitionErrorType::Network, Result::FailedNetworkError},
      {RecognitionErrorType::ServiceNoVoiceDetected, Result::FailedNoVoiceDetectedByService},
      {RecognitionErrorType::Service, Result::FailedServiceError},
      {RecognitionErrorType::None, Result::FailedUnknown},
      {static_cast<RecognitionErrorType>(9), Result::FailedUnknown}};
  for (const auto& [type, text] : cases)
    EXPECT_EQ(LexvaleAnalyticTracker::GetAttemptToSayWordResultByErrorType(type), text);
}

// The layer's stored settings keep a file of their own: one file with two writers, the saved
// record and the settings store, lost whatever the other wrote last.
TEST(WordvaleGameState, TheStoredSettingsFileSitsBesideTheSaveNotInIt) {
  EXPECT_EQ(WordvaleGameState::StorageFileName("wordvale.json"), "wordvale-settings.json");
  EXPECT_EQ(WordvaleGameState::StorageFileName(""), "wordvale-settings.json");
  EXPECT_NE(WordvaleGameState::StorageFileName("english.json"), "english.json");
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
