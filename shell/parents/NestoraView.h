#pragma once
// The parents' lectures: a list of cards (one per lecture of "Configs/nq-lectures", with its
// thumbnail cached in the data folder's "Nestora"), and the shared video player, which remembers
// per lecture where it was left ("Nestora.SavedVideoTime": resumed 13 s earlier, from the start
// past 98 %) and steps to the previous or next lecture around the list's ends.
//
// Without a connection a tap or a step starts nothing and shows the connection-error window (one
// at a time, closed by itself when the connection returns). The view follows the connection for
// as long as it is open, so the player hears of every change after each return to the list.
// Each card is cloned from the template's card under the list, its tap playing its lecture.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/sources/TextBindit.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/content/video/VideoConfig.h"
#include "shell/parents/NestoraData.h"
#include "shell/parents/VideoPlayerViewBase.h"

namespace Platform {
class GameObject;
class Image;
}  // namespace Platform
namespace Velmoor::Rarerar::Files {
class RemoteFileStorage;
class IFileHandler;
}  // namespace Velmoor::Rarerar::Files
namespace Velmoor::Rarerar::Connection {
class ConnectionCheckService;
}
namespace Velmoor::App {
class ConfirmWindowController;
}

namespace Velmoor::App::Parents {

class VideoItem : public UIBinding::Sources::SpriteSelectableBindit {
 public:
  enum class VideoState : std::int32_t { Available = 0 };

  NestoraData::VideoData VideoData;
  const std::shared_ptr<UIBinding::Base::Property<std::string>> Tid =
      std::make_shared<UIBinding::Base::Property<std::string>>();
  const std::shared_ptr<UIBinding::Base::Property<bool>> IsCentered =
      std::make_shared<UIBinding::Base::Property<bool>>();
  VideoState State = VideoState::Available;
};

class NestoraView : public ViewInformer {
 public:
  static constexpr const char* CenteredLectureId = "89057b6b-3b15-4977-b252-9ae039dfc1b2";
  static constexpr const char* CacheFolder = "Nestora";
  static constexpr float ResumeOffsetSeconds = 13.0f;
  static constexpr std::int32_t FinishedPercent = 98;

  NestoraView();
  ~NestoraView() override;

  // The video server's lecture folder: the environment configuration's, on the run's backend.
  static std::string VideoFolderAddress();

  const std::vector<std::shared_ptr<VideoItem>>& Videos() const noexcept { return Videos_; }
  // A player given before the first play is used instead of the template's.
  void SetPlayerView(Platform::Ref<VideoPlayerViewBase> player);
  const Platform::Ref<VideoPlayerViewBase>& PlayerView() const noexcept { return _playerView; }

  void OnVideoCentered(const std::shared_ptr<VideoItem>& item);
  void OnVideoClicked(const std::shared_ptr<VideoItem>& item);
  void OnVideoBack();
  void OnVideoBackClicked();
  void OnPreviousVideoClicked();
  void OnNextVideoClicked();
  void ShowConnectionError();
  void ConnectionAvailabilityChangedHandler(bool available);

  // The position a lecture starts at: its saved seconds moved back 13 s, at least 0.
  float StartTimeOf(const NestoraData::VideoData& video);

  // The drawn cards, in list order.
  std::vector<Platform::Ref<Platform::GameObject>> Cards() const;

  // The document's fields.
  Platform::Ref<Platform::Transform> _videoLayer;
  Platform::Ref<Platform::Transform> _videoSelection;
  // The card template (hidden) and the list its copies go under.
  Platform::Ref<Platform::GameObject> _videoTemplate;
  Platform::Ref<Platform::Transform> _videosParent;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnClose() override;

 private:
  void ShowVideoPlayer(const NestoraData::VideoData& video);
  void OnVideoWatchEnd();
  void TryStartOtherVideo(const NestoraData::VideoData& video);
  const NestoraData::VideoData* PlayingVideo() const;
  void StepVideo(int direction);
  bool ConnectionAvailable() const;
  // The card's picture, if it was drawn.
  Platform::Ref<Platform::Image> DrawCard(const std::shared_ptr<VideoItem>& item);
  void ClearCards();

  std::vector<std::shared_ptr<VideoItem>> Videos_;
  std::vector<Platform::Ref<Platform::GameObject>> cards_;
  std::shared_ptr<Rarerar::Connection::ConnectionCheckService> _connectionChecker;
  std::shared_ptr<Rarerar::Files::RemoteFileStorage> _fileStorage;
  std::shared_ptr<ConfirmWindowController> _connectionErrorWindowController;
  std::vector<std::shared_ptr<Rarerar::Files::IFileHandler>> _sectionThumbnailHandlers;
  std::shared_ptr<VideoItem> _centeredItem;
  std::shared_ptr<VideoItem> _currentVideoItem;
  std::optional<NestoraData::VideoData> _currentVideoData;
  Platform::Ref<VideoPlayerViewBase> _playerView;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<std::map<std::string, float>>>
      _savedVideoTime;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<VideoQuality>> _videoQuality;
  Base::Subscription availability_;
};

}  // namespace Velmoor::App::Parents
