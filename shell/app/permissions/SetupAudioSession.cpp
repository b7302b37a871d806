/*
 * Forwards both microphone calls to replaceable functions. A request returns nothing, so a caller
 * learns the outcome only by reading the status again.
 */
#include "shell/app/permissions/SetupAudioSession.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App {

int SetupAudioSession::GetMicrophonePermissionStatus() {
  return StatusSource ? StatusSource() : NotDetermined;
}

void SetupAudioSession::RequestMicrophonePermission() {
  if (RequestSink) {
    RequestSink();
    return;
  }
  Quarn::LogUtil::LogWarning("No audio session here: the microphone permission stays undecided");
}

}  // namespace Velmoor::App
