/*
 * Shows the lectures as cards and plays the chosen one in a player created on first use. OnEnable
 * reloads the list, rebuilds the cards and starts loading their pictures. A tap goes through
 * OnVideoClicked to ShowVideoPlayer, and the player's back, previous, next and error events return
 * through the handlers set in SetPlayerView. OnVideoWatchEnd must run before the current video
 * changes, because it stores the position under that video's id. Connection changes are passed to
 * the player and open or close a single error window.
 */
#include "shell/parents/NestoraView.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/files/KtxSpriteFileHandler.h"
#include "shell/content/files/RemoteFileStorage.h"

namespace Velmoor::App::Parents {

namespace {
using Brisola::Analytics::NewBrisolaAnalyticTracker;
using Quarn::LogUtil;
using Quarn::Service::IService;

void SetActive(const Platform::Ref<Platform::Transform>& transform, bool active) {
  if (transform) transform->GameObject()->SetActive(active);
}
}  // namespace

NestoraView::NestoraView() = default;

std::string NestoraView::VideoFolderAddress() {
  const Platform::Ref<Config> config = Config::Instance();
  // Without a config or its environment part, the built-in folder is used as it is.
  if (!config || !config->EnvConfig()) return EnvSpecificConfig::DefaultLecturesVideoFolderUrl;
  return config->EnvConfig()->BackendAddress(config->EnvConfig()->LecturesVideoFolderUrl());
}

NestoraView::~NestoraView() = default;

void NestoraView::SetPlayerView(Platform::Ref<VideoPlayerViewBase> player) {
  _playerView = std::move(player);
  if (!_playerView) return;
  // The player belongs to this view's tree, so the handlers go with it; clearing first keeps
  // one handler each when the same player is set again.
  _playerView->OnBackClicked.Clear();
  _playerView->OnBackClicked.Subscribe([this] { OnVideoBackClicked(); });
  _playerView->OnPrevVideoClicked.Clear();
  _playerView->OnPrevVideoClicked.Subscribe([this] { OnPreviousVideoClicked(); });
  _playerView->OnNextVideoClicked.Clear();
  _playerView->OnNextVideoClicked.Subscribe([this] { OnNextVideoClicked(); });
  _playerView->OnError.Clear();
  _playerView->OnError.Subscribe([this] { ShowConnectionError(); });
  _playerView->HideSubtitleBtn();
  _playerView->SetIsQualityChoiceDisabled(true);
}

void NestoraView::OnEnable() {
  ViewInformer::OnEnable();
  // The settings are created on the first enabling and kept afterwards. Methods that read them
  // check for null, as they can be called before that.
  if (!_savedVideoTime) {
    _savedVideoTime =
        std::make_unique<Quarn::Engine::Settings::StoredSetting<std::map<std::string, float>>>(
            "Nestora.SavedVideoTime");
    _videoQuality = std::make_unique<Quarn::Engine::Settings::StoredSetting<VideoQuality>>(
        "Nestora.VideoQuality", VideoQuality::SD);
  }
  NestoraData::Load();
  SetActive(_videoLayer, false);
  if (!_fileStorage)
    _fileStorage = std::make_shared<Rarerar::Files::RemoteFileStorage>(
        Platform::Application::PersistentDataPath() / CacheFolder);
  _connectionChecker = IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>();
  // Dropping the earlier subscription means that enabling the view again does not handle each
  // change twice.
  availability_.Dispose();
  if (_connectionChecker)
    availability_ = _connectionChecker->AvailableChanged().Subscribe(
        [this](bool available) { ConnectionAvailabilityChangedHandler(available); });

  Videos_.clear();
  ClearCards();
  // The template itself stays hidden; only its copies are shown, which is why DrawCard activates
  // each one.
  if (_videoTemplate) _videoTemplate->SetActive(false);
  for (const NestoraData::VideoData& video : NestoraData::VideoDatas()) {
    auto item = std::make_shared<VideoItem>();
    item->VideoData = video;
    item->Tid->SetValue(video.Tid);
    Videos_.push_back(item);
    const Platform::Ref<Platform::Image> picture = DrawCard(item);
    // A lecture without a wide picture still has its card and its place in Videos_; only the
    // loading is skipped.
    if (video.PictureLinkWide.empty()) continue;
    auto handler = _fileStorage->GetFile<Rarerar::Files::KtxSpriteFileHandler>(
        EnvSpecificConfig::ResolveBackendAddress(video.PictureLinkWide));
    if (!handler) continue;
    // Kept so that OnDestroy can mark the handlers as unused.
    _sectionThumbnailHandlers.push_back(handler);
    // A picture may arrive after the list was rebuilt. The weak pointer lets an item that is gone
    // be skipped and does not keep it alive.
    std::weak_ptr<VideoItem> weakItem = item;
    handler->Start([self = Platform::Ref<NestoraView>(this), weakItem,
                    picture](Rarerar::Files::IFileHandler& ready) {
      const auto card = weakItem.lock();
      if (!self || !card) return;
      if (const auto* sprite = dynamic_cast<Rarerar::Files::KtxSpriteFileHandler*>(&ready)) {
        card->Sprite->SetValue(sprite->Sprite());
        if (picture) picture->SetSprite(sprite->Sprite());
      }
    });
  }
  NewBrisolaAnalyticTracker::TrackNestoraMenuView();
}

// Returns the card's picture so that OnEnable can fill it once the file has loaded. The result is
// empty when the template, the parent or the "Picture" child is missing; in the last case the card
// still works without it.
Platform::Ref<Platform::Image> NestoraView::DrawCard(const std::shared_ptr<VideoItem>& item) {
  if (!_videoTemplate || !_videosParent) return {};
  const auto copy = Platform::Object::Instantiate(_videoTemplate, _videosParent, false);
  copy->SetName(item->VideoData.Id);
  copy->SetActive(true);
  cards_.push_back(copy);
  if (const auto button = copy->GetComponent<AdvancedButton>()) {
    // Videos_ owns the items, and the listener only looks its item up when tapped.
    std::weak_ptr<VideoItem> weak = item;
    button->OnClick().AddListener([this, weak] {
      if (const auto tapped = weak.lock()) OnVideoClicked(tapped);
    });
  }
  if (const auto title = copy->Transform()->Find("Title"))
    if (const auto text =
            title->GameObject()->GetComponent<Quarn::Engine::Localization::LocalizedRichText>())
      text->SetKey(item->VideoData.Tid);
  const auto picture = copy->Transform()->Find("Picture");
  return picture ? picture->GameObject()->GetComponent<Platform::Image>()
                 : Platform::Ref<Platform::Image>{};
}

void NestoraView::ClearCards() {
  for (const auto& card : cards_)
    if (card) Platform::Object::Destroy(card);
  cards_.clear();
}

std::vector<Platform::Ref<Platform::GameObject>> NestoraView::Cards() const { return cards_; }

void NestoraView::OnVideoCentered(const std::shared_ptr<VideoItem>& item) {
  // The old item is released before the new one is marked, so at most one is centred. An empty
  // item just clears the mark.
  if (_centeredItem) _centeredItem->IsCentered->SetValue(false);
  _centeredItem = item;
  if (_centeredItem) _centeredItem->IsCentered->SetValue(true);
}

bool NestoraView::ConnectionAvailable() const {
  // A missing connection service counts as offline, so a tap then shows the connection window and
  // plays nothing.
  return _connectionChecker && _connectionChecker->IsAvailable();
}

void NestoraView::OnVideoClicked(const std::shared_ptr<VideoItem>& item) {
  _currentVideoItem = item;
  // PlayingVideo prefers _currentVideoData, so a lecture reached earlier with previous or next
  // must be cleared for the tapped one to count.
  _currentVideoData.reset();
  if (!item) return;
  if (!ConnectionAvailable()) {
    if (const auto ui = IService::GetOrNull<IUIController>()) ui->ShowCheckConnection({}, {});
    return;
  }
  SetActive(_videoLayer, true);
  if (const auto ui = IService::GetOrNull<IUIController>()) ui->DisableBackgroundSound();
  ShowVideoPlayer(item->VideoData);
}

// Steps back by ResumeOffsetSeconds from the saved position, and a position shorter than that
// offset starts at 0. A stored 0 means start from the beginning, the same as no entry.
float NestoraView::StartTimeOf(const NestoraData::VideoData& video) {
  if (!_savedVideoTime) return 0.0f;
  const auto& saved = _savedVideoTime->Value();
  const auto found = saved.find(video.Id);
  if (found == saved.end() || found->second == 0.0f) return 0.0f;
  return std::max(0.0f, found->second - ResumeOffsetSeconds);
}

void NestoraView::ShowVideoPlayer(const NestoraData::VideoData& video) {
  SetActive(_videoSelection, false);
  if (!_playerView) {
    const auto prefab =
        Platform::Resources::Load<Platform::GameObject>(VideoPlayerViewBase::ResourcePath);
    if (prefab && _videoLayer) {
      const auto copy = Platform::Object::Instantiate(prefab, _videoLayer, false);
      // Placed first among the siblings, so the layer's other children come after it in order.
      copy->Transform()->SetAsFirstSibling();
      SetPlayerView(copy->GetComponent<VideoPlayerViewBase>());
    }
    // Covers a missing prefab, a missing layer and a prefab without the player component alike.
    if (!_playerView) {
      LogUtil::LogError(std::string("[NestoraView] No video player at ") +
                        VideoPlayerViewBase::ResourcePath);
      return;
    }
  }
  NewBrisolaAnalyticTracker::TrackNestoraVideoClicked(video.Name);
  // A lecture has a single link, so it fills all three link fields.
  const PlayerVideoData data{video.Tid, -1, video.VideoLink, video.VideoLink, video.VideoLink};
  _playerView->StartVideo(data, VideoFolderAddress(),
                          _videoQuality ? _videoQuality->Value() : VideoQuality::SD,
                          StartTimeOf(video), true, true);
}

// The pointer refers to a member or to the tapped item, so use it before either is replaced.
const NestoraData::VideoData* NestoraView::PlayingVideo() const {
  if (_currentVideoData) return &*_currentVideoData;
  return _currentVideoItem ? &_currentVideoItem->VideoData : nullptr;
}

void NestoraView::OnVideoWatchEnd() {
  const NestoraData::VideoData* video = PlayingVideo();
  if (!video || !_playerView || !_savedVideoTime) return;
  const std::int32_t percent = _playerView->Percentage();
  std::map<std::string, float> saved = _savedVideoTime->Value();
  // Up to and including FinishedPercent the current time is kept; above it 0 is stored, so a
  // finished lecture starts over next time.
  saved[video->Id] = percent <= FinishedPercent ? _playerView->CurrentTime() : 0.0f;
  _savedVideoTime->SetValue(std::move(saved));
  _savedVideoTime->Save();
  NewBrisolaAnalyticTracker::TrackNestoraVideoPlayed(video->Name, percent);
}

void NestoraView::OnVideoBackClicked() {
  // Saves the position first, while the player's layer is still shown.
  OnVideoWatchEnd();
  // The view keeps following the connection while it is open, so the player hears of changes
  // after every return to the list.
  if (const auto ui = IService::GetOrNull<IUIController>()) ui->EnableBackgroundSound(1.0f);
  SetActive(_videoSelection, true);
  SetActive(_videoLayer, false);
}

void NestoraView::OnVideoBack() {
  // Raises the player's own event, so this takes the same path as its back button and ends in
  // OnVideoBackClicked.
  if (_playerView) _playerView->OnBackClicked.Raise();
}

void NestoraView::StepVideo(int direction) {
  const NestoraData::VideoData* playing = PlayingVideo();
  const auto& videos = NestoraData::VideoDatas();
  if (!playing || videos.empty()) return;
  // Compares all fields instead of addresses, so the lecture is still found after the list was
  // reloaded. If it is no longer listed, nothing happens.
  const auto found = std::find(videos.begin(), videos.end(), *playing);
  if (found == videos.end()) return;
  const auto count = static_cast<std::ptrdiff_t>(videos.size());
  // Adding count keeps the sum from going negative. Of five lectures, previous from index 0 gives
  // (0 - 1 + 5) % 5 = 4, and next from index 4 gives 10 % 5 = 0. With a single lecture both steps
  // restart it from the position just saved.
  const std::ptrdiff_t index = ((found - videos.begin()) + direction + count) % count;
  TryStartOtherVideo(videos[static_cast<std::size_t>(index)]);
}

void NestoraView::OnPreviousVideoClicked() { StepVideo(-1); }

void NestoraView::OnNextVideoClicked() { StepVideo(1); }

void NestoraView::TryStartOtherVideo(const NestoraData::VideoData& video) {
  // Checked before anything changes, so without a connection the current lecture stays the playing
  // one.
  if (!ConnectionAvailable()) {
    ShowConnectionError();
    return;
  }
  // The argument may refer into the shared list, so a copy is taken that does not depend on it.
  const NestoraData::VideoData next = video;
  // Has to come before the next line, or the old lecture's time would be stored under the new
  // one's id.
  OnVideoWatchEnd();
  _currentVideoData = next;
  ShowVideoPlayer(next);
}

void NestoraView::ConnectionAvailabilityChangedHandler(bool available) {
  // Before a player exists there is nothing to tell, and no error window opens while the user only
  // browses the cards.
  if (!_playerView) return;
  _playerView->ConnectionAvailabilityChanged(available);
  if (!available) {
    ShowConnectionError();
    return;
  }
  // The window may already have been closed by the user, so it is closed only if still open. The
  // reference is dropped either way.
  if (_connectionErrorWindowController && !_connectionErrorWindowController->IsClosed())
    _connectionErrorWindowController->Close();
  _connectionErrorWindowController.reset();
}

void NestoraView::ShowConnectionError() {
  // Both a player error and a lost connection lead here, and this check stops them from stacking
  // two windows.
  if (_connectionErrorWindowController && !_connectionErrorWindowController->IsClosed()) return;
  const auto ui = IService::GetOrNull<IUIController>();
  if (!ui) return;
  _connectionErrorWindowController = ui->ShowCheckConnection({}, {});
}

void NestoraView::OnClose() {
  // The view can be closed while a lecture plays, without passing through OnVideoBackClicked, so
  // the sound that OnVideoClicked turned off is restored here too.
  if (const auto ui = IService::GetOrNull<IUIController>()) ui->EnableBackgroundSound(1.0f);
  ViewInformer::OnClose();
}

void NestoraView::OnDestroy() {
  // The handler captures this view directly, so the subscription must end with the view.
  availability_.Dispose();
  for (const auto& handler : _sectionThumbnailHandlers)
    if (handler) handler->MarkUnused();
  _sectionThumbnailHandlers.clear();
}

}  // namespace Velmoor::App::Parents
