/*
 * Passes a recognition outcome to the app's remote service as a command, using the service
 * reference that Initialize stores.
 */
#include "english/services/WordvaleRemoteService.h"

#include "english/speech/RecognitionResultUpload.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App::Wordvale {

void WordvaleRemoteService::Initialize() {
  ServiceBase::Initialize();
  // The lookup happens once, here, so the remote service has to be registered before this runs.
  _remoteService = Quarn::Service::IService::GetOrNull<Rarerar::Remote::RemoteService>();
  if (!_remoteService) Quarn::LogUtil::LogError(*this, "No remote service in the Permanent layer");
}

void WordvaleRemoteService::UploadRecognitionResult(
    const std::string& serverUrl, const std::shared_ptr<RecognitionError>& recognitionData,
    Base::Action<Rarerar::Remote::IRemoteCommand&> onComplete) {
  if (!_remoteService) {
    // On this path onComplete is never called, so a caller cannot rely on it alone to go on.
    Quarn::LogUtil::LogError(*this, "No remote service: the recognition result is not uploaded");
    return;
  }
  // The outcome is a typed member of the command rather than a boxed "recognitionData" entry.
  auto command = std::make_shared<RemoteCommandRecognitionResultUpload>();
  // The outcome is set before the start, so the command is complete when the client receives it.
  command->SetRecognitionData(recognitionData);
  _remoteService->StartRemoteCommand(command, std::move(onComplete), serverUrl);
}

}  // namespace Velmoor::App::Wordvale
