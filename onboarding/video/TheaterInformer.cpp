/*
 * Runs a theater visit: links the player view's events to the host game, picks the neighbours of
 * the current episode and remembers where it was left. StartTheater stores the host, subscribes
 * and starts the first episode; next and previous save the position and go through StartVideo
 * again; back saves, unsubscribes and hands over to the host. The host is held weakly and locked
 * at each use, so the handlers do without it once it is gone.
 */
#include "onboarding/video/TheaterInformer.h"

#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "onboarding/video/TheaterController.h"
#include "onboarding/video/VideoPlayerView.h"
#include "onboarding/video/VideoSelectionViewInformer.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/connection/ConnectionCheckService.h"

namespace Velmoor::Video {

namespace {

// Compares by Id, not by object, and passes over empty entries; -1 when the id is not listed.
std::int32_t IndexOfId(const std::vector<Platform::Ref<App::VideoData>>& videos, std::int32_t id) {
  for (std::size_t i = 0; i < videos.size(); ++i)
    if (videos[i] && videos[i]->Id == id) return static_cast<std::int32_t>(i);
  return -1;
}

// Applied to the direct neighbour only: an episode still marked as coming soon blocks that
// direction rather than being skipped.
bool Listable(const Platform::Ref<App::VideoData>& video) { return video && !video->ComingSoon; }

}  // namespace

void TheaterInformer::OnCreated() {
  App::MonoControllerInformerBase<TheaterController>::OnCreated();
  const auto controller = std::make_shared<TheaterController>(Platform::Ref<TheaterInformer>(this));
  controller->Initialize();
}

void TheaterInformer::StartTheater(const Platform::Ref<App::VideoData>& videoData,
                                   const std::shared_ptr<IVideoGameController>& gameController) {
  _gameController = gameController;
  if (!gameController) return;
  _serverUrl = gameController->ServerUrl();
  const auto view = gameController->VideoSelectionView();
  // Null when the host's view is of another type; the visit then runs without a player, and
  // StartAtFrameEnd ends without starting anything.
  const auto* selection = dynamic_cast<const VideoSelectionViewInformer*>(view.Get());
  _playerView = selection ? selection->PlayerView() : Platform::Ref<VideoPlayerView>();

  // A second start on the same object would otherwise handle each click twice.
  Unsubscribe();
  const Platform::Ref<TheaterInformer> self(this);
  subscriptions_.push_back(gameController->OnConnectionAvailableChanged().Subscribe(
      [self](bool available) {
        if (self) self->OnConnectionAvailableChanged(available);
      }));
  if (_playerView) {
    VideoPlayerView& player = *_playerView;
    subscriptions_.push_back(player.OnBackClicked.Subscribe([self] {
      if (self) self->OnBack();
    }));
    subscriptions_.push_back(player.OnNextVideoClicked.Subscribe([self] {
      if (self) self->OnNextVideo();
    }));
    subscriptions_.push_back(player.OnPrevVideoClicked.Subscribe([self] {
      if (self) self->OnPrevVideo();
    }));
    subscriptions_.push_back(player.OnVideoQualityChanged.Subscribe([self](VideoQuality quality) {
      if (self) self->OnVideoQualityChanged(quality);
    }));
    subscriptions_.push_back(player.OnVideoWatchingProgressChanged.Subscribe(
        [self](std::int32_t id, std::int32_t stage, VideoQuality quality) {
          if (self) self->OnVideoWatchingProgressChanged(id, stage, quality);
        }));
    // The theater's handler replaces whatever a former host left there.
    player.OnError.Clear();
    player.OnError.Subscribe([self] {
      if (self) self->OnVideoError();
    });
  } else {
    Quarn::LogUtil::LogError("Theater: the selection view has no player view");
  }
  StartVideo(videoData);
}

// Takes the episode by value, as callers pass _nextVideoData or _prevVideoData, which are reset
// below.
void TheaterInformer::StartVideo(Platform::Ref<App::VideoData> videoData) {
  _videoData = videoData;
  const auto game = _gameController.lock();
  const std::vector<Platform::Ref<App::VideoData>> available =
      game ? game->AvailableVideos() : std::vector<Platform::Ref<App::VideoData>>{};
  _videoIndex = videoData ? IndexOfId(available, videoData->Id) : -1;
  _nextVideoData = {};
  _prevVideoData = {};
  if (!available.empty()) {
    const auto count = static_cast<std::int32_t>(available.size());
    // An episode missing from the list (-1) takes the first as its next and the last as its
    // previous, as the wrap-around gives.
    _nextVideoData = available[static_cast<std::size_t>((_videoIndex + 1) % count)];
    // With 5 episodes, index 4 has next 0 and previous 3, and index 0 has next 1 and previous 4. A
    // single episode is its own neighbour on both sides.
    _prevVideoData =
        available[static_cast<std::size_t>(_videoIndex <= 0 ? count - 1 : _videoIndex - 1)];
  }
  StartCoroutine(StartAtFrameEnd(videoData));
}

Platform::Routine TheaterInformer::StartAtFrameEnd(Platform::Ref<App::VideoData> videoData) {
  co_await Platform::EndOfFrame{};
  // Host, view and episode are checked only after the wait, as the host or the view may have gone
  // during it.
  const auto game = _gameController.lock();
  if (!game || !_playerView || !videoData) co_return;
  _playerView->StartVideo(videoData, _serverUrl, game->VideoQuality(),
                          game->GetSavedVideoTime(videoData->Id), CanListNext(), CanListPrev());
}

bool TheaterInformer::CanListNext() const { return Listable(_nextVideoData); }

bool TheaterInformer::CanListPrev() const { return Listable(_prevVideoData); }

// Must run before StartVideo, which replaces _videoData. With a minimum start of 10 s, a minimum
// end of 15 s and a duration of 100 s, a clock at 42.7 stores 42; at 5, or at 90 where 85 is the
// limit, the stored time is removed instead.
void TheaterInformer::TrySaveVideoTime() {
  const auto game = _gameController.lock();
  if (!game || !_videoData) return;
  // The player's clock tells where the child is only once it has prepared this episode; left
  // before (a slow start, a start not made yet), the episode keeps where it was left last time.
  if (_playerView && !_playerView->IsEndReached() &&
      (_playerView->Video() != _videoData || !_playerView->VideoLoaded()))
    return;
  if (_playerView && !_playerView->IsEndReached()) {
    const auto seconds = static_cast<std::int32_t>(std::trunc(_playerView->CurrentTime()));
    if (seconds >= game->MinStartSeconds() &&
        _playerView->VideoDuration() - static_cast<float>(game->MinEndSeconds()) >=
            static_cast<float>(seconds)) {
      game->SaveVideoTime(_videoData->Id, seconds);
      return;
    }
  }
  // Comes here when the end was reached, when the position is too near the start or the end, or
  // when there is no player view.
  game->RemoveSavedVideoTime(_videoData->Id);
}

void TheaterInformer::OnNextVideo() {
  if (!CanListNext()) return;
  TrySaveVideoTime();
  StartVideo(_nextVideoData);
}

void TheaterInformer::OnPrevVideo() {
  if (!CanListPrev()) return;
  TrySaveVideoTime();
  StartVideo(_prevVideoData);
}

void TheaterInformer::OnBack() {
  TrySaveVideoTime();
  // Dropped before the host is told, so that further clicks on back, next or previous no longer
  // reach this object while the host leaves the theater.
  Unsubscribe();
  if (const auto game = _gameController.lock()) game->BackButtonClicked();
}

void TheaterInformer::OnVideoQualityChanged(VideoQuality quality) {
  if (const auto game = _gameController.lock()) game->SaveVideoQuality(quality);
}

void TheaterInformer::OnVideoWatchingProgressChanged(std::int32_t id, std::int32_t stage,
                                                     VideoQuality quality) {
  const auto game = _gameController.lock();
  if (!game) return;
  // Stage 100 drops the stored position; the stage still goes on to the controller like any other.
  if (stage == 100) game->RemoveSavedVideoTime(id);
  // The view reports only the id; the list index is the one StartVideo found for the current
  // episode.
  if (const auto controller = Controller())
    controller->VideoWatchingProgressHandler(_videoIndex, id, stage, quality);
}

void TheaterInformer::OnConnectionAvailableChanged(bool available) {
  if (_playerView) _playerView->ConnectionAvailabilityChanged(available);
}

void TheaterInformer::OnVideoError() {
  const auto connection = Quarn::Service::IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>();
  // An error while the connection is up shows no window; a missing service counts as no
  // connection. The window's callback leaves through OnBack, so the position is handled as for the
  // back button.
  if (connection && connection->IsAvailable()) return;
  const auto ui = App::AppContext::UI();
  if (!ui) return;
  const Platform::Ref<TheaterInformer> self(this);
  ui->ShowCheckConnection({}, [self](const std::shared_ptr<App::ConfirmWindowController>&) {
    if (self) self->OnBack();
  });
}

// Clearing the list makes repeated calls harmless, as when OnBack is followed by OnDestroy.
void TheaterInformer::Unsubscribe() {
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
}

void TheaterInformer::OnDestroy() {
  Unsubscribe();
  App::MonoControllerInformerBase<TheaterController>::OnDestroy();
}

}  // namespace Velmoor::Video
