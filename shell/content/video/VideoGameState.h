#pragma once
// The running video content (songs and cartoons) as the player sees it: the configuration with
// the server's per-video flags merged in and the quality sources in the content language, the
// save record (each change flushed, and only a change, except the video time, which is flushed
// every time), and the network's availability passed on to the player with the check-connection
// window shown while it is lost.
//
// The wagon's state life (scene, bundles, player and selection view, analytics) is the host's;
// this class is what the state holds and the player calls.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/backend/account/ServerSettings.h"
#include "shell/content/video/IVideoGameController.h"
#include "shell/content/video/VideoStateData.h"

namespace Velmoor::App {

class ConfirmWindowController;
class IUIController;

class VideoGameState : public IVideoGameController {
 public:
  struct Host {
    std::string analyticName;
    std::function<bool()> isSoundEnabled;
    std::function<void()> backButton;   // to the selection view
    std::function<void()> exit;         // leaves the game
    std::shared_ptr<IUIController> ui;  // for the check-connection window; none: no window
  };

  // The current language when the content lists it among its languages, else "English".
  static std::string ContentLanguage(const std::string& current,
                                     const std::optional<std::vector<std::string>>& available);
  // The server's flags into the configured videos; with a content language other than English,
  // every "English" in the quality sources becomes it. Nothing without a video map.
  static void UpdateConfigs(VideoConfig& config, const VideoSettings* settings,
                            const std::string& contentLanguage);

  VideoGameState(Platform::Ref<VideoConfig> config, std::shared_ptr<IVideoStateStorage> storage,
                 std::shared_ptr<VideoSettings> settings, std::string contentLanguage, Host host);

  // The network came or went.
  void OnConnectionChanged(bool available);

  Base::Event<bool>& OnConnectionAvailableChanged() override { return connectionChanged_; }
  std::string MiniGame() const override { return host_.analyticName; }
  std::vector<Platform::Ref<VideoData>> AvailableVideos() const override;
  const std::vector<Platform::Ref<VideoData>>& Videos() const override;
  Platform::Ref<Platform::Sprite> Background() const override;
  std::string TitleLocalizationKey() const override;
  std::string DescriptionLocalizationKey() const override;
  std::int32_t LastShownVideoIndex() override { return storage_->Data().LastShownVideoIndex; }
  App::VideoQuality VideoQuality() override { return storage_->Data().Quality; }
  bool IsSoundEnabled() const override { return host_.isSoundEnabled && host_.isSoundEnabled(); }
  Platform::Ref<Platform::GameObject> SelectionPrefab() const override;
  Platform::Ref<Platform::GameObject> TheaterPrefab() const override;
  std::string ServerUrl() const override { return settings_ ? settings_->ServerUrl : ""; }
  std::int32_t MinStartSeconds() const override {
    return settings_ ? settings_->MinStartSeconds : 0;
  }
  std::int32_t MinEndSeconds() const override { return settings_ ? settings_->MinEndSeconds : 0; }
  void SaveVideoQuality(App::VideoQuality quality) override;
  void SaveLastShownVideoIndex(std::int32_t index) override;
  void SaveShownVideo(std::int32_t id) override;
  bool VideoIsShown(std::int32_t id) override;
  void BackButtonClicked() override {
    if (host_.backButton) host_.backButton();
  }
  void ExitButtonClicked() override {
    if (host_.exit) host_.exit();
  }
  float GetSavedVideoTime(std::int32_t id) override;
  void SaveVideoTime(std::int32_t id, std::int32_t seconds) override;
  void RemoveSavedVideoTime(std::int32_t id) override;

  const std::string& Language() const noexcept { return contentLanguage_; }

 private:
  Platform::Ref<VideoConfig> config_;
  std::shared_ptr<IVideoStateStorage> storage_;
  std::shared_ptr<VideoSettings> settings_;
  std::string contentLanguage_;
  Host host_;
  std::shared_ptr<ConfirmWindowController> checkConnection_;
  Base::Event<bool> connectionChanged_;
};

}  // namespace Velmoor::App
