/*
 * Passes one theater visit between the informer and the game that hosts it: start and close go to
 * the informer, watching progress goes to the host and to analytics. StartTheater must come first,
 * since it stores the host that the other calls use.
 */
#include "onboarding/video/TheaterController.h"

#include "framework/engine/sound/SoundPlayer.h"
#include "onboarding/video/TheaterInformer.h"
#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::Video {

namespace {

void SetTheaterMusic(bool enabled) {
  if (auto player = Quarn::Sound::SoundPlayer::Instance()) player->SetMusicEnabled(enabled);
}

}  // namespace

const char* TheaterController::QualityName(VideoQuality quality) {
  switch (quality) {
    case VideoQuality::Low:
      return "Low";
    case VideoQuality::SD:
      return "SD";
    case VideoQuality::HD:
      return "HD";
  }
  return "";
}

void TheaterController::StartTheater(const Platform::Ref<VideoData>& videoData,
                                     const std::shared_ptr<IVideoGameController>& gameController) {
  // Held weakly, so the visit doesn't keep the host alive; later calls lock it and leave out the
  // host's part once it is gone.
  _gameController = gameController;
  SetTheaterMusic(false);
  if (informer_) informer_->StartTheater(videoData, gameController);
}

// The index is the place in the host's list, the id the episode's own key; the host stores both,
// analytics gets only the id.
void TheaterController::VideoWatchingProgressHandler(std::int32_t index, std::int32_t id,
                                                     std::int32_t progress,
                                                     VideoQuality quality) {
  const auto game = _gameController.lock();
  if (!game) return;
  game->SaveLastShownVideoIndex(index);
  game->SaveShownVideo(id);
  Brisola::Analytics::StandardAnalyticTracker::TrackVideoWatched(game->MiniGame(), id, progress,
                                                                 QualityName(quality));
}

void TheaterController::Close() {
  if (informer_) informer_->Close();
  // Asks the host instead of just turning the music on, so it stays off where the host has sound
  // disabled.
  if (const auto game = _gameController.lock()) SetTheaterMusic(game->IsSoundEnabled());
}

}  // namespace Velmoor::Video
