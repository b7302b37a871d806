#pragma once
// Recognition outcomes for the maker's recognition-results service: the upload body (one
// "operation": the device, the outcome, the recognize request and its answer), the command that
// posts it to "<service>/operations/save" with the service's API token, and the uploader service
// that decides what goes (every checked answer; of the errors only the recognitions that heard
// nothing). Bodies are never logged: they carry the child's recorded voice.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Delegate.h"
#include "base/Event.h"
#include "english/speech/IRecognitionManager.h"
#include "framework/core/services/ServiceBase.h"
#include "shell/backend/remote/RemoteCommandV3Base.h"

namespace Velmoor::App::Wordvale {

struct VersionData {
  int Major = 0;
  int Minor = 0;
  int Patch = 0;
  // The first three "."-separated parts; a part that is missing or not a whole number is 0.
  static VersionData Parse(const std::string& version);
};

struct ClientData {
  std::string Platform;
  VersionData Version;
  std::string Language;
};

struct ResultProperties {
  std::int64_t ClientDate = 0;
  std::vector<std::string> AnswerTids;
  int Status = 0;
  int CheckAnswerResult = 0;
};

struct DataWithTime {
  std::int64_t Time = 0;
  std::optional<std::string> Body;  // null when none
};

struct RecognitionResultOperation {
  ClientData Client;
  App::Wordvale::ResultProperties ResultProperties;
  DataWithTime Request;
  DataWithTime Response;
};

struct RecognitionResultUploadRequestData {
  RecognitionResultOperation Operation;

  // From an outcome: times as Unix milliseconds (the zero date's when unset), bodies only when
  // they were recorded.
  static RecognitionResultUploadRequestData From(const RecognitionError& error,
                                                 std::string platform, const std::string& version,
                                                 std::string language);
  // Member names and order of the service.
  nlohmann::ordered_json ToJson() const;
};

// The outcome it uploads is set before it starts (a typed member in place of a boxed
// "recognitionData" parameter: the record is no reflected type).
class RemoteCommandRecognitionResultUpload final : public Rarerar::Remote::RemoteCommandV3Base {
 public:
  void SetRecognitionData(std::shared_ptr<const RecognitionError> error) {
    recognitionData_ = std::move(error);
  }
  static constexpr const char* SavePath = "/operations/save";
  static constexpr const char* ServiceTokenHeader = "x-brisola-service-api-token";

  std::string Name() const override { return "RemoteCommandRecognitionResultUpload"; }
  // The given address with its path replaced by SavePath, its query kept.
  static std::string SaveAddress(const std::string& serverUrl);
  // The engine's platform as the service names it ("Android", "LinuxPlayer", ...).
  static std::string PlatformName();

 protected:
  std::optional<Platform::Net::HttpRequest> CreateRequest() override;
  void ProcessCommand() override;

 private:
  std::shared_ptr<const RecognitionError> recognitionData_;
};

class RecognitionResultUploader final
    : public Quarn::Service::ServiceBase,
      public std::enable_shared_from_this<RecognitionResultUploader> {
 public:
  // Starts one upload command to the address; the callback gets its error flag.
  using Upload = Base::Action<const std::string&, const std::shared_ptr<RecognitionError>&,
                              Base::Action<bool>>;

  // `uploadUrl`: the recognition settings' results address (empty: uploads off). `upload`: how
  // a command is started (none: through the app's remote service).
  explicit RecognitionResultUploader(Base::Func<std::string> uploadUrl, Upload upload = {});

  // Takes the recognition manager of its layer and listens to its errors.
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "RecognitionResultUploader"; }

  void ReportRecognitionResult(const std::shared_ptr<RecognitionError>& error);
  void HandleRecognitionError(const std::shared_ptr<RecognitionError>& error);

  // The address an upload goes to: the configured service's (for the run's backend) in place
  // of the content's; empty when the content's is empty.
  std::string UploadAddress() const;

 protected:
  void OnDispose() override;

 private:
  Base::Func<std::string> uploadUrl_;
  Upload upload_;
  Base::Subscription errors_;
};

}  // namespace Velmoor::App::Wordvale
