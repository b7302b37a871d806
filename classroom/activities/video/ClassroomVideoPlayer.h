#pragma once
// ClassroomVideoPlayer: plays one video of a classroom activity on the shared video player view
// inside the level screen. The video lesson makes one at every showing, the tutorial video one
// per request; neither keeps it after Hide.
//
// Life: subscribe OnBackClicked / OnNextVideoClicked → Show (the level screen's content off, the
// view found among the level screen's children or cloned from the classroom's template as its
// first child, the view's callbacks wired, the video started at the end of the frame at the
// child's stored quality, subtitles loaded or their button hidden) → the child watches, pauses
// (the level screen's content shows while paused), picks a quality or subtitles (both stored
// under "Classroom.") → back, the video's end or the closed connection window raise
// OnBackClicked → Hide (the view inactive, never destroyed; music back by the account's sound
// setting; the connection no longer watched; the connection window closed).
//
// The parameters come from the activity's data under the names of a PropertyNames set. Their
// addresses are written for English: a language listed under LocalizationsVideo gets every
// "English" of the video addresses replaced by its name, one listed under LocalizationsSubs the
// same in the subtitle address; a language not listed keeps the English video and shows no
// subtitles. Without the title or one of the three qualities no video starts and the level
// screen's content shows again. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/engine/Object.h"

namespace Velmoor::Video {
class VideoPlayerView;
}
namespace Velmoor::App {
class ConfirmWindowController;
class UserVideoStateData;
class VideoData;
}  // namespace Velmoor::App

namespace Velmoor::App::Classroom {

class ClassroomActivityBase;
class ClassroomLevelViewController;

class ClassroomVideoPlayer final : public Quarn::ILogMessenger,
                                   public std::enable_shared_from_this<ClassroomVideoPlayer> {
 public:
  // The parameter names that describe one video.
  struct PropertyNames {
    std::string TitleKey;
    std::string Quality360;
    std::string Quality540;
    std::string Quality720;
    std::string Subtitles;
    std::string LocalizationsVideo;
    std::string LocalizationsSubs;

    // The video lesson's names ("titleKey", "quality360", …).
    static const PropertyNames& VideoActivity();
    // The tutorial video's names ("tutorialTitleKey", "tutorialQuality360", …).
    static const PropertyNames& VideoTutorialActivity();
  };

  static constexpr const char* SettingsName = "Classroom";

  ClassroomVideoPlayer();
  ~ClassroomVideoPlayer() override;
  ClassroomVideoPlayer(const ClassroomVideoPlayer&) = delete;
  ClassroomVideoPlayer& operator=(const ClassroomVideoPlayer&) = delete;

  std::optional<std::string> LogName() const override { return "ClassroomVideoPlayer"; }

  void Show(const Platform::Ref<ClassroomActivityBase>& activity, const std::string& videoRootUrl,
            const PropertyNames& propertyNames);
  // Harmless when not shown or already hidden.
  void Hide();
  // Shows the text in the view's title panel, now and again once the video has started (the
  // start hides the panel).
  void SetTitlePanelText(const std::string& text);

  // Raised by the view's back (and the end of the video), by its next button and by the child
  // closing the connection window.
  Base::Event<>& OnBackClicked() noexcept { return _onBackClicked; }
  Base::Event<>& OnNextVideoClicked() noexcept { return _onNextVideoClicked; }

  // None before the first Show.
  const Platform::Ref<Video::VideoPlayerView>& PlayerView() const noexcept { return _playerView; }
  // The child's stored choices; none before the first Show.
  UserVideoStateData* Settings() const noexcept { return _settings.get(); }
  // The connection window now open; none otherwise.
  const std::shared_ptr<ConfirmWindowController>& ConfirmWindow() const noexcept {
    return _confirmWindowController;
  }
  bool IsShown() const noexcept { return _shown; }

  // The parameter under propertyName split at ";" (empty pieces kept); none when missing.
  std::optional<std::vector<std::string>> GetAvailableLanguages(
      const std::string& propertyName) const;
  // Every "English" of url replaced by the language.
  static std::string LocalizeUrl(const std::string& url, const std::string& language);
  // The video's addresses localised when the language is not English and is listed (exactly)
  // under propertyName.
  void LocalizeVideo(VideoData& videoData, const std::string& language,
                     const std::string& propertyName) const;
  // English: subUrl; a language listed under propertyName: subUrl localised; otherwise none.
  std::optional<std::string> GetLocalizedSubs(const std::string& subUrl,
                                              const std::string& language,
                                              const std::string& propertyName) const;

 private:
  // The parameter under the name (or its upper-case form); none when missing.
  const std::string* Find(const std::string& name) const;
  std::shared_ptr<ClassroomLevelViewController> Screen() const;
  void FindOrCreatePlayerView();
  void WireView();
  void UnwireView();
  void ResetView();
  void StartAtEndOfFrame(Platform::Ref<VideoData> video, std::string videoRootUrl,
                         std::optional<std::string> subtitlesUrl);
  void OnAvailabilityChanged(bool available);
  void ShowConnectionError();
  void CloseConfirmWindow();
  static std::string GameLanguage();
  static void RestoreMusic();

  Platform::Ref<ClassroomActivityBase> _activity;
  std::unique_ptr<UserVideoStateData> _settings;
  Platform::Ref<Video::VideoPlayerView> _playerView;
  std::shared_ptr<ConfirmWindowController> _confirmWindowController;
  Platform::Ref<VideoData> _video;
  std::optional<std::string> _titlePanelText;
  Base::Event<> _onBackClicked;
  Base::Event<> _onNextVideoClicked;
  Base::Subscription _availability;
  std::vector<Base::Subscription> _viewEvents;
  // Bumped by Show and Hide, so that a start waiting for the end of the frame of an earlier
  // showing does nothing.
  std::uint64_t _showing = 0;
  bool _shown = false;
};

}  // namespace Velmoor::App::Classroom
