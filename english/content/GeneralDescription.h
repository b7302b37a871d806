#pragma once
// The English game's authored descriptions as the game reads them: the general description (one
// asset in the content bundle, loaded at every start of the game), its speech recognition
// settings, the vocabulary, the mini-games' menu entries and the main window's conversations
// (the conversations themselves are english/conversations/).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
class Sprite;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class AvatarDescription;

enum class MiniGameType : std::int32_t {
  Customization = -1,
  Unknown = 0,
  Market = 1,
  Bathroom = 2,
  Drawing = 3,
  Laundry = 4,
  Emotions = 5,
  Labyrinth = 6,
  Cartoons = 7,
  Songs = 8,
  VideoCall = 9,
};

// The value's name ("Market"); "Unknown" for a number that is no value.
std::string ToString(MiniGameType type);
// The value of that exact name; Unknown for a name that is no value.
MiniGameType ParseMiniGameType(const std::string& name);

struct RecognitionPeriodSettings {
  std::int32_t MaxRecognitionsPerPeriod = 0;
  std::int32_t PeriodDurationSeconds = 0;
};

struct SpeechRecognitionServiceUrl {
  std::vector<std::string> Countries;
  std::string Url;
};

struct RecognitionSettings {
  // The credentials file among the app's bundled files (the V2 client's service account).
  std::string Credentials;
  std::vector<std::string> Models;     // the V2 client's recognizers
  std::vector<std::string> OldModels;  // the V1 client's models
  App::Wordvale::RecognitionPeriodSettings RecognitionPeriodSettings;
  float VoiceDetectingTimoutMs = 0;
  float RecordingAfterDetectingTimoutMs = 7000;
  std::string RecognitionResultUploadUrl;
  std::vector<SpeechRecognitionServiceUrl> SpeechToTextUrls;

  // The first entry naming the country; else the last entry without countries; else the
  // default V1 recognize address (SpeechServiceSettings' host).
  std::string GetUrlByCountry(const std::string& country) const;
};

struct WordsSoundsLike {
  std::string Language;
  std::vector<std::string> Words;
};

class WordDescription final : public Platform::ScriptableObject {
 public:
  WordDescription() = default;

  // Item 0 of NameTextIds: the word's key everywhere; "" without one.
  std::string FirstNameTid() const;
  // False when the language is listed in DisableInLanguages.
  bool IsAvailableForLanguage(const std::string& languageName) const;

  std::string EnglishName;
  std::int32_t AvatarLevel = 0;
  std::vector<std::string> DisableInLanguages;
  Quarn::Engine::AssetReference<Platform::Sprite> Sprite;
  Quarn::Engine::AssetReference<Platform::AudioClip> Sound;
  std::vector<std::string> NameTextIds{std::string()};
  std::string ColorTid;
  std::vector<WordsSoundsLike> NativeWordsSoundLike;
};

// Equal when both are present with the same first name tid (different assets included).
struct CompareWordDescriptionByName {
  bool Equals(const Platform::Ref<WordDescription>& x,
              const Platform::Ref<WordDescription>& y) const;
  std::size_t GetHashCode(const Platform::Ref<WordDescription>& word) const;
  bool operator()(const Platform::Ref<WordDescription>& x,
                  const Platform::Ref<WordDescription>& y) const {
    return Equals(x, y);
  }
};

// The base of every level item that shows a word.
class LevelItemWithWord : public Platform::ScriptableObject {
 public:
  Platform::Ref<WordDescription> Word;
  bool ForceEnabled = false;
};

// The base of each mini-game's own description.
class MiniGameDescription : public Platform::ScriptableObject {
 public:
  MiniGameDescription() = default;
  std::string MiniGameName;
  MiniGameType miniGameType = MiniGameType::Unknown;
};

class ConversationDescription;
class ConversationWithConditionDescription;

// One menu entry of a mini-game.
class MiniGameHeaderDescription final : public Platform::ScriptableObject {
 public:
  MiniGameHeaderDescription() = default;

  // True when the language is listed in DisableForLanguages.
  bool IsDisabledForLanguage(const std::string& languageName) const;

  std::string MiniGameName;
  MiniGameType miniGameType = MiniGameType::Unknown;
  std::int32_t MinimalAvatarLevel = 0;
  bool ComingSoon = false;
  std::int32_t Index = 0;
  std::vector<std::string> DisableForLanguages;
  Quarn::Engine::AssetReference<Platform::AudioClip> StartSound;
  Quarn::Engine::AssetReference<Platform::Sprite> Icon;
  float IconVerticalOffset = 0;
  Quarn::Engine::AssetReference<Platform::Sprite> Preview;
  std::vector<Platform::Ref<ConversationWithConditionDescription>> StartGameConversations;
  Quarn::Engine::AssetReference<App::Wordvale::MiniGameDescription> MiniGameDescription;
  std::vector<std::string> BundleNames;
};

struct WelcomeDescriptionConversation {
  std::int32_t MinimalLevel = 1;
  Platform::Ref<ConversationDescription> Conversation;
};

// The main window's conversations.
class WelcomeDescription final : public Platform::ScriptableObject {
 public:
  WelcomeDescription() = default;
  std::vector<Platform::Ref<ConversationWithConditionDescription>> WelcomeConversations;
  Platform::Ref<ConversationDescription> FirstStartConversation;
  std::vector<Platform::Ref<ConversationWithConditionDescription>> FirstStartConversations;
  std::vector<WelcomeDescriptionConversation> AfterStartConversations;
  std::vector<Platform::Ref<ConversationDescription>> AfterGameConversations;
  Platform::Ref<ConversationWithConditionDescription> LockedGameConversation;
  Platform::Ref<ConversationWithConditionDescription> ComingSoonGameConversation;
  Platform::Ref<ConversationDescription> TestWordConversation;
  float WelcomeQuestionTimeoutSec = 300;
};

struct ColorSound {
  std::string ColorName;
  std::string TidColor;
};

class GeneralDescription final : public Platform::ScriptableObject {
 public:
  GeneralDescription() = default;

  const App::Wordvale::RecognitionSettings& RecognitionSettings() const noexcept {
    return _recognitionSettings;
  }
  App::Wordvale::RecognitionSettings& MutableRecognitionSettings() noexcept {
    return _recognitionSettings;
  }

  // The avatar's template, levels, items and colours (english/avatar/AvatarDescription.h).
  Platform::Ref<App::Wordvale::AvatarDescription> AvatarDescription;
  Platform::Ref<App::Wordvale::WelcomeDescription> WelcomeDescription;
  std::vector<Platform::Ref<MiniGameHeaderDescription>> MiniGames;
  Quarn::Engine::AssetReference<Platform::GameObject> UfoGameObject;
  Quarn::Engine::AssetReference<Platform::GameObject> AwardView;
  Quarn::Engine::AssetReference<Platform::GameObject> NewItemFx;
  Platform::Ref<Platform::AudioClip> MusicDrawingTheme;
  std::string TidCantHearYou;
  std::string TidTrySpeakLoudly = "Say_General_TrySpeakLoudly";
  std::string TidTryAgain;
  std::string TidRight = "Say_General_Right";
  std::string TidInEnglish = "Say_General_InEnglish";
  std::string TidRepeatPlease = "Say_General_RepeatPlease";
  std::string TidWhatColorIsIt;
  std::string TidWhatIsIt;
  std::string TidBadResult;
  std::string TidGoodResult;
  std::string TidBestResult;
  std::vector<ColorSound> ColorSounds;
  std::int32_t MaxAvatarLevelForNativeIntro = 3;
  float MainMenuHintDelaySeconds = 30;
  float MainMenuHintRepeatDelaySeconds = 10;
  std::vector<Platform::Ref<WordDescription>> Words;
  App::Wordvale::RecognitionSettings _recognitionSettings;
};

}  // namespace Velmoor::App::Wordvale
