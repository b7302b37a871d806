#pragma once
// The app's one full-screen video player: it streams a video from an address into its render
// texture and shows a pause panel (timeline, times, quality, previous/next, back), an optional
// subtitle line, an offline overlay and a loading overlay. It stores nothing; hosts (the theater,
// the parents' lectures, lessons) call the operations and listen to the events.
//
//   StartVideo   hides the title panel, clears (or makes, once) the 1024 x 512 texture, shows
//                the loading overlay, starts 2 s before startTime (0.01 s when that is below 0),
//                loads the address of the quality (base + the video's part) -> LoadingToPlay. The
//                engine's "prepared" seeks and plays -> Play.
//   stages       once a second while playing: whole seconds of position x 100 / whole seconds of
//                length; a stage (0, 25, 50, 75, 100) is sent when that reaches the next
//                threshold. Position / length >= 0.99 (or the engine's end, or the engine player
//                stopped under the view, as the subtitle player does 0.1 s before the end) ->
//                End: stage 100 when the threshold stood at 100, then OnNextVideoClicked with a
//                next video, else BackClicked.
//   PauseClicked only in Play, End, Error -> Pause (logs "Pause clicked - {state}" always).
//   PlayClicked  same quality: plays on; another one (picked with the toggles meanwhile): loads
//                its address at the position -> LoadingToPlay.
//   connection   lost while playing pauses; back in Pause resumes; back in LoadingToPlay or
//                Error prepares the address again; in Initializing (nothing started, or left
//                with BackClicked) nothing is prepared.
//   engine error "VideoPlayer error: " + message -> Error, the loading overlay faded out,
//                OnError.
//   BackClicked  -> Initializing, the engine player stopped, OnBackClicked. CurrentTime then
//                stays where playback stopped, so hosts can save it in their handler.
//
// An address is opened only when it is http(s) or a file under the app's content, data or cache
// folder; anything else is logged and not opened (the video errors out as a missing one would).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/math/FloatElapsed.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "shell/content/video/VideoConfig.h"
#include "shell/parents/VideoPlayerViewBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class RichTextUI;
class Slider;
class Toggle;
class VerticalLayoutGroup;
class VideoPlayer;
}  // namespace Platform

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::App {
class FadingViewHandler;
}

namespace Velmoor::Onboarding {
void RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);
}

namespace Velmoor::Video {

using App::VideoData;
using App::VideoQuality;
class Subtitles;
class SubtitlePlayer;

class VideoPlayerView final : public App::Parents::VideoPlayerViewBase {
 public:
  enum class States : std::int32_t { Initializing, LoadingToPlay, Play, Pause, End, Error };

  static constexpr int RenderTextureWidth = 1024;
  static constexpr int RenderTextureHeight = 512;
  static constexpr float StartBackSeconds = 2.0f;
  static constexpr float MinStartTime = 0.01f;
  static constexpr float PauseFadeSeconds = 0.3f;
  static constexpr float LoadingFadeOutSeconds = 0.1f;

  VideoPlayerView() = default;

  // ---- operations ----
  void StartVideo(const Platform::Ref<VideoData>& video, const std::string& serverUrl,
                  VideoQuality quality, float startTime, bool canListNext, bool canListPrev);
  // The lectures' form: the three files become a video's qualities (Low, SD, HD).
  void StartVideo(const App::Parents::PlayerVideoData& video, const std::string& serverAddress,
                  VideoQuality quality, float startTime, bool canListNext,
                  bool canListPrevious) override;
  // "http..." is downloaded, anything else read as a local file, in the background.
  void LoadSubtitles(const std::string& path, bool subtitlesEnabled);
  void HideSubtitleBtn() override;
  void ConnectionAvailabilityChanged(bool available) override;
  void SetTitlePanelText(const std::string& text);
  void BackClicked();

  // The engine player's time and length in seconds.
  float CurrentTime() const override;
  float VideoDuration() const;
  // time / length x 100, truncated; meaningful once prepared (0 before).
  std::int32_t Percentage() const override;
  bool IsEndReached() const noexcept { return _currentState == States::End; }
  bool IsQualityChoiceDisabled() const noexcept { return _isQualityChoiceDisabled; }
  void SetIsQualityChoiceDisabled(bool disabled) override { _isQualityChoiceDisabled = disabled; }

  // ---- control handlers (the template wires them) ----
  void PauseClicked();
  void PlayClicked();
  void VideoSliderMoved(float percent);
  void NextVideoClicked();
  void PrevVideoClicked();
  void QualityHighValueChanged(bool value);
  void QualityMidValueChanged(bool value);
  void QualityLowValueChanged(bool value);
  void ShowSubtitlesChanged(bool show);
  void ChangeQuality(VideoQuality quality);
  // Moves the timeline to progress (0..1) without seeking.
  void SetTime(float progress);

  // ---- events (OnNextVideoClicked, OnPrevVideoClicked, OnBackClicked, OnError: the base's) ----
  Base::Event<VideoQuality> OnVideoQualityChanged;
  // Video id, stage percent (0, 25, 50, 75, 100), the quality playing.
  Base::Event<std::int32_t, std::int32_t, VideoQuality> OnVideoWatchingProgressChanged;
  Base::Event<bool> OnPauseChanged;
  Base::Event<bool> OnSubtitlesEnabledChanged;

  // ---- what the view holds (read by hosts and tests) ----
  States CurrentState() const noexcept { return _currentState; }
  bool VideoLoaded() const noexcept { return _videoLoaded; }
  float StartTime() const noexcept { return _startTime; }
  VideoQuality CurrentQuality() const noexcept { return _currentQuality; }
  VideoQuality NewQuality() const noexcept { return _newQuality; }
  std::int32_t NextProgressEventSent() const noexcept { return _nextProgressEventSent; }
  const Platform::Ref<VideoData>& Video() const noexcept { return _video; }
  bool SubtitlesLoaded() const noexcept { return _subtitlesLoaded; }
  // A LoadSubtitles has not finished yet.
  bool SubtitlesLoading() const noexcept { return subtitlesLoading_; }
  const std::shared_ptr<Subtitles>& LoadedSubtitles() const noexcept { return _subtitles; }
  const Platform::Ref<Platform::RenderTexture>& Texture() const noexcept { return _renderTexture; }
  // The address StartVideo or a quality switch loads: base + the quality's part.
  std::string VideoUrl() const;
  // Whole seconds of position x 100 / whole seconds of length (0 without a whole second).
  static std::int32_t StagePercent(double position, double length);
  // "mm:ss" of the minutes and seconds fields of the duration.
  static std::string FormatTime(double seconds);
  // "{0:D2}." or, right to left, ".{0:D2}".
  static std::string FormatEpisode(std::int32_t order, bool rightToLeft);
  // The platform path rule: an entry from "/" replaces the base; else one "/" between them.
  static std::string CombineUrl(const std::string& base, const std::string& entry);
  // http(s), or a file under the content, data or cache folder.
  static bool IsOpenablePath(const std::string& path);
  // A local path as it is opened: "file://" dropped, a relative one under the content folder.
  static std::filesystem::path LocalPath(const std::string& path);

  // ---- configuration ----
  Platform::Ref<Platform::VideoPlayer> _videoPlayer;
  Platform::Ref<Platform::Button> _pauseBtn;
  Platform::Ref<Platform::CanvasGroup> _pauseGroup;
  Platform::Ref<Platform::Slider> _timeline;
  Platform::Ref<Platform::RichTextUI> _currentTime;
  Platform::Ref<Platform::RichTextUI> _videoDuration;
  Platform::Ref<Platform::RichTextUI> _episode;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _title;
  Platform::Ref<Platform::Button> _prevBtn;
  Platform::Ref<Platform::Button> _nextBtn;
  Platform::Ref<Platform::Toggle> _qualityHigh;
  Platform::Ref<Platform::Toggle> _qualityMid;
  Platform::Ref<Platform::Toggle> _qualityLow;
  Platform::Ref<Platform::Image> _blocked;
  Platform::Ref<Platform::GameObject> _backButton;
  Platform::Ref<Platform::GameObject> _upperTitle;
  Platform::Ref<Platform::RichTextUI> _upperTitleText;
  Platform::Ref<Platform::VerticalLayoutGroup> _subtitleObject;
  Platform::Ref<Platform::RichTextUI> _subtitleText;
  Platform::Ref<Platform::Toggle> _subtitlesToggle;
  Platform::Ref<Platform::RawImage> _rawImage;
  Platform::Ref<SubtitlePlayer> _subtitlePlayer;
  Platform::Ref<App::FadingViewHandler> _fadingViewHandler;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend void Onboarding::RegisterOnboardingTypes(Base::Reflection::ModuleBuilder& m);

  void OnPrepared();
  void OnStarted();
  void OnEngineError(const std::string& message);
  void ProgressStep();
  void EndReached();
  void SendStage(std::int32_t percent);
  // False (and Error) when the address cannot be built or may not be opened.
  bool LoadUrl();
  void RefreshTitle();
  void RefreshTimes(double position);
  void FadePauseGroup(float to, Base::Action<> done);
  Platform::Routine LoadSubtitlesRoutine(std::string path, bool enabled);

  States _currentState = States::Initializing;
  bool _videoLoaded = false;
  bool _canListPrev = false;
  bool _canListNext = false;
  float _startTime = 0.0f;
  VideoQuality _currentQuality = VideoQuality::SD;
  VideoQuality _newQuality = VideoQuality::SD;
  std::int32_t _nextProgressEventSent = -1;
  Quarn::FloatElapsed _analitycUpdater{1.0f};
  Platform::Ref<VideoData> _video;
  std::string _serverUrl;
  bool _timeUpdated = false;
  bool _subtitlesLoaded = false;
  bool _isQualityChoiceDisabled = false;
  Platform::Ref<Platform::RenderTexture> _renderTexture;
  std::shared_ptr<Subtitles> _subtitles;
  std::string _subTitlesPath;
  // Bumped by every subtitle load, so a slow one that a newer one replaced is dropped.
  std::uint64_t subtitleLoads_ = 0;
  bool subtitlesLoading_ = false;
  // A video made from a lecture's files (the view owns it).
  Platform::Ref<VideoData> ownVideo_;
  Platform::Tween pauseFade_;
  // Where the engine player was when BackClicked stopped it (its own clock is back at 0).
  std::optional<double> stoppedTime_;
  std::optional<double> stoppedLength_;
  double lastTime_ = 0;
  double lastLength_ = 0;
  std::vector<Base::Subscription> engineEvents_;
};

}  // namespace Velmoor::Video
