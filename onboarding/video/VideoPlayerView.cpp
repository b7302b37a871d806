#include "onboarding/video/VideoPlayerView.h"

#include "onboarding/video/SubtitlePlayer.h"
#include "onboarding/video/Subtitles.h"
#include "platform/render/RenderTexture.h"

namespace Velmoor::Video {

void VideoPlayerView::StartVideo(const Platform::Ref<VideoData>& video,
                                 const std::string& serverUrl, VideoQuality quality,
                                 float startTime, bool canListNext, bool canListPrev) {
  _video = video;
  _serverUrl = serverUrl;
  _currentQuality = _newQuality = quality;
  _startTime = startTime;
  _canListNext = canListNext;
  _canListPrev = canListPrev;
  _currentState = States::LoadingToPlay;
}
void VideoPlayerView::StartVideo(const App::Parents::PlayerVideoData&, const std::string&,
                                 VideoQuality, float, bool, bool) {}
void VideoPlayerView::LoadSubtitles(const std::string& path, bool) { _subTitlesPath = path; }
void VideoPlayerView::HideSubtitleBtn() {}
void VideoPlayerView::ConnectionAvailabilityChanged(bool) {}
void VideoPlayerView::SetTitlePanelText(const std::string&) {}
void VideoPlayerView::BackClicked() {
  _currentState = States::Initializing;
  OnBackClicked.Raise();
}
float VideoPlayerView::CurrentTime() const { return 0; }
float VideoPlayerView::VideoDuration() const { return 0; }
std::int32_t VideoPlayerView::Percentage() const { return 0; }
void VideoPlayerView::PauseClicked() {}
void VideoPlayerView::PlayClicked() {}
void VideoPlayerView::VideoSliderMoved(float) {}
void VideoPlayerView::NextVideoClicked() { OnNextVideoClicked.Raise(); }
void VideoPlayerView::PrevVideoClicked() { OnPrevVideoClicked.Raise(); }
void VideoPlayerView::QualityHighValueChanged(bool) {}
void VideoPlayerView::QualityMidValueChanged(bool) {}
void VideoPlayerView::QualityLowValueChanged(bool) {}
void VideoPlayerView::ShowSubtitlesChanged(bool show) { OnSubtitlesEnabledChanged.Raise(show); }
void VideoPlayerView::ChangeQuality(VideoQuality) {}
void VideoPlayerView::SetTime(float) {}
std::string VideoPlayerView::VideoUrl() const { return {}; }
std::string VideoPlayerView::FormatTime(double) { return {}; }
std::string VideoPlayerView::FormatEpisode(std::int32_t, bool) { return {}; }
std::string VideoPlayerView::CombineUrl(const std::string& base, const std::string& entry) {
  return base + entry;
}
bool VideoPlayerView::IsOpenablePath(const std::string&) { return false; }
void VideoPlayerView::Start() {}
void VideoPlayerView::LateUpdate() {}
void VideoPlayerView::OnDestroy() {}

}  // namespace Velmoor::Video
