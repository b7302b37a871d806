#pragma once
// The English game's door to the app's backend client: the upload of one recognition outcome
// to the recognition-results service, run in the client's queue with its retries.

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::Rarerar::Remote {
class IRemoteCommand;
class RemoteService;
}  // namespace Velmoor::Rarerar::Remote

namespace Velmoor::App::Wordvale {

class RecognitionError;

class WordvaleRemoteService final : public Quarn::Service::ServiceBase {
 public:
  WordvaleRemoteService() = default;

  // Takes the app's remote service from the permanent layer.
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "WordvaleRemoteService"; }

  // Starts RemoteCommandRecognitionResultUpload to the address; `onComplete` gets the finished
  // command. Without the app's remote service: logged, nothing sent.
  void UploadRecognitionResult(const std::string& serverUrl,
                               const std::shared_ptr<RecognitionError>& recognitionData,
                               Base::Action<Rarerar::Remote::IRemoteCommand&> onComplete);

 private:
  std::shared_ptr<Rarerar::Remote::RemoteService> _remoteService;
};

}  // namespace Velmoor::App::Wordvale
