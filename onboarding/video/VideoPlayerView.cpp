/*
 * Plays one video at a time on the engine's player. StartVideo resets the controls and the
 * progress, LoadUrl checks the address and starts preparing, and the engine's Prepared event seeks
 * to the start position and plays. From then on LateUpdate samples the clock each frame, raises
 * the 25 % stages and detects the end. _currentState decides which of these steps may act, and
 * _videoLoaded tells whether the present preparation has finished. The view does not choose what
 * follows a video: it raises next, previous, back and error events and leaves that to its
 * listeners.
 */
#include "onboarding/video/VideoPlayerView.h"

#include <cctype>
#include <cmath>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "onboarding/video/SubtitleLoader.h"
#include "onboarding/video/SubtitlePlayer.h"
#include "onboarding/video/Subtitles.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentQueries.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/RenderTexture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/video/VideoPlayer.h"
#include "shell/app/ui/orientation/FadingViewHandler.h"

namespace Velmoor::Video {

namespace {

std::string_view PlayerStateName(VideoPlayerView::States state) {
  switch (state) {
    case VideoPlayerView::States::Initializing:
      return "Initializing";
    case VideoPlayerView::States::LoadingToPlay:
      return "LoadingToPlay";
    case VideoPlayerView::States::Play:
      return "Play";
    case VideoPlayerView::States::Pause:
      return "Pause";
    case VideoPlayerView::States::End:
      return "End";
    case VideoPlayerView::States::Error:
      return "Error";
  }
  return "Initializing";
}

// Parts of the view are optional: an unset one is skipped, otherwise its whole object is switched.
template <class T>
void ShowObjectOfPart(const Platform::Ref<T>& component, bool shown) {
  if (component) component->GameObject()->SetActive(shown);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Whether `path` lies inside `folder` (both made absolute, with symbolic links resolved as far
// as they exist, so ".." and links cannot lead out).
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  const auto root = std::filesystem::weakly_canonical(folder, error);
  if (error || root.empty()) return false;
  const auto full = std::filesystem::weakly_canonical(path, error);
  if (error) return false;
  // Compared part by part, not as text. With the root /data/app, /data/app/a.mp4 gives "a.mp4" and
  // is inside, while /data/app2/a.mp4 gives "../app2/a.mp4" and is not, although the text begins
  // alike. "." is the folder itself, and an empty result means the two have no common root.
  const auto relative = full.lexically_relative(root);
  return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace

// ---- addresses ----

std::string VideoPlayerView::CombineUrl(const std::string& base, const std::string& entry) {
  // An entry that starts with a slash stands alone. Otherwise exactly one slash is put in when the
  // base lacks it: "videos" and "a.mp4" give "videos/a.mp4".
  if (base.empty() || (!entry.empty() && entry.front() == '/')) return entry;
  if (base.back() == '/') return base + entry;
  return base + "/" + entry;
}

std::filesystem::path VideoPlayerView::LocalPath(const std::string& path) {
  std::string local = path;
  // Cuts the seven characters of the scheme. What is left, if relative, is taken from the data
  // folder, not from the process's working directory.
  if (StartsWithIgnoringCase(local, "file://")) local.erase(0, 7);
  std::filesystem::path file(local);
  if (file.is_relative()) file = Platform::Application::DataPath() / file;
  return file;
}

bool VideoPlayerView::IsOpenablePath(const std::string& path) {
  if (StartsWithIgnoringCase(path, "http://") || StartsWithIgnoringCase(path, "https://"))
    return true;
  if (path.empty()) return false;
  // Another scheme has to be refused here, since LocalPath would take it for a relative file name
  // under the data folder. LoadUrl opens local files through the same LocalPath, so the path
  // checked is the path opened; keep the two in step.
  if (!StartsWithIgnoringCase(path, "file://") && path.find("://") != std::string::npos)
    return false;
  const std::filesystem::path file = LocalPath(path);
  return IsInsideFolder(file, Platform::Application::DataPath()) ||
         IsInsideFolder(file, Platform::Application::PersistentDataPath()) ||
         IsInsideFolder(file, Platform::Application::TemporaryCachePath());
}

std::string VideoPlayerView::VideoUrl() const {
  if (!_video) return {};
  // Uses _currentQuality, so a new quality must be stored there before LoadUrl is called.
  return CombineUrl(_serverUrl, _video->GetUrl(_currentQuality));
}

// ---- texts ----

std::string VideoPlayerView::FormatTime(double seconds) {
  // NaN, infinite and negative times become 0, which also keeps the cast defined. 125.9 seconds
  // give "02:05"; the minutes are those within the hour.
  const auto whole =
      std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
  return Base::Format("{0:D2}:{1:D2}", static_cast<std::int32_t>((whole / 60) % 60),
                      static_cast<std::int32_t>(whole % 60));
}

std::string VideoPlayerView::FormatEpisode(std::int32_t order, bool rightToLeft) {
  // Episode 3 reads "03.", or ".03" in a right-to-left language.
  return Base::Format(rightToLeft ? ".{0:D2}" : "{0:D2}.", order);
}

void VideoPlayerView::RefreshTitle() {
  if (!_video) return;
  if (_title) _title->SetKey(_video->TitleKey);
  if (_episode) {
    const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
    _episode->SetText(FormatEpisode(_video->Order, language && language->IsRightToLeft()));
  }
}

void VideoPlayerView::RefreshTimes(double position) {
  if (_currentTime) _currentTime->SetText(FormatTime(std::floor(position)));
  if (_videoDuration) _videoDuration->SetText(FormatTime(std::floor(VideoDuration())));
}

// ---- starting ----

void VideoPlayerView::StartVideo(const Platform::Ref<VideoData>& video,
                                 const std::string& serverUrl, VideoQuality quality,
                                 float startTime, bool canListNext, bool canListPrev) {
  // Hidden at each start, so SetTitlePanelText has to be called after StartVideo to have an
  // effect.
  if (_upperTitle) _upperTitle->SetActive(false);
  // The texture is made once and kept for later videos. Filling it with black removes the last
  // frame of the previous one.
  if (_renderTexture) {
    _renderTexture->Fill(Platform::Color32{0, 0, 0, 255});
  } else {
    _renderTexture = Platform::RenderTexture::Create(RenderTextureWidth, RenderTextureHeight, 32,
                                                     Platform::RenderTextureFormat::ARGB32);
    _renderTexture->Fill(Platform::Color32{0, 0, 0, 255});
    if (_rawImage) _rawImage->SetTexture(_renderTexture);
    if (_videoPlayer) _videoPlayer->SetTargetTexture(_renderTexture);
  }
  if (_fadingViewHandler) _fadingViewHandler->FadeInLoading({}, 0.0f);
  _video = video;
  _serverUrl = serverUrl;
  // Below every percentage, so the first progress check reports stage 0, or a higher stage if the
  // video starts further in.
  _nextProgressEventSent = -1;
  _analitycUpdater.Reset();
  // Both are set, because PlayClicked takes a difference between them as a request to reload.
  _currentQuality = _newQuality = quality;
  // A fade still running would go on writing the alpha that is reset below.
  if (pauseFade_) pauseFade_.Kill();
  if (_pauseGroup) {
    _pauseGroup->SetAlpha(0.0f);
    _pauseGroup->GameObject()->SetActive(false);
  }
  ShowObjectOfPart(_pauseBtn, true);
  if (_backButton) _backButton->SetActive(false);
  if (_blocked) _blocked->SetEnabled(false);
  for (const auto& toggle : {_qualityHigh, _qualityMid, _qualityLow})
    ShowObjectOfPart(toggle, !_isQualityChoiceDisabled);
  // Starts a little before the saved position. When that falls below zero, as with a position
  // shorter than StartBackSeconds, MinStartTime is used instead.
  _startTime = startTime - StartBackSeconds;
  if (_startTime < 0.0f) _startTime = MinStartTime;
  _canListNext = canListNext;
  _canListPrev = canListPrev;
  ShowObjectOfPart(_nextBtn, canListNext);
  ShowObjectOfPart(_prevBtn, canListPrev);
  // Must be cleared before LoadUrl stops the player: _currentState may still be Play from the
  // previous video, and LateUpdate would take the unprepared player for one that had reached its
  // end.
  _videoLoaded = false;
  RefreshTitle();
  // A video it cannot open ends in Error.
  if (LoadUrl()) _currentState = States::LoadingToPlay;
}

void VideoPlayerView::StartVideo(const App::Parents::PlayerVideoData& video,
                                 const std::string& serverAddress, VideoQuality quality,
                                 float startTime, bool canListNext, bool canListPrevious) {
  // The old object is destroyed only after the other StartVideo has replaced _video, which may
  // still refer to it. Only videos created here are destroyed by the view; those passed in as
  // VideoData are left alone.
  const Platform::Ref<VideoData> previous = ownVideo_;
  ownVideo_ = VideoData::Create(video.TitleKey, static_cast<VideoData::ItemType>(video.Type),
                                {video.LowFile, video.SdFile, video.HdFile});
  StartVideo(ownVideo_, serverAddress, quality, startTime, canListNext, canListPrevious);
  if (previous) Quarn::Engine::EngineUtil::DestroyObject(previous);
}

bool VideoPlayerView::LoadUrl() {
  // Drops the frozen position and length, so CurrentTime and VideoDuration read the player again.
  // A caller that needs the old position must take it before LoadUrl.
  stoppedTime_.reset();
  stoppedLength_.reset();
  // Without a player this still counts as success: the state becomes LoadingToPlay and no error is
  // raised.
  if (!_videoPlayer) return true;
  std::string url;
  try {
    // A failure while the address is being built ends like an engine error. OnError is raised
    // inside this call, so its handlers run before StartVideo returns.
    url = VideoUrl();
  } catch (const Base::Exception& error) {
    Quarn::LogUtil::LogError(*this, error.what());
    OnEngineError(error.what());
    return false;
  }
  if (!IsOpenablePath(url)) {
    // Only web addresses and the app's own files are opened.
    Quarn::LogUtil::LogError(*this, "Video address refused: " + url);
    // The previous video is stopped as well, so that it does not play on behind the error.
    _videoPlayer->Stop();
    OnEngineError("the address is neither http(s) nor a file of the app");
    return false;
  }
  const bool web =
      StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://");
  // The same address again must prepare afresh (after an error or a lost connection).
  _videoPlayer->Stop();
  _videoPlayer->SetUrl(web ? url : LocalPath(url).string());
  _videoPlayer->Prepare();
  return true;
}

// ---- engine notifications ----

void VideoPlayerView::Start() {
  if (!_videoPlayer) {
    Quarn::LogUtil::LogError(*this, "the view has no _videoPlayer");
    return;
  }
  // The handlers hold a reference to the view and test it, so a call after the view's end does
  // nothing.
  const Platform::Ref<VideoPlayerView> self(this);
  engineEvents_.push_back(
      _videoPlayer->ErrorReceived().Subscribe([self](auto&, const std::string& message) {
        if (self) self->OnEngineError(message);
      }));
  engineEvents_.push_back(_videoPlayer->LoopPointReached().Subscribe([self](auto&) {
    if (self) self->EndReached();
  }));
  engineEvents_.push_back(_videoPlayer->Prepared().Subscribe([self](auto&) {
    if (self) self->OnPrepared();
  }));
  engineEvents_.push_back(_videoPlayer->Started().Subscribe([self](auto&) {
    if (self) self->OnStarted();
  }));
}

void VideoPlayerView::OnPrepared() {
  // Set whatever the state is, while only LoadingToPlay goes on to play. After BackClicked the
  // state is Initializing, so a preparation that finishes late does not start a video the user has
  // left.
  _videoLoaded = true;
  if (_fadingViewHandler) _fadingViewHandler->FadeOutLoading({}, LoadingFadeOutSeconds);
  if (_currentState != States::LoadingToPlay || !_videoPlayer) return;
  // The seek comes before Play, so playback begins at the start position and not at the first
  // frame.
  _videoPlayer->SetTime(_startTime);
  _currentState = States::Play;
  if (!_videoPlayer->IsPlaying()) _videoPlayer->Play();
}

void VideoPlayerView::OnStarted() { _currentState = States::Play; }

void VideoPlayerView::OnEngineError(const std::string& message) {
  Quarn::LogUtil::LogError(*this, "VideoPlayer error: " + message);
  _currentState = States::Error;
  // The loading overlay would otherwise stay over a video that will not come.
  if (_fadingViewHandler) _fadingViewHandler->FadeOutLoading({}, LoadingFadeOutSeconds);
  // Raised last, so handlers find the state already at Error and the overlay fading out.
  OnError.Raise();
}

// ---- progress ----

void VideoPlayerView::LateUpdate() {
  if (!_videoLoaded || _currentState != States::Play || !_videoPlayer) return;
  if (!_videoPlayer->IsPrepared()) {
    // Stopped under the view: the subtitle player stops it a tenth of a second before the end,
    // which in a video under ten seconds comes before the 99 % mark.
    stoppedTime_ = lastTime_;
    // Position and length are kept from the last frame in which the player was prepared. Listeners
    // of the end can then still read where the video stopped, through CurrentTime and
    // VideoDuration, until the next LoadUrl. For example, a 5 second video is stopped at 4.9
    // seconds, before its 99 % mark at 4.95.
    stoppedLength_ = lastLength_;
    EndReached();
    return;
  }
  lastTime_ = _videoPlayer->Time();
  lastLength_ = _videoPlayer->Length();
  ProgressStep();
}

std::int32_t VideoPlayerView::StagePercent(double position, double length) {
  // Written as a negation so that NaN is caught too. Infinity is excluded because casting it to an
  // integer is undefined.
  if (!(length > 0.0) || !std::isfinite(length)) return 0;
  // Works in whole seconds: position 59.9 of 120.5 gives 59 * 100 / 120 = 49. A length under one
  // second becomes 0 and has to return before the division.
  const auto wholeLength = static_cast<std::int64_t>(length);
  if (wholeLength == 0) return 0;
  const auto wholePosition =
      std::isfinite(position) ? static_cast<std::int64_t>(std::max(0.0, position)) : 0;
  return static_cast<std::int32_t>(wholePosition * 100 / wholeLength);
}

void VideoPlayerView::SendStage(std::int32_t percent) {
  // Rounds down to a quarter: 49 gives stage 25 and waits for 50 next. A jump from 10 to 80
  // reports only 75; the stages between are not made up for. After 100 the next mark is 110, which
  // no position within the length reaches, so nothing more is sent.
  const std::int32_t stage = percent / 25 * 25;
  OnVideoWatchingProgressChanged.Raise(_video ? _video->Id : 0, stage, _currentQuality);
  _nextProgressEventSent = percent > 99 ? 110 : stage + 25;
  Quarn::LogUtil::Log(*this, Base::Format("_nextProgressEventSent: {0}", _nextProgressEventSent));
}

void VideoPlayerView::ProgressStep() {
  const std::int32_t percent = StagePercent(CurrentTime(), VideoDuration());
  if (_analitycUpdater.CheckElapsed() && percent >= _nextProgressEventSent) SendStage(percent);
  // Listeners of the stage event run inside SendStage and may have paused or left the video, in
  // which case its end must not be reported.
  if (_currentState != States::Play) return;
  const double length = VideoDuration();
  // The end counts from 99 % on, at 198 seconds of 200, ahead of the engine's own loop point.
  if (length > 0.0 && CurrentTime() / length >= 0.99) EndReached();
}

void VideoPlayerView::EndReached() {
  // The 99 % mark, the loop point and a stopped player can each report the same end. The first one
  // sets End and the others return here, so listeners do not skip two videos.
  if (_currentState == States::End) return;
  _currentState = States::End;
  // At the 99 % mark StagePercent still gives less than 100, so the last stage is sent from here.
  // It goes out only if stage 75 was the last one sent, and not again once 100 has been.
  if (_nextProgressEventSent == 100) SendStage(100);
  if (!_canListNext)
    BackClicked();
  else
    OnNextVideoClicked.Raise();
}

// ---- reading the player ----

float VideoPlayerView::CurrentTime() const {
  if (stoppedTime_) return static_cast<float>(*stoppedTime_);
  return _videoPlayer ? static_cast<float>(_videoPlayer->Time()) : 0.0f;
}

float VideoPlayerView::VideoDuration() const {
  if (stoppedLength_) return static_cast<float>(*stoppedLength_);
  return _videoPlayer ? static_cast<float>(_videoPlayer->Length()) : 0.0f;
}

std::int32_t VideoPlayerView::Percentage() const {
  const double length = VideoDuration();
  if (!(length > 0.0)) return 0;
  // Divides before truncating, unlike StagePercent: 1.9 of 3.8 seconds is 50 here but 1 * 100 / 3
  // = 33 there.
  const double percent = static_cast<double>(CurrentTime()) / length * 100.0;
  return static_cast<std::int32_t>(std::clamp(percent, 0.0, 100.0));
}

// ---- controls ----

void VideoPlayerView::BackClicked() {
  // Set before the player stops, so that neither a late Prepared event nor a returning connection
  // starts the video again.
  _currentState = States::Initializing;
  if (_videoPlayer) {
    // Read before Stop, which can take the clock away, and kept for the listeners of
    // OnBackClicked. Values frozen earlier by LateUpdate are not overwritten, as the player had
    // already stopped by then.
    const double time = _videoPlayer->Time();
    const double length = _videoPlayer->Length();
    _videoPlayer->Stop();
    if (!stoppedTime_) {
      stoppedTime_ = time;
      stoppedLength_ = length;
    }
  }
  OnBackClicked.Raise();
}

void VideoPlayerView::PauseClicked() {
  Quarn::LogUtil::Log(*this, Base::Format("Pause clicked - {0}", PlayerStateName(_currentState)));
  // Ignored while loading, when already paused and after leaving. Pausing from End or Error is
  // allowed and brings up the same controls.
  if (_currentState != States::Play && _currentState != States::End &&
      _currentState != States::Error)
    return;
  _currentState = States::Pause;
  const double length = VideoDuration();
  const double position = CurrentTime();
  if (_timeline) {
    // While the flag is set, VideoSliderMoved only refreshes the time texts. Without it, showing
    // the position on the slider would also seek the player.
    _timeUpdated = true;
    _timeline->SetValue(length > 0.0 ? static_cast<float>(position / length) : 0.0f);
    _timeUpdated = false;
    _timeline->SetInteractable(true);
  }
  // Setting the toggles to the quality in use raises no change event, since ChangeQuality returns
  // when the quality is the current one.
  if (_qualityHigh) _qualityHigh->SetIsOn(_currentQuality == VideoQuality::HD);
  if (_qualityMid) _qualityMid->SetIsOn(_currentQuality == VideoQuality::SD);
  if (_qualityLow) _qualityLow->SetIsOn(_currentQuality == VideoQuality::Low);
  if (_nextBtn) _nextBtn->SetInteractable(_canListNext);
  if (_prevBtn) _prevBtn->SetInteractable(_canListPrev);
  ShowObjectOfPart(_pauseBtn, false);
  if (_videoPlayer) _videoPlayer->Pause();
  if (_pauseGroup) {
    _pauseGroup->GameObject()->SetActive(true);
    _pauseGroup->SetAlpha(0.0f);
    FadePauseGroup(1.0f, {});
  }
  if (_backButton) _backButton->SetActive(true);
  OnPauseChanged.Raise(true);
  RefreshTimes(std::floor(position));
}

void VideoPlayerView::PlayClicked() {
  if (_currentState == States::Play) return;
  if (_newQuality == _currentQuality) {
    // The same quality resumes in place, without a seek.
    _startTime = 0.0f;
    _currentState = States::Play;
    if (_videoPlayer) _videoPlayer->Play();
  } else {
    _currentQuality = _newQuality;
    // Taken before LoadUrl, which stops the player. At 80 of 200 seconds, _startTime becomes 80
    // and OnPrepared seeks there in the new file. A position at 0 or at the end is not used, and
    // the earlier _startTime stays.
    const double length = VideoDuration();
    const double position = CurrentTime();
    if (length > 0.0 && position > 0.0 && position < length)
      _startTime = static_cast<float>(position);
    _videoLoaded = false;
    if (LoadUrl()) _currentState = States::LoadingToPlay;
  }
  const Platform::Ref<VideoPlayerView> self(this);
  // The group is hidden only once it has faded out, and OnPauseChanged(false) waits for that too,
  // while PauseClicked raises its event at once.
  FadePauseGroup(0.0f, [self] {
    if (!self) return;
    if (self->_pauseGroup) self->_pauseGroup->GameObject()->SetActive(false);
    ShowObjectOfPart(self->_pauseBtn, true);
    if (self->_backButton) self->_backButton->SetActive(false);
    if (self->_blocked) self->_blocked->SetEnabled(false);
    self->OnPauseChanged.Raise(false);
  });
}

void VideoPlayerView::FadePauseGroup(float to, Base::Action<> done) {
  if (pauseFade_) pauseFade_.Kill();
  pauseFade_ = {};
  if (!_pauseGroup) {
    // Without a group there is nothing to fade, but the callback still has to run, or the pause
    // button and the event would never come.
    if (done) done();
    return;
  }
  const Platform::Ref<Platform::CanvasGroup> group = _pauseGroup;
  pauseFade_ = Platform::Tweens::ToTarget(
                   group, [group] { return group->Alpha(); },
                   [group](float alpha) { group->SetAlpha(alpha); }, to, PauseFadeSeconds)
                   .SetUpdate(true);
  if (done) pauseFade_.OnComplete(std::move(done));
}

void VideoPlayerView::VideoSliderMoved(float percent) {
  const double length = VideoDuration();
  // The argument is a fraction, not a percentage: 0.25 of 200 seconds seeks to 50.
  const double time = length * static_cast<double>(percent);
  if (!_timeUpdated && _videoPlayer) _videoPlayer->SetTime(time);
  RefreshTimes(time);
}

// Moves the slider alone; the player is not sought, because _timeUpdated holds VideoSliderMoved
// back.
void VideoPlayerView::SetTime(float progress) {
  if (!_timeline) return;
  _timeUpdated = true;
  _timeline->SetValue(progress);
  _timeUpdated = false;
}

void VideoPlayerView::NextVideoClicked() { OnNextVideoClicked.Raise(); }

void VideoPlayerView::PrevVideoClicked() { OnPrevVideoClicked.Raise(); }

void VideoPlayerView::ChangeQuality(VideoQuality quality) {
  if (_currentQuality == quality) return;
  // Only notes the choice and tells the listeners. The file of the new quality is loaded when
  // PlayClicked finds the two values different.
  _newQuality = quality;
  OnVideoQualityChanged.Raise(quality);
}

void VideoPlayerView::QualityHighValueChanged(bool value) {
  // The toggle being switched off reports false and is ignored, so one choice is handled once.
  if (value) ChangeQuality(VideoQuality::HD);
}

void VideoPlayerView::QualityMidValueChanged(bool value) {
  if (value) ChangeQuality(VideoQuality::SD);
}

void VideoPlayerView::QualityLowValueChanged(bool value) {
  if (value) ChangeQuality(VideoQuality::Low);
}

void VideoPlayerView::ConnectionAvailabilityChanged(bool available) {
  if (available) {
    switch (_currentState) {
      case States::LoadingToPlay:
      case States::Error:
        // A view that never started a video has nothing to prepare.
        if (_video) {
          // As in StartVideo, cleared before the reload, so that LateUpdate waits for the new
          // preparation.
          _videoLoaded = false;
          if (LoadUrl()) _currentState = States::LoadingToPlay;
        }
        if (_backButton) _backButton->SetActive(false);
        break;
      case States::Initializing:
        // Nothing started, or the host left the video (BackClicked): nothing comes back to
        // play behind the host's back.
        if (_backButton) _backButton->SetActive(false);
        break;
      case States::Pause:
        // Goes through PlayClicked, so a quality chosen during the pause is applied as well.
        PlayClicked();
        break;
      default:
        if (_backButton) _backButton->SetActive(false);
        break;
    }
  } else if (_currentState == States::Play) {
    // Losing the connection pauses a playing video, which also shows the back button. In the other
    // states only that button is shown, so the user can leave.
    PauseClicked();
  } else if (_backButton) {
    _backButton->SetActive(true);
  }
  if (_blocked) _blocked->SetEnabled(!available);
}

void VideoPlayerView::SetTitlePanelText(const std::string& text) {
  if (_upperTitle) _upperTitle->SetActive(true);
  if (_upperTitleText) _upperTitleText->SetText(text);
}

// ---- subtitles ----

void VideoPlayerView::HideSubtitleBtn() { ShowObjectOfPart(_subtitlesToggle, false); }

void VideoPlayerView::LoadSubtitles(const std::string& path, bool subtitlesEnabled) {
  if (!_subtitlePlayer) return;
  // Kept even when subtitles start disabled, so that ShowSubtitlesChanged can load them when they
  // are first switched on.
  _subTitlesPath = path;
  StartCoroutine(LoadSubtitlesRoutine(path, subtitlesEnabled));
}

Platform::Routine VideoPlayerView::LoadSubtitlesRoutine(std::string path, bool enabled) {
  // Numbers the loads. If load 1 is still waiting when load 2 begins, the counter is 2, and load 1
  // quits after its wait without touching the newer one's state. A load with `enabled` false
  // counts too, so it cancels one in progress. The path is a parameter by value because the
  // routine outlives the caller's string.
  const std::uint64_t load = ++subtitleLoads_;
  subtitlesLoading_ = true;
  if (enabled) {
    auto result = std::make_shared<std::shared_ptr<Subtitles>>();
    Platform::Routine loading = SubtitleLoader::Load(path, result);
    co_await std::move(loading);
    // A newer load took over meanwhile.
    if (load != subtitleLoads_) co_return;
    _subtitles = *result;
    // Must be set before the toggle is switched below: if that calls ShowSubtitlesChanged while
    // nothing counts as loaded, it would start another load.
    _subtitlesLoaded = true;
  }
  subtitlesLoading_ = false;
  if (_subtitlesToggle) _subtitlesToggle->SetIsOn(enabled);
  if (enabled && _subtitlePlayer) {
    // On the engine player it sits on (the template puts the two together).
    Platform::Ref<Platform::VideoPlayer> player =
        _subtitlePlayer->GetComponent<Platform::VideoPlayer>();
    _subtitlePlayer->Play(_subtitles, SubtitlePlayer::Mode::CharacterByCharacter,
                          player ? player : _videoPlayer);
    ShowObjectOfPart(_subtitleObject, true);
  }
  if (_subtitlePlayer)
    _subtitlePlayer->SetEnabled(_subtitlesToggle ? _subtitlesToggle->IsOn() : enabled);
}

void VideoPlayerView::ShowSubtitlesChanged(bool show) {
  if (_subtitleObject) {
    if (_subtitlesLoaded) {
      if (_subtitlePlayer) _subtitlePlayer->SetEnabled(show);
      _subtitleObject->GameObject()->SetActive(show);
      // The text is brought up to date first, so that the layout is rebuilt from its present size.
      if (_subtitleText) _subtitleText->ForceMeshUpdate();
      if (const auto rect = _subtitleObject->Transform().As<Platform::RectTransform>())
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    } else if (show && !_subTitlesPath.empty()) {
      // Nothing is shown yet; the routine shows the subtitles once they have arrived.
      LoadSubtitles(_subTitlesPath, true);
    }
  }
  OnSubtitlesEnabledChanged.Raise(show);
}

// ---- end ----

void VideoPlayerView::OnDestroy() {
  // Dropped first, so that no engine event reaches the view while its parts are being released.
  for (auto& subscription : engineEvents_) subscription.Dispose();
  engineEvents_.clear();
  if (pauseFade_) pauseFade_.Kill();
  // The texture and ownVideo_ were created by the view and end with it. _video may belong to the
  // caller, so it is not destroyed.
  if (_renderTexture) Quarn::Engine::EngineUtil::DestroyObject(_renderTexture);
  if (ownVideo_) Quarn::Engine::EngineUtil::DestroyObject(ownVideo_);
}

}  // namespace Velmoor::Video
