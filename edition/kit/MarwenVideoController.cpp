/*
 * Connects the player view, the level window, the connection check and the activity's completion.
 * The constructor only builds the view; OnInit hides the level window and schedules StartVideo,
 * which picks the language entry and subscribes to the view. From then on the view's events drive
 * HandlePauseChanged and HandleViewFinished, while the connection service drives the confirm
 * window. The controller must be held by a shared_ptr before Init, because its delayed callbacks
 * hold weak pointers to it.
 */
#include "edition/kit/MarwenVideoController.h"

#include <string>
#include <utility>
#include <vector>

#include "edition/core/IMarwenApplicationSpecificContext.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "onboarding/video/VideoPlayerView.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "shell/content/video/VideoConfig.h"

namespace Velmoor::Marwen::Core {

namespace {

using Quarn::LogUtil;
using Quarn::Service::IService;

// The start waits for the end of the frame in which the activity started.
Platform::Routine StartAtEndOfFrame(std::weak_ptr<MarwenVideoController> controller,
                                    Base::Action<> start) {
  // Both parameters are taken by value: a coroutine copies them into its frame, whereas a
  // reference could dangle once the caller has returned at this suspension.
  co_await Platform::EndOfFrame{};
  // The lock keeps the controller alive for the whole of start(). A controller that was released
  // or disposed during the frame ends the routine without starting anything.
  const auto held = controller.lock();
  if (!held || held->IsDisposed()) co_return;
  start();
}

}  // namespace

MarwenVideoController::MarwenVideoController(
    const Platform::Ref<Platform::GameObject>& videoViewTemplate,
    IMarwenApplicationSpecificContext& applicationSpecificContext)
    : _applicationSpecificContext(&applicationSpecificContext) {
  _ui = IService::GetOrNull<Velmoor::App::IUIController>();
  _connectionCheckService =
      IService::GetOrNull<Velmoor::Rarerar::Connection::ConnectionCheckService>();
  // Both services are optional. Without the UI controller or the template no window is made, and
  // the object still exists with a null _playerView, which the later methods check for.
  if (_ui && videoViewTemplate)
    _playerView = _ui->CreateWindow<Video::VideoPlayerView>(videoViewTemplate,
                                                            Velmoor::App::FormShowMode::Usual);
  if (!_playerView) {
    LogUtil::LogError("[MarwenVideoController] No video player view to play in");
    return;
  }
  _playerView->Transform()->SetAsFirstSibling();
  AddDisposable(Platform::Ref<Platform::GameObject>(_playerView->GameObject()));
}

MarwenVideoController::~MarwenVideoController() {
  // Dispose has to run from this destructor: in a base destructor the virtual call would no longer
  // reach this class's OnDispose, and the members it uses would already be gone.
  if (!IsDisposed()) Dispose();
}

void MarwenVideoController::OnInit() {
  _applicationSpecificContext->DisableMusic();
  // The host is owned by the edition context: reach it only while that is there.
  const std::weak_ptr<MarwenContextProvider> provider = MarwenContext();
  AddDisposable([provider] {
    if (const auto held = provider.lock(); held && !held->IsDisposed())
      held->MarwenApplicationSpecificContext().RestoreMusic();
  });
  if (_playerView) {
    const std::weak_ptr<MarwenVideoController> weak = weak_from_this();
    _playerView->StartCoroutine(StartAtEndOfFrame(weak, [weak] {
      if (const auto self = weak.lock()) self->StartVideo();
    }));
  }
  if (_connectionCheckService)
    AddDisposable(_connectionCheckService->AvailableChanged().Subscribe(
        [this](bool available) { ConnectionAvailabilityChangedHandler(available); }));
  // Hides the level window at once, before the video starts. Without a view the next line shows it
  // again, so the last signal sent matches what the child can use.
  HandlePauseChanged(false);
  if (!_playerView) HandlePauseChanged(true);
}

void MarwenVideoController::StartVideo() {
  // A frame may have passed since OnInit, so the state is checked again before anything is
  // created.
  if (IsDisposed() || !_playerView || !ActivityDescription) return;
  const std::string language = MarwenContextProviderHelper::CurrentLanguageName();
  const MarwenVideoActivityLocalizedItem* item = ActivityDescription->GetForLanguage(language);
  if (!item) {
    // The child must still be able to leave: the level window stays up.
    LogUtil::LogError("[MarwenVideoController] Video activity " + ActivityDescription->Id +
                      " has no video for " + language + " nor English");
    // OnInit has already hidden the level window, so it has to be brought back explicitly here.
    HandlePauseChanged(true);
    return;
  }
  const Platform::Ref<Velmoor::App::VideoData> video =
      Velmoor::App::VideoData::Create("", Velmoor::App::VideoData::ItemType::Song,
                                      {item->Quality360, item->Quality540, item->Quality720});
  // The video data is an engine object made at run time, so it is destroyed together with the
  // controller. The captured reference is checked because the object may be gone by then.
  AddDisposable([video] {
    if (video) Platform::Object::Destroy(video);
  });
  const std::string serverUrl = _applicationSpecificContext->SettingsAccessor().VideoUrl();
  _playerView->StartVideo(video, serverUrl, Velmoor::App::VideoQuality::SD, 0.0f, false, false);
  if (!item->Subtitles.empty())
    _playerView->LoadSubtitles(Video::VideoPlayerView::CombineUrl(serverUrl, item->Subtitles),
                               true);
  // The view's events are subscribed after StartVideo, so nothing it raises during that call
  // reaches these handlers. Capturing this is enough, as the subscriptions end with the
  // controller's disposal.
  AddDisposable(
      _playerView->OnPauseChanged.Subscribe([this](bool pause) { HandlePauseChanged(pause); }));
  AddDisposable(_playerView->OnBackClicked.Subscribe([this] { HandleViewFinished(); }));
  // Set before the call below, so that a listener to it already sees VideoStarted() as true.
  videoStarted_ = true;
  InvokeReadyToComplete();
}

void MarwenVideoController::HandleViewFinished() {
  // The end of the video and a press of back both come here; the activity completes once.
  if (completed_ || IsDisposed()) return;
  // Set before InvokeCompleted, so a second event arriving while listeners run is turned away by
  // the check above.
  completed_ = true;
  InvokeCompleted();
}

void MarwenVideoController::HandlePauseChanged(bool pause) {
  // Drops pause events that arrive after disposal; OnDispose sends its own last signal without
  // passing through here.
  if (IsDisposed()) return;
  LevelMarwenStateContext().Signals().InvokeContentPaused(pause);
}

void MarwenVideoController::ConnectionAvailabilityChangedHandler(bool available) {
  if (!_playerView) return;
  _playerView->ConnectionAvailabilityChanged(available);
  if (!available) {
    if (!_ui) return;
    // The creation callback can run after this controller is gone, so it holds a weak pointer and
    // then simply does nothing.
    const std::weak_ptr<MarwenVideoController> weak = weak_from_this();
    const auto window = _ui->ShowCheckConnection(
        [weak](std::shared_ptr<Velmoor::App::ConfirmWindowController> created) {
          if (const auto self = weak.lock()) self->_confirmWindowController = std::move(created);
        },
        {});
    // The window can arrive through the callback or as the return value; either way the field ends
    // up naming the window to close later.
    if (window && !window->IsClosed()) _confirmWindowController = window;
    return;
  }
  // The field is emptied before Close, so nothing that Close sets off can find the window here and
  // close it twice. The window may also have been closed by the child already.
  const std::shared_ptr<Velmoor::App::ConfirmWindowController> window =
      std::exchange(_confirmWindowController, nullptr);
  if (window && !window->IsClosed()) window->Close();
}

void MarwenVideoController::OnDispose() {
  const std::shared_ptr<Velmoor::App::ConfirmWindowController> window =
      std::exchange(_confirmWindowController, nullptr);
  if (window && !window->IsClosed()) window->Close();
  // The video hid the level window; the next activity, or the result, needs it back.
  if (!IsInitialized()) return;
  LevelMarwenStateSignals& signals = LevelMarwenStateContext().Signals();
  // When the whole level is being torn down its signals may be disposed first, and then there is
  // no window left to show.
  if (!signals.IsDisposed()) signals.InvokeContentPaused(true);
}

}  // namespace Velmoor::Marwen::Core
