/*
 * Carries a recognition outcome from the manager's error event to an HTTP POST.
 * HandleRecognitionError filters the event, ReportRecognitionResult resolves the address, and the
 * upload function starts a command that is handed the outcome before it runs. The command's
 * CreateRequest then flattens the outcome with From, writes it with ToJson and adds the token
 * header. The uploader holds no queue: an upload's result comes back as an error flag that is
 * written to the log.
 */
#include "english/speech/RecognitionResultUpload.h"

#include <charconv>

#include "base/Format.h"
#include "english/speech/SpeechServiceSettings.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Application.h"
#include "platform/net/Url.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App::Wordvale {

namespace {

std::int64_t UploadMilliseconds(const Base::DateTime& time) {
  return time.ToUnixTimeMilliseconds();
}

// The "body" member is written even when there is no text, as an explicit null, so the reader can
// tell an absent body from an empty one.
nlohmann::ordered_json TimedBody(const DataWithTime& data) {
  nlohmann::ordered_json json;
  json["time"] = data.Time;
  json["body"] = data.Body ? nlohmann::ordered_json(*data.Body) : nlohmann::ordered_json(nullptr);
  return json;
}

}  // namespace

VersionData VersionData::Parse(const std::string& version) {
  int parts[3] = {0, 0, 0};
  std::size_t start = 0;
  for (int i = 0; i < 3 && start <= version.size(); ++i) {
    std::size_t end = version.find('.', start);
    if (end == std::string::npos) end = version.size();
    int value = 0;
    const char* first = version.data() + start;
    const char* last = version.data() + end;
    const auto [ptr, error] = std::from_chars(first, last, value);
    // The whole part must be consumed: for "5b" from_chars stops at the "b", ptr differs from last
    // and the part stays 0. A number too large for int reports an error and stays 0 as well.
    if (error == std::errc() && ptr == last && first != last) parts[i] = value;
    // The last part ends at the string's end, so there is no dot to step over.
    if (end == version.size()) break;
    start = end + 1;
  }
  return {parts[0], parts[1], parts[2]};
}

// Platform and language are taken by value and moved into the record; the outcome itself is only
// read, and its texts are copied.
RecognitionResultUploadRequestData RecognitionResultUploadRequestData::From(
    const RecognitionError& error, std::string platform, const std::string& version,
    std::string language) {
  RecognitionResultUploadRequestData data;
  RecognitionResultOperation& operation = data.Operation;
  operation.Client = {std::move(platform), VersionData::Parse(version), std::move(language)};
  // The client date is the moment of the answer, the same value that Response carries below.
  operation.ResultProperties.ClientDate = UploadMilliseconds(error.ResponseTimeUtc);
  // An outcome without start arguments leaves the list empty, which ToJson writes as an empty
  // array.
  if (error.StartRecordingArgs) operation.ResultProperties.AnswerTids = error.StartRecordingArgs->AnswerTids;
  // Both enums travel as their numeric values, so renumbering either one changes what the service
  // receives.
  operation.ResultProperties.Status = static_cast<int>(error.ErrorType());
  operation.ResultProperties.CheckAnswerResult = static_cast<int>(error.CheckAnswerResult);
  // Request and answer texts go along only for a recognition that heard no voice. For any other
  // outcome both are nullopt and become null in the JSON, while the two times are still sent.
  const bool bodies = error.ErrorType() == RecognitionErrorType::ServiceNoVoiceDetected;
  operation.Request = {UploadMilliseconds(error.RequestTimeUtc),
                       bodies ? std::optional<std::string>(error.RequestBody) : std::nullopt};
  operation.Response = {UploadMilliseconds(error.ResponseTimeUtc),
                        bodies ? std::optional<std::string>(error.ResponseBody) : std::nullopt};
  return data;
}

// ordered_json keeps insertion order, so the order of these statements is the order of the members
// in the body.
nlohmann::ordered_json RecognitionResultUploadRequestData::ToJson() const {
  const RecognitionResultOperation& o = Operation;
  nlohmann::ordered_json json;
  // This reference stays usable to the end because json itself gets no second member.
  nlohmann::ordered_json& operation = json["operation"];
  nlohmann::ordered_json& client = operation["client"];
  client["platform"] = o.Client.Platform;
  client["version"]["major"] = o.Client.Version.Major;
  client["version"]["minor"] = o.Client.Version.Minor;
  client["version"]["patch"] = o.Client.Version.Patch;
  client["language"] = o.Client.Language;
  // ordered_json stores its members in a vector, so adding one to operation may move those already
  // there. The client reference must not be used from here on, and properties not after "request"
  // is added. Finish each block before starting the next.
  nlohmann::ordered_json& properties = operation["properties"];
  properties["clientDate"] = o.ResultProperties.ClientDate;
  properties["answerTids"] = o.ResultProperties.AnswerTids;
  properties["status"] = o.ResultProperties.Status;
  properties["checkAnswer"] = o.ResultProperties.CheckAnswerResult;
  operation["request"] = TimedBody(o.Request);
  operation["response"] = TimedBody(o.Response);
  return json;
}

// Origin gives an empty string for an address it can't take apart, and that emptiness is passed on
// for CreateRequest to refuse. An address with path "/a/b" and query "?x=1" ends in
// "/operations/save?x=1".
std::string RemoteCommandRecognitionResultUpload::SaveAddress(const std::string& serverUrl) {
  const std::string origin = Platform::Net::Origin(serverUrl);
  if (origin.empty()) return {};
  const std::size_t query = serverUrl.find('?');
  return origin + SavePath + (query == std::string::npos ? "" : serverUrl.substr(query));
}

// The names are written out because they are part of the upload body; renaming an enumerator must
// not change them.
std::string RemoteCommandRecognitionResultUpload::PlatformName() {
  switch (Platform::Application::Platform()) {
    case Platform::RuntimePlatform::OSXEditor: return "OSXEditor";
    case Platform::RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case Platform::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case Platform::RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case Platform::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case Platform::RuntimePlatform::Android: return "Android";
    case Platform::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case Platform::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case Platform::RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
  }
  // Reached by a platform the switch doesn't list, so the body still gets a non-empty name.
  return "Unknown";
}

// Builds the whole request when the command runs, so platform, version, language and token are
// those of that moment. SetRecognitionData must have been called before.
std::optional<Platform::Net::HttpRequest> RemoteCommandRecognitionResultUpload::CreateRequest() {
  const std::string address = SaveAddress(GivenServerUrl());
  if (address.empty() || !recognitionData_) {
    Quarn::LogUtil::LogError(*this, Name() + ": no address or no recognition data.");
    return std::nullopt;
  }
  // The current language may be missing; the body then carries an empty name.
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const RecognitionResultUploadRequestData data = RecognitionResultUploadRequestData::From(
      *recognitionData_, PlatformName(), Platform::Application::Version(), language ? language->Name() : "");
  std::string raw = data.ToJson().dump(2);
  // The size has to be taken before raw is moved into the request below.
  Quarn::LogUtil::Log(*this, Base::Format("RemoteCommandRecognitionResultUpload rawData.Size = {0}",
                                          raw.size()));
  Platform::Net::HttpRequest request = CreateHttpRequest(address, "POST", true, true);
  const std::string token = SpeechServiceSettings::Current().reviewToken;
  // With no token configured the header is left out altogether, not sent empty.
  if (!token.empty()) request.headers.Add(ServiceTokenHeader, token);
  request.body = std::move(raw);
  return request;
}

void RemoteCommandRecognitionResultUpload::ProcessCommand() {
  Quarn::LogUtil::Log(*this, "RemoteCommandRecognitionResultUpload Processed " + GetJsonResult());
}

// A given upload function replaces the remote service entirely; the default is installed only when
// none is passed.
RecognitionResultUploader::RecognitionResultUploader(Base::Func<std::string> uploadUrl,
                                                     Upload upload)
    : uploadUrl_(std::move(uploadUrl)), upload_(std::move(upload)) {
  if (!upload_) {
    upload_ = [](const std::string& address, const std::shared_ptr<RecognitionError>& error,
                 Base::Action<bool> done) {
      // The remote service is looked up at each upload, not at construction, so it need not exist
      // yet when the uploader is made.
      const auto remote = IService::Get<Rarerar::Remote::RemoteService>();
      auto command = std::make_shared<RemoteCommandRecognitionResultUpload>();
      // Must come before StartRemoteCommand, since CreateRequest gives no request without the
      // data.
      command->SetRecognitionData(error);
      remote->StartRemoteCommand(
          command,
          [done](Rarerar::Remote::IRemoteCommand& finished) {
            if (done) done(finished.IsError());
          },
          address);
    };
  }
}

void RecognitionResultUploader::Initialize() {
  const auto manager = IService::Get<IRecognitionManager>(Layer());
  // The handler holds the uploader weakly: the subscription doesn't keep it alive, and an event
  // after its end does nothing. This needs the uploader to be owned by a shared_ptr before
  // Initialize; otherwise the weak pointer is empty and errors are ignored.
  errors_ = manager->Error().Subscribe(
      [weak = weak_from_this()](const std::shared_ptr<RecognitionError>& error) {
        if (const auto self = weak.lock()) self->HandleRecognitionError(error);
      });
}

void RecognitionResultUploader::OnDispose() { errors_.Dispose(); }

// The address is asked for anew at each call, so a change in the settings takes effect with the
// next upload.
std::string RecognitionResultUploader::UploadAddress() const {
  const std::string content = uploadUrl_ ? uploadUrl_() : std::string();
  // Checked before the configured address, so an empty content address turns uploads off even when
  // a service is configured.
  if (content.empty()) return {};
  const std::string configured = SpeechServiceSettings::Current().resultsUrl;
  return configured.empty() ? SpeechServiceSettings::ResolveAddress(content) : configured;
}

// Applies no filter on the kind of outcome; a direct caller can send any of them. A missing
// address or outcome is logged as skipped, and nothing is started.
void RecognitionResultUploader::ReportRecognitionResult(
    const std::shared_ptr<RecognitionError>& error) {
  const std::string address = UploadAddress();
  if (address.empty() || !error) {
    Quarn::LogUtil::Log(*this, "RemoteCommandRecognitionResultUpload Skipped");
    return;
  }
  // The command may finish after the uploader is gone; then only the log line is lost. A failed
  // upload is logged and not repeated here.
  upload_(address, error, [weak = weak_from_this()](bool isError) {
    if (const auto self = weak.lock())
      Quarn::LogUtil::Log(*self, Base::Format("RemoteCommandRecognitionResultUpload Completed "
                                              "error = {0}",
                                              isError ? "True" : "False"));
  });
}

void RecognitionResultUploader::HandleRecognitionError(
    const std::shared_ptr<RecognitionError>& error) {
  // The same error type for which From keeps the texts, so uploads started from here carry both
  // the request and the answer.
  if (error && error->ErrorType() == RecognitionErrorType::ServiceNoVoiceDetected)
    ReportRecognitionResult(error);
}

}  // namespace Velmoor::App::Wordvale
