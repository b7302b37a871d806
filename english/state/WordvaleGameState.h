#pragma once
// The English game's app state, from the menu wagon to the exit.
//
// Start: the base loads the save, the content bundle and the language bundle; then the root
// canvas matches height, the general description and the speech capture component come from
// the content bundle, the physics layers get the game's collision rules, the services of the
// "WQK" layer are made in their table's order (the recognition manager last, after the state
// has subscribed its speech handlers, so those run first), the layer is initialised, the
// server's mini-game lists are read, the music starts and the inner state machine opens the hub.
// A bundle without the description or the capture template is logged and the game goes back
// to the menu.
//
// Each end of talk sends the recording to the V1 client (as recorded) and a silence-trimmed copy
// to the V2 client; the two answers are merged and handed to the manager, or the one that came
// when the other failed (RecognitionClientsRouter).
//
// Stop undoes it all in reverse: the canvas match, the capture component, the asset provider's
// entries, the collision masks, the inner state, the layer, the music and the bundles.
//
// Every English class reaches the game's services through GetService (the "WQK" layer) and the
// description through GeneralDescription(). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "english/speech/LanguageCode.h"
#include "english/state/WordvaleGameContent.h"
#include "english/state/WordvaleStateData.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/states/StateMachine.h"
#include "framework/engine/sound/AudioInfo.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/backend/account/ServerSettings.h"

namespace Velmoor::App::Wordvale {

class GCSpeechRecognition;
class GoogleRecognitionManager;
class GoogleSpeechToTextV2;
class RecognitionClientsRouter;
class WQKSoundsService;
class WordvaleStateBase;

class WordvaleGameState final
    : public SaveableAndDownloadableGameContentBaseState<WordvaleGameState, WordvaleGameContent> {
 public:
  static constexpr std::string_view WordvaleLayerName = "WQK";
  static constexpr const char* GeneralDescriptionPath =
      "Wordvale/General/Description/General.asset";
  static constexpr const char* SpeechRecognitionTemplatePath =
      "Wordvale/General/GCSpeechRecognition.prefab";

  WordvaleGameState();
  ~WordvaleGameState() override;

  // ---- what every English class reaches -----------------------------------------------------
  // The service of type T in the "WQK" layer; a missing one (or layer) is a lookup failure.
  template <class T>
  static std::shared_ptr<T> GetService() {
    return Quarn::Service::ServiceContainer::GetService<T>(WordvaleLayerName);
  }
  static std::shared_ptr<Quarn::Service::ServiceContainerLayer> Services();
  // Looked up on first use in a run of the game; dropped with the layer.
  static std::shared_ptr<WQKSoundsService> SoundsService();
  static const Platform::Ref<App::Wordvale::GeneralDescription>& GeneralDescription();
  static void SetGeneralDescription(Platform::Ref<App::Wordvale::GeneralDescription> description);
  static const std::shared_ptr<WordvaleStorage>& Storage();
  static void SetStorage(std::shared_ptr<WordvaleStorage> storage);
  // The speech service's code of the interface language ("GoogleSpeechToTextLanguageCode");
  // ru_RU when it names none. Cached for the program's run.
  static std::optional<LanguageCode> GetAlternativeLanguage();

  // The physics layers of the game, looked up by name once.
  static std::int32_t AvatarLayerIndex();
  static std::int32_t AvatarLayerMask();
  static std::int32_t MarketItemsLayerIndex();
  static std::int32_t MarketItemsLayerMask();
  static std::int32_t MarketCollectItemsLayerIndex();
  static std::int32_t MarketCollectItemsLayerMask();
  static std::int32_t MarketBasketLayerIndex();
  static std::int32_t MarketBasketLayerMask();

  // Which entry of OldModels (V1) and Models (V2) the clients use; -1 switches one off. Kept
  // for the program's run.
  static std::int32_t ModelV1();
  static std::int32_t ModelV2();
  static void SetModels(std::int32_t modelV1, std::int32_t modelV2);

  // The file of the layer's stored settings beside the content's save: "<save>-settings.json"
  // ("wordvale.json" gives "wordvale-settings.json"), since the save file itself holds the
  // saved record and two writers of one file would overwrite each other.
  static std::string StorageFileName(const std::string& saveFileName);

  // ---- the running game ---------------------------------------------------------------------
  bool IsComingSoon(MiniGameType type) const;
  void OnMinigameStarted(MiniGameType type);
  void OnCustomizationStarted();
  MiniGameType CurrentMinigame() const noexcept { return _currentMinigame; }

  Quarn::States::StateMachine<WordvaleStateBase>* InGameSM() const noexcept {
    return _inGameSM.get();
  }
  const EntryPtr& LocalisationBundle() const noexcept { return _localisationBundle; }
  const std::shared_ptr<WordvaleSettings>& ServerSettings() const noexcept {
    return _serverSettings;
  }
  const std::optional<std::vector<MiniGameType>>& DisabledGames() const noexcept {
    return _disabledGames;
  }
  const std::optional<std::vector<MiniGameType>>& ComingSoonGames() const noexcept {
    return _comingSoonGames;
  }
  const Platform::Ref<GCSpeechRecognition>& SpeechRecognition() const noexcept {
    return _speechRecognition;
  }
  const std::shared_ptr<GoogleSpeechToTextV2>& SpeechToTextV2() const noexcept {
    return _speechToTextV2;
  }

  void TrackEnd() override;
  void InitDebugMenu() override;

 protected:
  void OnStart() override;
  void OnStop() override;
  void SetLocalizedContentBundles(bool basicOnly) override;

 private:
  // Steps 2 to 16 of the start; false when the content lacks what the game needs.
  bool StartGame();
  void CreateServices();
  void SubscribeSpeech();
  void ApplyCollisionRules();
  void RestoreCollisionRules();
  void ReadServerSettings();

  std::string ModelTitle(bool v1) const;

  MiniGameType _currentMinigame = MiniGameType::Unknown;
  std::unique_ptr<Quarn::States::StateMachine<WordvaleStateBase>> _inGameSM;
  EntryPtr _localisationBundle;
  std::int32_t _avatarMask = 0, _marketItemsMask = 0, _collectItemsMask = 0, _basketMask = 0;
  bool _masksSaved = false;
  std::shared_ptr<WordvaleSettings> _serverSettings;
  Platform::Ref<GCSpeechRecognition> _speechRecognition;
  std::optional<std::vector<MiniGameType>> _disabledGames;
  std::optional<std::vector<MiniGameType>> _comingSoonGames;
  Quarn::Sound::AudioInfo _music;
  float _previousMatch = 0;
  bool _matchChanged = false;
  std::shared_ptr<GoogleSpeechToTextV2> _speechToTextV2;

  // One run's speech: the manager and the router of the two clients' answers to it.
  std::shared_ptr<GoogleRecognitionManager> _manager;
  std::shared_ptr<RecognitionClientsRouter> _router;
  bool _layerMade = false;
};

}  // namespace Velmoor::App::Wordvale
