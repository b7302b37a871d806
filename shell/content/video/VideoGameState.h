#pragma once
// The app state of a video content (songs and cartoons), and what the player and its selection
// view ask of it.
//
// Start, after the game base's: the interface's width-or-height match 1 (the old one kept), the
// content language (the current one when the content lists it, else "English"), the save, the
// configuration with the server's per-video flags merged in and "English" in the quality sources
// replaced by the content language, the inner machine, the network followed, the player cloned
// and bound to this state, the selection view made by the interface controller, and the timed
// analytics event started. Stop restores the match, ends the inner state, disposes the player's
// controller, closes the selection view, unloads the content's bundles and ends the timed event.
//
// The save is flushed on a change, and only then, except the video time, which is flushed every
// time. A lost network shows the check-connection window (closed when it is back); the player
// hears of both through OnConnectionAvailableChanged. Without a save controller the record lives
// in memory for the visit (logged).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/states/StateMachine.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/content/video/IVideoGameController.h"
#include "shell/content/video/IVideoPlayerViews.h"
#include "shell/content/video/VideoGameContent.h"
#include "shell/content/video/VideoState.h"
#include "shell/content/video/VideoStateData.h"

namespace Velmoor::App {

class ConfirmWindowController;

class VideoGameState
    : public SaveableAndDownloadableGameContentBaseState<VideoGameState, VideoGameContent>,
      public IVideoGameController {
 public:
  using Storage = Rarerar::Data::ContentDataController<VideoStateData>;

  VideoGameState() = default;
  ~VideoGameState() override { connection_.Dispose(); }

  // The current language when the content lists it among its languages, else "English".
  static std::string ContentLanguage(const std::string& current,
                                     const std::optional<std::vector<std::string>>& available);
  // The server's flags into the configured videos; with a content language other than English,
  // every "English" in the quality sources becomes it. Nothing without a video map.
  static void UpdateConfigs(VideoConfig& config, const VideoSettings* settings,
                            const std::string& contentLanguage);

  // The network came or went.
  void OnConnectionChanged(bool available);

  Quarn::States::StateMachine<VideoState>* InGameSM() const noexcept { return inGameSM_.get(); }
  const Platform::Ref<VideoConfig>& Config() const noexcept { return config_; }
  const std::string& ContentLanguage() const noexcept { return contentLanguage_; }
  const std::shared_ptr<Storage>& SaveStorage() const noexcept { return storage_; }

  Base::Event<bool>& OnConnectionAvailableChanged() override { return connectionChanged_; }
  Platform::Ref<IVideoSelectionView> VideoSelectionView() override { return selectionView_; }
  std::shared_ptr<IVideoPlayerController> VideoController() override { return videoController_; }
  std::string MiniGame() const override;
  std::vector<Platform::Ref<VideoData>> AvailableVideos() const override;
  const std::vector<Platform::Ref<VideoData>>& Videos() const override;
  Platform::Ref<Platform::Sprite> Background() const override;
  std::string TitleLocalizationKey() const override;
  std::string DescriptionLocalizationKey() const override;
  std::int32_t LastShownVideoIndex() override { return Data().LastShownVideoIndex; }
  App::VideoQuality VideoQuality() override { return Data().Quality; }
  bool IsSoundEnabled() const override;
  Platform::Ref<Platform::Transform> VideoTransform() override { return videoTransform_; }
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
  void BackButtonClicked() override;
  void ExitButtonClicked() override { Exit(); }
  float GetSavedVideoTime(std::int32_t id) override;
  void SaveVideoTime(std::int32_t id, std::int32_t seconds) override;
  void RemoveSavedVideoTime(std::int32_t id) override;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  VideoStateData& Data();
  void Flush();
  void StartGame();

  std::unique_ptr<Quarn::States::StateMachine<VideoState>> inGameSM_;
  std::shared_ptr<Storage> storage_;
  VideoStateData unsaved_;
  Platform::Ref<VideoConfig> config_;
  std::shared_ptr<VideoSettings> settings_;
  std::string contentLanguage_ = "English";
  std::shared_ptr<ConfirmWindowController> checkConnection_;
  float previousMatch_ = 0.0f;
  bool matchChanged_ = false;
  Base::Event<bool> connectionChanged_;
  Base::Subscription connection_;
  Platform::Ref<IVideoSelectionView> selectionView_;
  std::shared_ptr<IVideoPlayerController> videoController_;
  Platform::Ref<Platform::Transform> videoTransform_;
};

}  // namespace Velmoor::App
