#include "shell/content/video/VideoGameState.h"

#include <algorithm>

#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App {

namespace {

const std::vector<Platform::Ref<VideoData>>& NoVideos() {
  static const std::vector<Platform::Ref<VideoData>> none;
  return none;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string VideoGameState::ContentLanguage(
    const std::string& current, const std::optional<std::vector<std::string>>& available) {
  if (available && std::find(available->begin(), available->end(), current) != available->end())
    return current;
  return "English";
}

void VideoGameState::UpdateConfigs(VideoConfig& config, const VideoSettings* settings,
                                   const std::string& contentLanguage) {
  if (settings == nullptr || settings->Videos.empty()) return;
  for (const Platform::Ref<VideoData>& video : config.Videos) {
    if (!video) continue;
    const auto found = settings->Videos.find(std::to_string(video->Id));
    if (found == settings->Videos.end()) continue;
    video->ComingSoon = found->second.ComingSoon;
    video->IsNew = found->second.IsNew;
  }
  if (contentLanguage == "English") return;
  for (const Platform::Ref<VideoData>& video : config.Videos)
    if (video)
      for (std::string& source : video->Qualities) ReplaceAll(source, "English", contentLanguage);
}

VideoGameState::VideoGameState(Platform::Ref<VideoConfig> config,
                               std::shared_ptr<IVideoStateStorage> storage,
                               std::shared_ptr<VideoSettings> settings, std::string contentLanguage,
                               Host host)
    : config_(std::move(config)),
      storage_(std::move(storage)),
      settings_(std::move(settings)),
      contentLanguage_(std::move(contentLanguage)),
      host_(std::move(host)) {
  if (config_) UpdateConfigs(*config_, settings_.get(), contentLanguage_);
}

void VideoGameState::OnConnectionChanged(bool available) {
  connectionChanged_.Raise(available);
  if (!available) {
    if (host_.ui && !checkConnection_) checkConnection_ = host_.ui->ShowCheckConnection({}, {});
    return;
  }
  if (checkConnection_ && !checkConnection_->IsClosed()) checkConnection_->Close();
  checkConnection_.reset();
}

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

Platform::Ref<Platform::GameObject> VideoGameState::SelectionPrefab() const {
  return config_ ? config_->Selection : nullptr;
}

Platform::Ref<Platform::GameObject> VideoGameState::TheaterPrefab() const {
  return config_ ? config_->Theater : nullptr;
}

void VideoGameState::SaveVideoQuality(App::VideoQuality quality) {
  if (storage_->Data().Quality == quality) return;
  storage_->Data().Quality = quality;
  storage_->FlushBuffers();
}

void VideoGameState::SaveLastShownVideoIndex(std::int32_t index) {
  if (storage_->Data().LastShownVideoIndex == index) return;
  storage_->Data().LastShownVideoIndex = index;
  storage_->FlushBuffers();
}

void VideoGameState::SaveShownVideo(std::int32_t id) {
  if (VideoIsShown(id)) return;
  storage_->Data().ShownEpisodes.push_back(id);
  storage_->FlushBuffers();
}

bool VideoGameState::VideoIsShown(std::int32_t id) {
  const auto& shown = storage_->Data().ShownEpisodes;
  return std::find(shown.begin(), shown.end(), id) != shown.end();
}

float VideoGameState::GetSavedVideoTime(std::int32_t id) {
  const auto& times = storage_->Data().SavedVideoTime;
  const auto found = times.find(id);
  return found == times.end() ? 0.0f : static_cast<float>(found->second);
}

void VideoGameState::SaveVideoTime(std::int32_t id, std::int32_t seconds) {
  storage_->Data().SavedVideoTime[id] = seconds;
  storage_->FlushBuffers();
}

void VideoGameState::RemoveSavedVideoTime(std::int32_t id) {
  if (storage_->Data().SavedVideoTime.erase(id) == 0) return;
  storage_->FlushBuffers();
}

}  // namespace Velmoor::App
