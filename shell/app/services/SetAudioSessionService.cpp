/*
 * Applies the playback mode at start, then on each focus gain through a subscription to the
 * engine's focus event.
 */
#include "shell/app/services/SetAudioSessionService.h"

#include "framework/core/services/ServiceContainer.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/permissions/SetupAudioSession.h"

namespace Velmoor::App {

void SetAudioSessionService::Initialize() {
  // The result is used unchecked, so EngineEventProxy must already be among the permanent
  // services.
  _engineEvent =
      Quarn::Service::ServiceContainer::PermanentServices()->GetService<EngineEventProxy>();
  focus_ = _engineEvent->ApplicationFocused().Subscribe([](bool focused) {
    if (focused) SetupAudioSession::SetAudioPlaybackMode();
  });
  SetupAudioSession::SetAudioPlaybackMode();
}

void SetAudioSessionService::Dispose() {
  // Ends the focus callbacks before the base is disposed.
  focus_.Dispose();
  ServiceBase::Dispose();
}

}  // namespace Velmoor::App
