/*
 * Runs the English game from loading its assets to unloading its bundles. StartGame loads the
 * general description, clones the speech capture object, fills the game's service layer, reads the
 * server settings and schedules the hub on the inner state machine; if a needed asset is absent it
 * returns false and OnStart exits. OnStop takes all this down, guided by flags that tell how far
 * the start came. Statics shared by the English classes carry the description, the storage and the
 * chosen recognition models, and they stay set after a run.
 */
#include "english/state/WordvaleGameState.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "english/avatar/CustomizationModel.h"
#include "english/conversations/IConversationPlayer.h"
#include "english/learning/BalancedRandomProvider.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/services/LexvaleAnalyticTracker.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/services/WordvaleRemoteService.h"
#include "english/speech/DeviceMicrophone.h"
#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/GoogleRecognitionManager.h"
#include "english/speech/GoogleSpeechToTextV2.h"
#include "english/speech/RecognitionAbTest.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/speech/RecognitionClientsRouter.h"
#include "english/speech/RecognitionResultUpload.h"
#include "english/speech/RecordingView.h"
#include "english/speech/SpeechServiceSettings.h"
#include "english/speech/ThemePlaybackController.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleLayers.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/math/MathUtil.h"
#include "framework/storage/FileStorageService.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/audio/Microphone.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/remote/IRemoteCommand.h"
#include "shell/content/bundles/FunvaleAssetProviderService.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;
using Quarn::Service::IService;
using Quarn::Service::ServiceContainer;
using Localizator = Quarn::Engine::Localization::Localizator;

// What outlives one run of the game, and what one run sets for every English class.
struct WordvaleStatics {
  // OnStop leaves this and the storage set; the next StartGame replaces them.
  Platform::Ref<GeneralDescription> generalDescription;
  std::shared_ptr<WordvaleStorage> storage;
  // Filled at the first request and dropped in OnStop, since the service belongs to one run's
  // layer.
  std::shared_ptr<WQKSoundsService> soundsService;
  // The cached alternative language and the interface language it was read for.
  std::optional<LanguageCode> alternativeLanguage;
  std::string alternativeLanguageFor;
  bool alternativeLanguageRead = false;
  // Index into the description's OldModels, as modelV2 is into Models. An index outside its list,
  // such as -1, means that the model is disabled.
  std::int32_t modelV1 = -1;
  std::int32_t modelV2 = -1;
};

// Built at the first call, so static initialisation order in other places does not matter.
WordvaleStatics& Statics() {
  static WordvaleStatics statics;
  return statics;
}

// The result holds a list even for no names, so an empty optional in the fields means that no
// server settings were read. Order and duplicates are kept.
std::optional<std::vector<MiniGameType>> ToMiniGameTypes(const std::vector<std::string>& names) {
  std::vector<MiniGameType> types;
  types.reserve(names.size());
  for (const std::string& name : names) types.push_back(ParseMiniGameType(name));
  return types;
}

}  // namespace

std::string WordvaleGameState::StorageFileName(const std::string& saveFileName) {
  // Puts the settings beside the save under another name, so neither overwrites the other:
  // "kid.json" gives "kid-settings.json", and an empty name gives "wordvale-settings.json". Only
  // the stem and the extension are used, so a directory in the name is dropped.
  const std::filesystem::path save(saveFileName.empty() ? std::string("wordvale.json")
                                                        : saveFileName);
  return save.stem().string() + "-settings" + save.extension().string();
}

WordvaleGameState::WordvaleGameState() = default;

// Covers a state destroyed without OnStop, which otherwise has already disconnected the router and
// cleared the pointer.
WordvaleGameState::~WordvaleGameState() {
  if (_router) _router->Disconnect();
}

// ---- statics --------------------------------------------------------------------------------

std::shared_ptr<Quarn::Service::ServiceContainerLayer> WordvaleGameState::Services() {
  return ServiceContainer::GetLayer(WordvaleLayerName);
}

std::shared_ptr<WQKSoundsService> WordvaleGameState::SoundsService() {
  auto& statics = Statics();
  // A null result is not final: the next call asks the container again.
  if (!statics.soundsService) statics.soundsService = GetService<WQKSoundsService>();
  return statics.soundsService;
}

const Platform::Ref<GeneralDescription>& WordvaleGameState::GeneralDescription() {
  return Statics().generalDescription;
}

void WordvaleGameState::SetGeneralDescription(
    Platform::Ref<App::Wordvale::GeneralDescription> description) {
  Statics().generalDescription = std::move(description);
}

const std::shared_ptr<WordvaleStorage>& WordvaleGameState::Storage() { return Statics().storage; }

void WordvaleGameState::SetStorage(std::shared_ptr<WordvaleStorage> storage) {
  Statics().storage = std::move(storage);
}

// Picks the second language for speech recognition from the interface language and caches it under
// that language's name. The returned optional always holds a value, because ru_RU stands in for a
// code that cannot be parsed.
std::optional<LanguageCode> WordvaleGameState::GetAlternativeLanguage() {
  auto& statics = Statics();
  const auto language = Localizator::CurrentLanguage();
  const std::string languageName = language ? language->Name() : std::string();
  // Read again when the interface language changed: the child speaks the new one.
  if (statics.alternativeLanguageRead && statics.alternativeLanguageFor == languageName)
    return statics.alternativeLanguage;
  std::string code = language ? language->GetString("GoogleSpeechToTextLanguageCode") : "";
  // The enum's names use an underscore, so a code like "ru-RU" is turned into "ru_RU" before it is
  // parsed.
  for (char& c : code)
    if (c == '-') c = '_';
  statics.alternativeLanguage = ParseLanguageCode(code).value_or(LanguageCode::ru_RU);
  statics.alternativeLanguageFor = languageName;
  statics.alternativeLanguageRead = true;
  return statics.alternativeLanguage;
}

// The Index functions name the layer whose collision mask is read or set, the Mask functions give
// the value to put into such a mask. Both return the same integer type, so the compiler does not
// notice when they are swapped.
std::int32_t WordvaleGameState::AvatarLayerIndex() {
  return WordvaleLayers::IndexOf(WordvaleLayers::Avatar);
}
std::int32_t WordvaleGameState::AvatarLayerMask() {
  return WordvaleLayers::MaskOf(WordvaleLayers::Avatar);
}
std::int32_t WordvaleGameState::MarketItemsLayerIndex() {
  return WordvaleLayers::IndexOf(WordvaleLayers::MarketItems);
}
std::int32_t WordvaleGameState::MarketItemsLayerMask() {
  return WordvaleLayers::MaskOf(WordvaleLayers::MarketItems);
}
std::int32_t WordvaleGameState::MarketCollectItemsLayerIndex() {
  return WordvaleLayers::IndexOf(WordvaleLayers::MarketCollectItems);
}
std::int32_t WordvaleGameState::MarketCollectItemsLayerMask() {
  return WordvaleLayers::MaskOf(WordvaleLayers::MarketCollectItems);
}
std::int32_t WordvaleGameState::MarketBasketLayerIndex() {
  return WordvaleLayers::IndexOf(WordvaleLayers::MarketBasket);
}
std::int32_t WordvaleGameState::MarketBasketLayerMask() {
  return WordvaleLayers::MaskOf(WordvaleLayers::MarketBasket);
}

std::int32_t WordvaleGameState::ModelV1() { return Statics().modelV1; }
std::int32_t WordvaleGameState::ModelV2() { return Statics().modelV2; }
// Takes both indexes unchecked; the readers compare them with the lists each time.
void WordvaleGameState::SetModels(std::int32_t modelV1, std::int32_t modelV2) {
  Statics().modelV1 = modelV1;
  Statics().modelV2 = modelV2;
}

// ---- the running game -------------------------------------------------------------------------

bool WordvaleGameState::IsComingSoon(MiniGameType type) const {
  // Without a list from the server no game counts as coming soon.
  return _comingSoonGames && std::find(_comingSoonGames->begin(), _comingSoonGames->end(), type) !=
                                 _comingSoonGames->end();
}

// The type stored here is what the next TrackEnd reports. The hub calls this just before it ends,
// while the location's state is already made.
void WordvaleGameState::OnMinigameStarted(MiniGameType type) {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::LogTimedEventStarted(TrackName());
  _currentMinigame = type;
}

void WordvaleGameState::OnCustomizationStarted() { OnMinigameStarted(MiniGameType::Customization); }

// Reports the time spent since the last start under the current game's name, or under "Menu" when
// none was started. The reset at the end means that a second call in a row reports "Menu".
void WordvaleGameState::TrackEnd() {
  Brisola::Core::Analytic::FunvaleAnalyticTracker::LogContentEnded(
      *this,
      {{"Minigame", _currentMinigame == MiniGameType::Unknown ? std::string("Menu")
                                                              : ToString(_currentMinigame)}});
  _currentMinigame = MiniGameType::Unknown;
}

void WordvaleGameState::SetLocalizedContentBundles(bool /*basicOnly*/) {
  const auto manager = Manager::Instance();
  const Platform::Ref<WordvaleGameContent> content = TypedContent();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  // If one of the three is absent, the bundle chosen before stays in place.
  if (!manager || !content || !account) return;
  // The content falls back to the English bundle when the account lacks this language.
  _localisationBundle = manager->GetLastCachedBundleAndLoadIfNeeded(
      content->GetContentBundleNameForLanguage(Language, *account), false);
}

// ---- start --------------------------------------------------------------------------------------

void WordvaleGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  // StartGame may give up half way, for example after the canvas match was changed; the flags it
  // sets let OnStop undo just the steps that were done.
  if (!StartGame()) {
    LogUtil::LogError(*this, "The English game cannot start; back to the menu");
    Exit();
  }
}

bool WordvaleGameState::StartGame() {
  if (const auto orientation = IService::GetOrNull<UiOrientationService>()) {
    // The old value is kept for OnStop. The separate flag is needed because the value alone does
    // not tell whether a change was made.
    _previousMatch = orientation->ChangeCanvasScalerMatchWidthOrHeight(1);
    _matchChanged = true;
  }
  // Made before CreateServices, which passes it to the recognition router.
  _speechToTextV2 = GoogleSpeechToTextV2::Create();
  _inGameSM = std::make_unique<Quarn::States::StateMachine<WordvaleStateBase>>();
  if (const auto roboEnglish = LocalizatorWQK::RoboEnglish();
      roboEnglish && !roboEnglish->IsLoaded())
    Localizator::LoadLanguageAsync(roboEnglish);

  if (!ContentBundle) return false;
  SetGeneralDescription(
      ContentBundle->LoadAsset<App::Wordvale::GeneralDescription>(GeneralDescriptionPath));
  if (!GeneralDescription()) {
    LogUtil::LogError(*this, std::string("No general description at ") + GeneralDescriptionPath);
    return false;
  }
  const auto captureTemplate =
      ContentBundle->LoadAsset<Platform::GameObject>(SpeechRecognitionTemplatePath);
  // The run works on a clone, which OnStop can destroy without touching the loaded template.
  const auto capture = captureTemplate ? Quarn::Engine::EngineUtil::Clone(captureTemplate)
                                       : Platform::Ref<Platform::GameObject>();
  _speechRecognition =
      capture ? capture->GetComponent<GCSpeechRecognition>() : Platform::Ref<GCSpeechRecognition>();
  if (!_speechRecognition) {
    LogUtil::LogError(
        *this, std::string("No speech capture component at ") + SpeechRecognitionTemplatePath);
    // The clone has to go here: with no component found, _speechRecognition is empty and OnStop
    // has no way to reach the object.
    if (capture) Platform::Object::Destroy(capture);
    return false;
  }
  const RecognitionSettings& settings = GeneralDescription()->RecognitionSettings();
  // The setting is in milliseconds, and dividing by a float keeps the fraction: 1500 becomes 1.5.
  _speechRecognition->SetRecordingAfterDetectionTimeout(settings.RecordingAfterDetectingTimoutMs /
                                                        1000.0f);

  // Applies on the first run, when both indexes are -1, and after both were switched off: the
  // fourth entry of OldModels and the first of Models. If just one is off, that choice survives
  // into the next run.
  if (ModelV1() < 0 && ModelV2() < 0) SetModels(3, 0);
  // A data storage of another type leaves the shared pointer null.
  SetStorage(std::dynamic_pointer_cast<WordvaleStorage>(GetDataStorage()));

  if (const auto provider =
          IService::GetOrNull<Brisola::Funvale::AssetBundles::FunvaleAssetProviderService>()) {
    // Makes the run's bundles known to the asset provider; OnStop clears the entries again before
    // the bundles are unloaded.
    provider->AddBundleEntry(ContentBundle);
    if (_localisationBundle) provider->AddBundleEntry(_localisationBundle);
    if (TypedContent())
      for (const EntryPtr& entry : TypedContent()->AdditionalContentBundles())
        if (entry) provider->AddBundleEntry(entry);
  }
  ApplyCollisionRules();
  CreateServices();
  // Called once all services are added, so a service can find the others while it initialises.
  ServiceContainer::InitializeLayer(WordvaleLayerName);
  // Done before the hub is scheduled, so IsComingSoon can already answer for its tiles.
  ReadServerSettings();

  const Platform::Ref<Quarn::Sound::SoundPlayer> player = Quarn::Sound::SoundPlayer::Instance();
  // Stops the previous piece before its handle is overwritten below; afterwards this state could
  // no longer reach it.
  _music.Stop(1.0f);
  if (player)
    _music = player->PlayMusic(GeneralDescription()->MusicDrawingTheme, true, std::nullopt, 1.0f);
  _inGameSM->ScheduleState(std::make_shared<WQkMainMenuState>(), true, Quarn::States::CanEnd::No);
  return true;
}

void WordvaleGameState::ApplyCollisionRules() {
  // All four masks are read before the first one is written, so what is restored later is the
  // state from before this run.
  _avatarMask = WordvaleLayers::GetLayerCollisionMask(AvatarLayerIndex());
  _marketItemsMask = WordvaleLayers::GetLayerCollisionMask(MarketItemsLayerIndex());
  _collectItemsMask = WordvaleLayers::GetLayerCollisionMask(MarketCollectItemsLayerIndex());
  _basketMask = WordvaleLayers::GetLayerCollisionMask(MarketBasketLayerIndex());
  _masksSaved = true;
  // Sets bits 0 to 30, so the avatar's mask takes in all those layers, while the market items get
  // an empty mask. The collect items' mask holds just their own layer, and the basket's holds the
  // market items.
  WordvaleLayers::SetLayerCollisionMask(AvatarLayerIndex(), 0x7FFFFFFF);
  WordvaleLayers::SetLayerCollisionMask(MarketItemsLayerIndex(), 0);
  WordvaleLayers::SetLayerCollisionMask(MarketCollectItemsLayerIndex(),
                                        MarketCollectItemsLayerMask());
  WordvaleLayers::SetLayerCollisionMask(MarketBasketLayerIndex(), MarketItemsLayerMask());
}

void WordvaleGameState::RestoreCollisionRules() {
  // Clearing the flag makes a second call do nothing. A run that failed before ApplyCollisionRules
  // also stops here, instead of writing masks that were never saved.
  if (!std::exchange(_masksSaved, false)) return;
  WordvaleLayers::SetLayerCollisionMask(AvatarLayerIndex(), _avatarMask);
  WordvaleLayers::SetLayerCollisionMask(MarketItemsLayerIndex(), _marketItemsMask);
  WordvaleLayers::SetLayerCollisionMask(MarketCollectItemsLayerIndex(), _collectItemsMask);
  WordvaleLayers::SetLayerCollisionMask(MarketBasketLayerIndex(), _basketMask);
}

// The services of the layer, in the order of the game's service table:
//   1 FileStorageService        2 WQKSoundsService         3 MainCamera          4 UiManager
//   5 RecognitionResultUploader 6 ConversationPlayerLocator
//   7 RecognitionAvailabilityService                       8 EngineEventProxy
//   9 PlayerModel              10 MiniGamesPlayHistoryModel 11 CustomizationModel 12 PhraseProvider
//  13 WordStatisticProvider    14 GameCountersProvider    15 ThemePlaybackController
//  16 RecordingView            17 BalancedRandomProvider  18 WordvaleRemoteService
//  19 RecognitionAbTest        20 GoogleRecognitionManager
void WordvaleGameState::CreateServices() {
  const std::string_view layer = WordvaleLayerName;
  // The callbacks below copy this reference, so they keep reading this run's description even if
  // the shared one is replaced.
  const Platform::Ref<App::Wordvale::GeneralDescription> description = GeneralDescription();
  // Set before the first Add, so OnStop disposes the layer from here on; a start that failed
  // earlier leaves it false.
  _layerMade = true;
  ServiceContainer::Add(
      layer, std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>(
                 StorageFileName(TypedContent() ? TypedContent()->SaveFileName() : std::string())));
  ServiceContainer::Add(layer, std::make_shared<WQKSoundsService>());
  const auto ui = AppContext::UI();
  ServiceContainer::Add(
      layer, std::make_shared<MainCamera>(ui ? ui->UICamera() : Platform::Ref<Platform::Camera>()));
  ServiceContainer::Add(layer, std::make_shared<UiManager>());
  // Both callbacks do their lookups when an upload happens. That is why this service can use
  // WordvaleRemoteService, which is added further down.
  ServiceContainer::Add(
      layer, std::make_shared<RecognitionResultUploader>(
                 [description] {
                   return description
                              ? description->RecognitionSettings().RecognitionResultUploadUrl
                              : std::string();
                 },
                 [](const std::string& address, const std::shared_ptr<RecognitionError>& error,
                    Base::Action<bool> done) {
                   GetService<WordvaleRemoteService>()->UploadRecognitionResult(
                       address, error, [done](Rarerar::Remote::IRemoteCommand& finished) {
                         // The flag passed on is true for a failed upload, not for a successful
                         // one.
                         if (done) done(finished.IsError());
                       });
                 }));
  ServiceContainer::Add(layer, std::make_shared<ConversationPlayerLocator>());
  ServiceContainer::Add(
      layer, std::make_shared<RecognitionAvailabilityService>(
                 [description] {
                   // The country is read at each call, so a change of account shows in the next
                   // address; without an account the country is empty.
                   const auto account = AppContentBase::Account();
                   return description ? SpeechServiceSettings::ResolveAddress(
                                            description->RecognitionSettings().GetUrlByCountry(
                                                account ? account->Country() : std::string()))
                                      : std::string();
                 },
                 [] {
                   // The sound-file microphone of the environment counts as one.
                   DeviceMicrophone::Install();
                   return !Platform::Microphone::Devices().empty();
                 }));
  ServiceContainer::Add(layer, std::make_shared<EngineEventProxy>());
  ServiceContainer::Add(layer, std::make_shared<PlayerModel>());
  ServiceContainer::Add(layer, std::make_shared<MiniGamesPlayHistoryModel>());
  ServiceContainer::Add(layer, std::make_shared<CustomizationModel>());
  ServiceContainer::Add(layer, std::make_shared<PhraseProvider>());
  ServiceContainer::Add(layer, std::make_shared<WordStatisticProvider>());
  ServiceContainer::Add(layer, std::make_shared<GameCountersProvider>("WQK.GameCounters"));
  ServiceContainer::Add(layer, std::make_shared<ThemePlaybackController>());
  // The window is created when RecordingView asks for it. At this point the layer, and UiManager
  // with it, is not initialised yet.
  ServiceContainer::Add(layer, std::make_shared<RecordingView>([] {
                          return GetService<UiManager>()->CreateWindow<RecordingViewHierarchy>(
                              RecordingView::PrefabPath, FormShowMode::Foreground);
                        }));
  ServiceContainer::Add(layer, std::make_shared<BalancedRandomProvider>("WQk.BalancedRandom"));
  ServiceContainer::Add(layer, std::make_shared<WordvaleRemoteService>());
  ServiceContainer::Add(layer, std::make_shared<RecognitionAbTest>([](const std::string& id) {
                          // Without a tracker the test id is dropped.
                          if (const auto& tracker = LexvaleAnalyticTracker::Instance())
                            tracker->SetRecognitionAbTestId(id);
                        }));

  // Gives the manager its canvas and phrase clips through callbacks, so the services behind them
  // are looked up at the time of use.
  GoogleRecognitionManagerNeighbours neighbours;
  neighbours.CreateCanvas = [] {
    return GetService<UiManager>()->CreateWindow<RecordingCanvas>(
        GoogleRecognitionManager::CanvasPrefabPath, FormShowMode::Foreground);
  };
  neighbours.PhraseClip = [](const std::string& tid) {
    return GetService<PhraseProvider>()->GetClip(tid);
  };
  _manager = std::make_shared<GoogleRecognitionManager>(std::move(neighbours));
  RecognitionClientModels models;
  // Reads the index at each call, so a switch in the debug menu takes effect without a new router.
  // With two entries in the list, the default index 3 gives no model. The description is not
  // checked because StartGame has already made sure of it.
  models.V1Model = [description]() -> std::optional<std::string> {
    const std::int32_t index = ModelV1();
    const auto& list = description->RecognitionSettings().OldModels;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
  };
  // Follows the same rule for Models: with three entries, 0 to 2 give a recognizer, -1 and 3 give
  // none.
  models.V2Recognizer = [description]() -> std::optional<std::string> {
    const std::int32_t index = ModelV2();
    const auto& list = description->RecognitionSettings().Models;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
  };
  models.Credentials = [description] { return description->RecognitionSettings().Credentials; };
  _router = std::make_shared<RecognitionClientsRouter>(_speechRecognition, _speechToTextV2,
                                                       _manager, std::move(models));
  // Before the layer initialises the manager: the state's handlers of the capture events run
  // first.
  _router->Connect();
  // Registered under the interface, so other classes ask for IRecognitionManager. The state keeps
  // its own pointer until OnStop.
  ServiceContainer::Add<IRecognitionManager>(layer, _manager);
}

void WordvaleGameState::ReadServerSettings() {
  // Cleared first, so a run without stored settings does not go on with the lists of an earlier
  // read.
  _serverSettings = nullptr;
  _disabledGames.reset();
  _comingSoonGames.reset();
  const auto account = AppContentBase::Account();
  const auto stored = account ? account->StoredServerSettings() : nullptr;
  if (!stored || !stored->WordvaleSettings) return;
  _serverSettings = stored->WordvaleSettings;
  _disabledGames = ToMiniGameTypes(_serverSettings->DisabledMinigames);
  _comingSoonGames = ToMiniGameTypes(_serverSettings->ComingSoonMinigames);
}

// ---- debug menu ---------------------------------------------------------------------------------

std::string WordvaleGameState::ModelTitle(bool v1) const {
  const std::int32_t index = v1 ? ModelV1() : ModelV2();
  const auto& description = GeneralDescription();
  // Gives the reference below something to bind to when there is no description; the title then
  // reads "disabled".
  const std::vector<std::string> none;
  const auto& list = !description ? none
                     : v1         ? description->RecognitionSettings().OldModels
                                  : description->RecognitionSettings().Models;
  const std::string title = v1 ? "ModelV1:" : "ModelV2:";
  if (index < 0 || index >= static_cast<std::int32_t>(list.size()))
    return title + LogUtil::Red("\ndisabled");
  return title + LogUtil::Green(list[static_cast<std::size_t>(index)]);
}

// Adds one button for each recognition model; a press moves that model to its next entry. It works
// on the shared indexes, so the choice outlasts the run.
void WordvaleGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const auto& group = ContentDebugMenuGroup();
  if (!group) return;
  const auto step = [](bool v1) {
    const auto& description = GeneralDescription();
    if (!description) return;
    const auto& settings = description->RecognitionSettings();
    const auto count =
        static_cast<std::int32_t>(v1 ? settings.OldModels.size() : settings.Models.size());
    // The range starts at -1, which makes "disabled" one of the stops a tester can reach.
    const std::int32_t next =
        Quarn::MathUtil::WrapInRange((v1 ? ModelV1() : ModelV2()) + 1, -1, count + 1);
    if (v1)
      SetModels(next, ModelV2());
    else
      SetModels(ModelV1(), next);
  };
  // Shared, because the press handlers run after this method has returned and the first one must
  // also see the button added after it. The entries are weak, since a button owns its handler, the
  // handler owns this list, and strong entries would close a cycle.
  auto buttons = std::make_shared<std::vector<std::weak_ptr<DebugControlBase>>>();
  const auto refresh = [buttons] {
    for (const auto& weak : *buttons)
      if (const auto button = weak.lock()) button->UpdateTitle();
  };
  for (const bool v1 : {true, false}) {
    auto button = group->AddButton([this, v1](DebugControlBase&) { return ModelTitle(v1); },
                                   [step, refresh, v1](DebugButtonController&) {
                                     // The index changes first, so the refreshed titles show the
                                     // new model.
                                     step(v1);
                                     refresh();
                                   });
    buttons->push_back(button);
  }
}

// ---- stop ---------------------------------------------------------------------------------------

void WordvaleGameState::OnStop() {
  // Comes first, while _currentMinigame still names what the child was playing.
  TrackEnd();
  if (std::exchange(_matchChanged, false))
    if (const auto orientation = IService::GetOrNull<UiOrientationService>())
      orientation->ChangeCanvasScalerMatchWidthOrHeight(_previousMatch);
  Quarn::Engine::EngineUtil::DestroyWithGameObject(_speechRecognition);
  _speechRecognition = {};
  if (const auto provider =
          IService::GetOrNull<Brisola::Funvale::AssetBundles::FunvaleAssetProviderService>())
    provider->ClearBundleEntries();
  RestoreCollisionRules();
  SaveableAndDownloadableGameContentBaseState::OnStop();
  if (_inGameSM)
    if (const auto current = _inGameSM->CurrentState()) current->End(false);
  if (_router) {
    // Undoes Connect before the manager's layer is disposed; the null pointer then tells the
    // destructor that nothing is left to do.
    _router->Disconnect();
    _router = nullptr;
  }
  _manager = nullptr;
  // Skipped when the start failed before CreateServices, as no layer was made then.
  if (std::exchange(_layerMade, false)) ServiceContainer::Dispose(WordvaleLayerName);
  // Otherwise SoundsService would hand the next run the service of the layer just disposed.
  Statics().soundsService = nullptr;
  _music.Stop(1.0f);
  // Left to the end, after the services and the capture object that came from these bundles have
  // been released.
  if (const auto manager = Manager::Instance(); manager && TypedContent())
    manager->UnloadGameContentBundles(*TypedContent());
}

}  // namespace Velmoor::App::Wordvale
