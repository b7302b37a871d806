#include "onboarding/video/SubtitlePlayer.h"

#include "onboarding/video/Subtitles.h"

namespace Velmoor::Video {

void SubtitlePlayer::Play(std::shared_ptr<const Subtitles> subtitles, Mode mode,
                          Platform::Ref<Platform::VideoPlayer> videoPlayer) {
  parsedSubtitles_ = std::move(subtitles);
  _mode = mode;
  _videoPlayer = std::move(videoPlayer);
  isPlaying_ = true;
}
void SubtitlePlayer::Play(std::shared_ptr<const Subtitles> subtitles, Mode mode) {
  Play(std::move(subtitles), mode, _videoPlayer);
}
void SubtitlePlayer::Play(Mode mode) { Play(parsedSubtitles_, mode); }
void SubtitlePlayer::Play() { Play(_mode); }
void SubtitlePlayer::Stop() { isPlaying_ = false; }
void SubtitlePlayer::Awake() {}
void SubtitlePlayer::OnEnable() {}
void SubtitlePlayer::Update() {}
void SubtitlePlayer::Follow(bool) {}
void SubtitlePlayer::Write(const std::shared_ptr<const Subtitle>&, Mode) {}
Platform::Routine SubtitlePlayer::Reveal(std::shared_ptr<const Subtitle>) { co_return; }

}  // namespace Velmoor::Video
