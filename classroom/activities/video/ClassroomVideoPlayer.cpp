/*
 * Connects one activity's video to a player view that other hosts use too. Show numbers the
 * showing, finds or clones the view, replaces its listeners, resolves addresses from the
 * activity's parameters and leaves the actual start to a routine running on the view. View events
 * are passed on as this player's own events or written to the stored settings. Hide invalidates a
 * pending start, detaches the listeners, and only then stops the view. Callbacks hold weak
 * pointers, so neither the shared view nor an open window keeps a player alive.
 */
#include "classroom/activities/video/ClassroomVideoPlayer.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "onboarding/video/VideoPlayerView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/controls/Toggle.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/video/UserVideoStateData.h"
#include "shell/content/video/VideoConfig.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Quarn::Service::IService;
using Video::VideoPlayerView;

namespace {

// Has two uses that must agree: it is compared with the account's language, and it is the text
// that LocalizeUrl replaces inside addresses.
constexpr const char* kEnglish = "English";

// Waits for the end of the frame in which the view was switched on, then starts the video (a
// newer Show or a Hide meanwhile cancels it).
Platform::Routine StartVideoAtEndOfFrame(std::weak_ptr<ClassroomVideoPlayer> player,
                                         Base::Func<bool> stillShowing, Base::Action<> start) {
  // The routine's parameters are taken by value, so they live in the coroutine frame and remain
  // valid after Show has returned.
  co_await Platform::EndOfFrame{};
  if (player.expired() || !stillShowing()) co_return;
  start();
}

}  // namespace

// ---- property names ---------------------------------------------------------------------------

const ClassroomVideoPlayer::PropertyNames& ClassroomVideoPlayer::PropertyNames::VideoActivity() {
  // The strings fill PropertyNames in field order: title, three qualities, subtitles, video
  // languages, subtitle languages. Swapping two would still compile but read the wrong parameter.
  static const PropertyNames names{"titleKey",         "quality360", "quality540",
                                   "quality720",       "subtitles",  "localizationsVideo",
                                   "localizationsSubs"};
  return names;
}

const ClassroomVideoPlayer::PropertyNames&
ClassroomVideoPlayer::PropertyNames::VideoTutorialActivity() {
  // The title and the qualities have tutorial names of their own; subtitles and both language
  // lists are read from the same parameters as in the video lesson.
  static const PropertyNames names{"tutorialTitleKey",   "tutorialQuality360", "tutorialQuality540",
                                   "tutorialQuality720", "subtitles",          "localizationsVideo",
                                   "localizationsSubs"};
  return names;
}

// ---- life -------------------------------------------------------------------------------------

ClassroomVideoPlayer::ClassroomVideoPlayer() = default;

ClassroomVideoPlayer::~ClassroomVideoPlayer() {
  // Subscriptions outlive their token unless disposed.
  _availability.Dispose();
  UnwireView();
  // The video data was created by Show and is destroyed with the player. Switching the view off
  // and restoring the music are left to Hide, which has to be called before the last reference
  // goes.
  if (_video) Platform::Object::Destroy(_video);
}

// The player must be owned by a shared_ptr when this is called. Otherwise weak_from_this() gives
// an empty pointer, and the callbacks and the delayed start would do nothing.
void ClassroomVideoPlayer::Show(const Ref<ClassroomActivityBase>& activity,
                                const std::string& videoRootUrl,
                                const PropertyNames& propertyNames) {
  const std::uint64_t showing = ++_showing;
  // Set before the steps that can fail, so that a Hide after an unsuccessful Show still stops
  // watching the connection and detaches the view.
  _shown = true;
  _activity = activity;
  _settings = std::make_unique<UserVideoStateData>(SettingsName);

  // Calling Show again without Hide must not leave two connection watchers.
  _availability.Dispose();
  if (const auto connection = IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>()) {
    const std::weak_ptr<ClassroomVideoPlayer> weak = weak_from_this();
    _availability = connection->AvailableChanged().Subscribe([weak](bool available) {
      if (const auto self = weak.lock()) self->OnAvailabilityChanged(available);
    });
  }

  const auto screen = Screen();
  if (screen) screen->SetContentActive(false);
  FindOrCreatePlayerView();
  if (!_playerView) {
    Quarn::LogUtil::LogError(*this, "No video player view to play in");
    if (screen) screen->SetContentActive(true);
    return;
  }
  WireView();
  const std::string language = GameLanguage();
  _playerView->GameObject()->SetActive(true);

  const std::string* title = Find(propertyNames.TitleKey);
  const std::string* low = Find(propertyNames.Quality360);
  const std::string* sd = Find(propertyNames.Quality540);
  const std::string* hd = Find(propertyNames.Quality720);
  // The title and all three qualities are required together. Missing subtitles are no error and
  // are handled further down.
  if (!title || !low || !sd || !hd) {
    Quarn::LogUtil::LogError(*this, "The activity names no video (" + propertyNames.TitleKey +
                                        ", " + propertyNames.Quality360 + ", " +
                                        propertyNames.Quality540 + ", " + propertyNames.Quality720 +
                                        ")");
    if (screen) screen->SetContentActive(true);
    return;
  }

  // The old data is destroyed after the member points to the new one, so _video never refers to
  // destroyed data.
  const Ref<VideoData> previous = _video;
  _video = VideoData::Create(*title, VideoData::ItemType::Song, {*low, *sd, *hd});
  if (previous) Platform::Object::Destroy(previous);
  LocalizeVideo(*_video, language, propertyNames.LocalizationsVideo);

  // Stays empty in three cases: no subtitle parameter, a language that is not listed, or an empty
  // address. The start then hides the subtitle button.
  std::optional<std::string> subtitlesUrl;
  if (const std::string* subtitles = Find(propertyNames.Subtitles)) {
    const std::optional<std::string> localized =
        GetLocalizedSubs(*subtitles, language, propertyNames.LocalizationsSubs);
    if (localized && !localized->empty())
      subtitlesUrl = VideoPlayerView::CombineUrl(videoRootUrl, *localized);
  }

  const std::weak_ptr<ClassroomVideoPlayer> weak = weak_from_this();
  Platform::Routine start = StartVideoAtEndOfFrame(
      weak,
      [weak, showing] {
        const auto self = weak.lock();
        // The number catches what _shown alone would miss. Show makes it 1, Hide 2 and a second
        // Show in the same frame 3; _shown is true again, but the first routine still holds 1 and
        // gives up, so the video starts once.
        return self && self->_shown && self->_showing == showing;
      },
      [weak, videoRootUrl, subtitlesUrl] {
        const auto self = weak.lock();
        if (self) self->StartAtEndOfFrame(self->_video, videoRootUrl, subtitlesUrl);
      });
  _playerView->StartCoroutine(std::move(start));
}

void ClassroomVideoPlayer::StartAtEndOfFrame(Ref<VideoData> video, std::string videoRootUrl,
                                             std::optional<std::string> subtitlesUrl) {
  // The view or the data may be gone by the end of the frame, so they are tested again here.
  if (!_playerView || !video || !_settings) return;
  _playerView->StartVideo(video, videoRootUrl, _settings->Quality().Value(), 0.0f, false, false);
  if (subtitlesUrl) {
    // The view is shared: an earlier video without subtitles left the button hidden.
    if (_playerView->_subtitlesToggle) _playerView->_subtitlesToggle->GameObject()->SetActive(true);
    _playerView->LoadSubtitles(*subtitlesUrl, _settings->SubtitlesEnabled().Value());
  } else {
    _playerView->HideSubtitleBtn();
  }
  // Comes after StartVideo because the start hides the title panel; text set earlier would not
  // remain visible.
  if (_titlePanelText) _playerView->SetTitlePanelText(*_titlePanelText);
}

void ClassroomVideoPlayer::Hide() {
  // A repeated Hide must not touch the view: it is shared, and another host may have started its
  // own video there since the first call.
  if (!_shown) return;
  _shown = false;
  ++_showing;
  // Must come before ResetView, which presses the view's back. With the listeners still attached,
  // that would raise OnBackClicked and be taken for the child leaving the video.
  UnwireView();
  if (_playerView) {
    ResetView();
    _playerView->GameObject()->SetActive(false);
  }
  RestoreMusic();
  _availability.Dispose();
  CloseConfirmWindow();
}

void ClassroomVideoPlayer::SetTitlePanelText(const std::string& text) {
  // Remembered even when no view exists yet, so that StartAtEndOfFrame can apply it later.
  _titlePanelText = text;
  if (_playerView) _playerView->SetTitlePanelText(text);
}

// ---- the view ---------------------------------------------------------------------------------

std::shared_ptr<ClassroomLevelViewController> ClassroomVideoPlayer::Screen() const {
  return _activity ? _activity->ViewController() : nullptr;
}

void ClassroomVideoPlayer::FindOrCreatePlayerView() {
  // A view found by an earlier Show of this player is used again without another search.
  if (_playerView) return;
  const auto screen = Screen();
  const Ref<ClassroomLevelViewInformer> screenView =
      screen ? screen->Informer() : Ref<ClassroomLevelViewInformer>{};
  if (!screenView) return;
  // The argument includes inactive children, which is essential because Hide leaves the view's
  // object switched off. A copy cloned below is found this way by the next player on the same
  // screen, so the template is not cloned again.
  _playerView = screenView->GetComponentInChildren<VideoPlayerView>(true);
  if (_playerView) return;
  const auto service = IService::GetOrNull<IClassroomService>();
  const Ref<Platform::GameObject> viewTemplate =
      service ? service->VideoView() : Ref<Platform::GameObject>{};
  if (!viewTemplate) return;
  const Ref<Platform::GameObject> copy =
      Platform::Object::Instantiate(viewTemplate, screenView->Transform());
  if (!copy) return;
  // Behind the screen's buttons, bubble and hands.
  copy->Transform()->SetAsFirstSibling();
  _playerView = copy->GetComponentInChildren<VideoPlayerView>(true);
  if (!_playerView) {
    Quarn::LogUtil::LogError(*this, "The video view template holds no video player view");
    // A copy without a player view is removed instead of staying under the screen; _playerView
    // remains empty, and Show reports the failure.
    Platform::Object::Destroy(copy);
  }
}

void ClassroomVideoPlayer::WireView() {
  // Drops this player's own tokens first, so showing twice does not subscribe twice.
  UnwireView();
  if (!_playerView) return;
  VideoPlayerView& view = *_playerView;
  // The view is shared: each host replaces what the previous one set.
  view.OnPauseChanged.Clear();
  view.OnBackClicked.Clear();
  view.OnNextVideoClicked.Clear();
  view.OnVideoQualityChanged.Clear();
  view.OnSubtitlesEnabledChanged.Clear();
  view.OnError.Clear();
  // The reset belongs between clearing and subscribing. Earlier, the previous host would hear the
  // back press; later, this player would, and the lesson would end before its video starts.
  ResetView();
  const std::weak_ptr<ClassroomVideoPlayer> weak = weak_from_this();
  _viewEvents.push_back(view.OnPauseChanged.Subscribe([weak](bool paused) {
    const auto self = weak.lock();
    // The level screen's content follows the pause state: visible while paused, hidden while
    // playing.
    if (const auto screen = self ? self->Screen() : nullptr) screen->SetContentActive(paused);
  }));
  _viewEvents.push_back(view.OnBackClicked.Subscribe([weak] {
    if (const auto self = weak.lock()) self->_onBackClicked.Raise();
  }));
  _viewEvents.push_back(view.OnNextVideoClicked.Subscribe([weak] {
    if (const auto self = weak.lock()) self->_onNextVideoClicked.Raise();
  }));
  _viewEvents.push_back(view.OnVideoQualityChanged.Subscribe([weak](VideoQuality quality) {
    const auto self = weak.lock();
    // Stored at once, and read back through Quality() when a video starts.
    if (self && self->_settings) self->_settings->Quality().SetValue(quality);
  }));
  _viewEvents.push_back(view.OnSubtitlesEnabledChanged.Subscribe([weak](bool enabled) {
    const auto self = weak.lock();
    if (self && self->_settings) self->_settings->SubtitlesEnabled().SetValue(enabled);
  }));
  // An error reported by the view opens the same window as a lost connection, so closing it also
  // counts as going back.
  _viewEvents.push_back(view.OnError.Subscribe([weak] {
    if (const auto self = weak.lock()) self->ShowConnectionError();
  }));
}

void ClassroomVideoPlayer::ResetView() {
  // A view switched off while it played keeps that state, and would take its stopped engine
  // player for the end of the next video as soon as it is shown again. Its back stops it; nobody
  // listens at this point.
  if (_playerView && _playerView->CurrentState() != VideoPlayerView::States::Initializing)
    _playerView->BackClicked();
}

void ClassroomVideoPlayer::UnwireView() {
  for (Base::Subscription& subscription : _viewEvents) subscription.Dispose();
  _viewEvents.clear();
}

// ---- connection -------------------------------------------------------------------------------

void ClassroomVideoPlayer::OnAvailabilityChanged(bool available) {
  // The connection is watched before a view has been found, and stays watched if none is, so a
  // change can arrive without one.
  if (!_playerView) return;
  _playerView->ConnectionAvailabilityChanged(available);
  if (!available) {
    ShowConnectionError();
    return;
  }
  // The connection came back: the window goes by itself and the video goes on.
  CloseConfirmWindow();
}

void ClassroomVideoPlayer::ShowConnectionError() {
  // One window at a time: each would leave the video once more when closed.
  if (_confirmWindowController && !_confirmWindowController->IsClosed()) return;
  const auto ui = IService::GetOrNull<IUIController>();
  if (!ui) {
    Quarn::LogUtil::LogError(*this, "No root UI for the connection window");
    return;
  }
  const std::weak_ptr<ClassroomVideoPlayer> weak = weak_from_this();
  const auto window = ui->ShowCheckConnection(
      [weak](std::shared_ptr<ConfirmWindowController> created) {
        // The window has to be known here before it closes, because the closed callback compares
        // against this member.
        if (const auto self = weak.lock()) self->_confirmWindowController = std::move(created);
      },
      [weak](std::shared_ptr<ConfirmWindowController> closed) {
        const auto self = weak.lock();
        // Only the child's closing leaves the video; one closed here was forgotten first.
        if (!self || !closed || closed != self->_confirmWindowController) return;
        // Forgotten before the event is raised: a listener may call Hide, and CloseConfirmWindow
        // then finds no window to close again.
        self->_confirmWindowController = nullptr;
        self->_onBackClicked.Raise();
      });
  // A window that has already closed by the time the call returns is not stored again.
  if (window && !window->IsClosed()) _confirmWindowController = window;
}

void ClassroomVideoPlayer::CloseConfirmWindow() {
  // The member is emptied before Close. The closed callback then compares the window with null,
  // sees that the child did not close it, and does not raise OnBackClicked.
  const std::shared_ptr<ConfirmWindowController> window = std::move(_confirmWindowController);
  _confirmWindowController = nullptr;
  if (window && !window->IsClosed()) window->Close();
}

// ---- parameters and languages -----------------------------------------------------------------

const std::string* ClassroomVideoPlayer::Find(const std::string& name) const {
  if (!_activity) return nullptr;
  const ClassroomActivityProperties& properties = _activity->Data().Properties;
  if (const std::string* value = properties.Find(name)) return value;
  // The exact name wins; the upper-case form is a second try, so "quality360" also finds
  // "QUALITY360".
  return properties.Find(Base::Text::ToUpperInvariant(name));
}

std::optional<std::vector<std::string>> ClassroomVideoPlayer::GetAvailableLanguages(
    const std::string& propertyName) const {
  const std::string* value = Find(propertyName);
  // A missing parameter gives no list at all, while an empty one gives a list holding one empty
  // piece.
  if (!value) return std::nullopt;
  std::vector<std::string> languages;
  std::string::size_type from = 0;
  // "French;German;" is cut at 6 and 13 and gives "French", "German" and an empty piece. Pieces
  // are not trimmed: "French; German" yields " German", which does not match the language
  // "German".
  while (true) {
    const std::string::size_type at = value->find(';', from);
    languages.push_back(
        value->substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return languages;
}

std::string ClassroomVideoPlayer::LocalizeUrl(const std::string& url, const std::string& language) {
  static constexpr std::string_view english = kEnglish;
  std::string localized;
  std::string::size_type from = 0;
  // For "video/English/intro_English.mp4" and "French", matches at 6 and 20 give
  // "video/French/intro_French.mp4". The search runs over the source and writes to a separate
  // string, so a language name that itself contains the searched word is not replaced again. Case
  // matters: "english" stays.
  while (true) {
    const std::string::size_type at = url.find(english, from);
    if (at == std::string::npos) break;
    localized.append(url, from, at - from);
    localized += language;
    from = at + english.size();
  }
  localized.append(url, from, std::string::npos);
  return localized;
}

void ClassroomVideoPlayer::LocalizeVideo(VideoData& videoData, const std::string& language,
                                         const std::string& propertyName) const {
  if (language == kEnglish) return;
  const auto available = GetAvailableLanguages(propertyName);
  if (!available || std::find(available->begin(), available->end(), language) == available->end())
    return;
  // One list entry covers all qualities. No address is checked on its own, so a listed language
  // needs a file for each of them.
  for (std::string& address : videoData.Qualities) address = LocalizeUrl(address, language);
}

std::optional<std::string> ClassroomVideoPlayer::GetLocalizedSubs(
    const std::string& subUrl, const std::string& language, const std::string& propertyName) const {
  if (language == kEnglish) return subUrl;
  const auto available = GetAvailableLanguages(propertyName);
  if (available && std::find(available->begin(), available->end(), language) != available->end())
    return LocalizeUrl(subUrl, language);
  // Unlike the video, subtitles do not fall back to English; Show receives no address and the
  // button is hidden.
  return std::nullopt;
}

// ---- the account --------------------------------------------------------------------------------

std::string ClassroomVideoPlayer::GameLanguage() {
  // A missing account service, an unset language and an empty one all end as English, for which no
  // language list is consulted.
  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  const std::optional<std::string> language =
      account ? account->GameLanguage().Value() : std::nullopt;
  // No language chosen yet: the videos as they are written.
  return language && !language->empty() ? *language : std::string(kEnglish);
}

void ClassroomVideoPlayer::RestoreMusic() {
  if (!Quarn::Sound::SoundPlayer::IsInstantiated()) return;
  const auto player = Quarn::Sound::SoundPlayer::Instance();
  if (!player) return;
  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  // Writes the account's current setting instead of a state remembered from before the video, so a
  // change made meanwhile is respected. Without an account the music is switched on.
  player->SetMusicEnabled(account ? account->IsSoundEnabled().Value() : true);
}

}  // namespace Velmoor::App::Classroom
