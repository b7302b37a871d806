/*
 * Runs one visit to a video content: OnStart gathers the language, save, configuration and server
 * settings into members, and StartGame then creates the player and the selection view, handing
 * both this state as their IVideoGameController. From there the views pull what they need through
 * the getters, which fall back to empty values when the configuration or settings are absent.
 * Progress goes through Data() and Flush(), so the same code serves a stored record and an
 * in-memory one. OnStop undoes the start and tolerates parts that were never created.
 */
#include "shell/content/video/VideoGameState.h"

#include <algorithm>

#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/connection/ConnectionCheckService.h"

namespace Velmoor::App {

namespace {

using Quarn::Service::IService;

// Videos() returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<Platform::Ref<VideoData>>& NoVideos() {
  static const std::vector<Platform::Ref<VideoData>> none;
  return none;
}

// The search resumes after the inserted text, so a replacement that itself contains the searched
// word is not replaced again. The searched text must not be empty, since an empty one matches
// everywhere.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

// The match is exact: "French" with a list of "English" and "French" gives "French", while a
// missing list, or a name the list lacks, gives "English".
std::string VideoGameState::ContentLanguage(
    const std::string& current, const std::optional<std::vector<std::string>>& available) {
  if (available && std::find(available->begin(), available->end(), current) != available->end())
    return current;
  return "English";
}

// Changes the configuration in place, so whoever shares the asset sees the new flags and sources.
void VideoGameState::UpdateConfigs(VideoConfig& config, const VideoSettings* settings,
                                   const std::string& contentLanguage) {
  if (settings == nullptr || settings->Videos.empty()) return;
  for (const Platform::Ref<VideoData>& video : config.Videos) {
    if (!video) continue;
    // The map is keyed by the id as decimal text: video 12 is looked up as "12". A video without
    // an entry keeps the flags of its asset.
    const auto found = settings->Videos.find(std::to_string(video->Id));
    if (found == settings->Videos.end()) continue;
    video->ComingSoon = found->second.ComingSoon;
    video->IsNew = found->second.IsNew;
  }
  // The flags are merged by now; for English the replacement would change nothing.
  if (contentLanguage == "English") return;
  for (const Platform::Ref<VideoData>& video : config.Videos)
    if (video)
      for (std::string& source : video->Qualities) ReplaceAll(source, "English", contentLanguage);
}

void VideoGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  const Platform::Ref<VideoGameContent>& content = TypedContent();
  if (auto orientation = IService::GetOrNull<UiOrientationService>()) {
    // The flag records that there is an old value to put back; without it OnStop would set the
    // match to 0 after a start that found no orientation service.
    previousMatch_ = orientation->ChangeCanvasScalerMatchWidthOrHeight(1.0f);
    matchChanged_ = true;
  }

  const auto current = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const auto assets = IService::GetOrNull<Brisola::Funvale::AssetBundles::AssetsManager>();
  // A missing manager or content counts as no list of languages, which selects "English".
  contentLanguage_ = ContentLanguage(
      current ? current->Name() : std::string(),
      assets && content ? assets->GetAvailableLanguages(content->ID()) : std::nullopt);

  // The cast gives null both for no storage and for a controller of another record type; Data()
  // then serves unsaved_.
  storage_ = std::dynamic_pointer_cast<Storage>(GetDataStorage());
  if (!storage_) Platform::Debug::LogError("Video: no save for this content; nothing is kept");
  if (content) {
    if (auto provider = IService::GetOrNull<Quarn::Engine::IAssetProviderService>())
      config_ = provider->GetOrNull(content->Config());
    else
      config_ = content->Config().LoadFromResources();
  }

  const auto account = AppContentBase::Account();
  const auto serverSettings = account ? account->StoredServerSettings() : nullptr;
  // Content other than the cartoons takes the songs settings. Without stored server settings the
  // pointer stays null, and the getters answer with an empty address and zero seconds.
  if (serverSettings)
    settings_ = content && content->ID() == GameContentId::Cartoons
                    ? serverSettings->CartoonsSettings
                    : serverSettings->SongsSettings;
  // Has to come before StartGame, because the views read the videos from this same configuration
  // once they are bound.
  if (config_) UpdateConfigs(*config_, settings_.get(), contentLanguage_);

  inGameSM_ = std::make_unique<Quarn::States::StateMachine<VideoState>>();
  // The callback holds a bare this, so the subscription must not outlive the state; OnStop and the
  // destructor both dispose it.
  if (auto check = IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>())
    connection_ = check->AvailableChanged().Subscribe(
        [this](bool available) { OnConnectionChanged(available); });

  StartGame();
  Brisola::Core::Analytic::FunvaleAnalyticTracker::LogTimedEventStarted(TrackName());
}

// Creates the views. It runs after the rest of the set-up because Initialize hands this state out,
// and a view may query it at once.
void VideoGameState::StartGame() {
  if (!config_) {
    Platform::Debug::LogError("Video: the content has no configuration");
    return;
  }
  // shared_from_this needs the state to be owned by a shared_ptr already.
  const auto self = std::dynamic_pointer_cast<IVideoGameController>(shared_from_this());
  if (config_->Video) {
    const Platform::Ref<Platform::GameObject> player =
        Platform::Object::Instantiate(config_->Video);
    if (const Platform::Ref<IVideoView> view = player->GetComponentInChildren<IVideoView>(true)) {
      videoTransform_ = player->Transform();
      view->Initialize(self);
      // Read after Initialize, so the view has had its chance to set the controller up.
      videoController_ = view->PlayerController();
    }
  }
  const auto ui = UI();
  if (!ui || !config_->View) return;
  // The form may arrive later, so the callback also captures self, which shares ownership of the
  // state and keeps this valid until then. Until it has run, selectionView_ is null, which is why
  // its users check it.
  ui->BeginCreateForm<IVideoSelectionView>(
      [this, self](const Platform::Ref<IVideoSelectionView>& view) {
        if (!view) return;
        selectionView_ = view;
        view->Initialize(self);
      },
      FormShowParams{}, config_->View);
}

void VideoGameState::OnStop() {
  SaveableAndDownloadableGameContentBaseState::OnStop();
  if (matchChanged_)
    if (auto orientation = IService::GetOrNull<UiOrientationService>())
      orientation->ChangeCanvasScalerMatchWidthOrHeight(previousMatch_);
  // Only a state that is still enabled is ended.
  if (inGameSM_)
    if (const auto& current = inGameSM_->CurrentState(); current && current->Enabled())
      current->End(false);
  if (videoController_) videoController_->Dispose();
  // The reference is to an interface, so the cast to Component is what gives access to the game
  // object to destroy.
  if (selectionView_)
    if (auto* view = dynamic_cast<Platform::Component*>(selectionView_.Get()))
      Platform::Object::Destroy(view->GameObject());
  connection_.Dispose();
  // The bundles go after the player's controller and the selection view, which may still use
  // assets from them.
  if (const auto& content = TypedContent())
    if (auto assets = IService::GetOrNull<Brisola::Funvale::AssetBundles::AssetsManager>())
      assets->UnloadGameContentBundles(*content);
  TrackEnd();
}

// Listeners are told first, then the window follows. The pointer doubles as the mark that this
// outage has had its window: a repeated loss opens no second one, even if the user has closed the
// first.
void VideoGameState::OnConnectionChanged(bool available) {
  connectionChanged_.Raise(available);
  if (!available) {
    if (!checkConnection_)
      if (const auto ui = UI()) checkConnection_ = ui->ShowCheckConnection({}, {});
    return;
  }
  // The window may have been closed already. Clearing the pointer lets the next loss open a new
  // one.
  if (checkConnection_ && !checkConnection_->IsClosed()) checkConnection_->Close();
  checkConnection_.reset();
}

std::string VideoGameState::MiniGame() const {
  return TypedContent() ? TypedContent()->AnalyticName() : std::string();
}

// Positions here can differ from those in Videos(): if the second of three videos is coming soon,
// the third is at 1 here and at 2 there.
std::vector<Platform::Ref<VideoData>> VideoGameState::AvailableVideos() const {
  std::vector<Platform::Ref<VideoData>> available;
  for (const Platform::Ref<VideoData>& video : Videos())
    if (video && !video->ComingSoon) available.push_back(video);
  return available;
}

const std::vector<Platform::Ref<VideoData>>& VideoGameState::Videos() const {
  return config_ ? config_->Videos : NoVideos();
}

Platform::Ref<Platform::Sprite> VideoGameState::Background() const {
  return config_ ? config_->Background : nullptr;
}

std::string VideoGameState::TitleLocalizationKey() const {
  return config_ ? config_->TitleLocalizationKey : std::string();
}

std::string VideoGameState::DescriptionLocalizationKey() const {
  return config_ ? config_->DescriptionLocalizationKey : std::string();
}

// Without an account the sound counts as off.
bool VideoGameState::IsSoundEnabled() const {
  const auto account = AppContentBase::Account();
  return account && account->IsSoundEnabled().Value();
}

Platform::Ref<Platform::GameObject> VideoGameState::SelectionPrefab() const {
  return config_ ? config_->Selection : nullptr;
}

Platform::Ref<Platform::GameObject> VideoGameState::TheaterPrefab() const {
  return config_ ? config_->Theater : nullptr;
}

void VideoGameState::BackButtonClicked() {
  if (selectionView_) selectionView_->OnBackButtonPressed();
}

// Returns a live reference, so callers edit the record directly and then call Flush() to have it
// stored.
VideoStateData& VideoGameState::Data() { return storage_ ? *storage_->Data() : unsaved_; }

void VideoGameState::Flush() {
  if (storage_) storage_->FlushBuffers();
}

void VideoGameState::SaveVideoQuality(App::VideoQuality quality) {
  if (Data().Quality == quality) return;
  Data().Quality = quality;
  Flush();
}

void VideoGameState::SaveLastShownVideoIndex(std::int32_t index) {
  if (Data().LastShownVideoIndex == index) return;
  Data().LastShownVideoIndex = index;
  Flush();
}

// The check keeps each id in the list once, in the order of first viewing.
void VideoGameState::SaveShownVideo(std::int32_t id) {
  if (VideoIsShown(id)) return;
  Data().ShownEpisodes.push_back(id);
  Flush();
}

bool VideoGameState::VideoIsShown(std::int32_t id) {
  const auto& shown = Data().ShownEpisodes;
  return std::find(shown.begin(), shown.end(), id) != shown.end();
}

// Uses find rather than the index operator, so asking about an unwatched video does not add an
// entry. No entry reads as 0, the start of the video.
float VideoGameState::GetSavedVideoTime(std::int32_t id) {
  const auto& times = Data().SavedVideoTime;
  const auto found = times.find(id);
  return found == times.end() ? 0.0f : static_cast<float>(found->second);
}

void VideoGameState::SaveVideoTime(std::int32_t id, std::int32_t seconds) {
  Data().SavedVideoTime[id] = seconds;
  Flush();
}

// erase returns the number of entries removed; 0 means the record is unchanged and needs no flush.
void VideoGameState::RemoveSavedVideoTime(std::int32_t id) {
  if (Data().SavedVideoTime.erase(id) == 0) return;
  Flush();
}

}  // namespace Velmoor::App
