#pragma once
// The English game's recognizer contract: a request to listen for one spoken answer
// (StartRecordingArgs), the one outcome record of each listening (RecognitionError) and the
// events every speech-related service listens to. Implemented by the real manager and by the
// developer emulator.

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "english/speech/LanguageCode.h"
#include "english/speech/RecognitionAbTestSettings.h"
#include "framework/core/services/IService.h"

namespace Velmoor::App::Wordvale {

enum class RecognitionErrorType {
  RecordingTimeout = 0,
  Network = 1,
  ServiceNoVoiceDetected = 2,
  Service = 3,
  None = 4,
};

enum class CheckAnswerResult {
  Unknown = 0,
  Success = 1,
  SuccessNative = 2,
  FailedWordNotRecognized = 3,
};

struct StartRecordingArgs {
  std::vector<std::string> AnswerTids;
  std::vector<std::string> Answers;
  LanguageCode Language = LanguageCode::en_US;
  LanguageCode AlternativeLanguage = LanguageCode::en_US;
  float VoiceDetectingTimeout = 0;          // seconds
  float RecordingAfterDetectingTimeout = 0;  // seconds
  std::string Tag;
  bool RetryOnNetworkConnections = false;
  App::Wordvale::RecognitionAbTestSettings RecognitionAbTestSettings;
  std::string RecognitionServiceUrl;
};

class RecognitionError {
 private:
  RecognitionErrorType ErrorType_;
  std::string ErrorMessage_;

 public:
  RecognitionError(RecognitionErrorType errorType, std::string errorMessage, float recordDuration,
                   std::shared_ptr<const App::Wordvale::StartRecordingArgs> startRecordingArgs)
      : ErrorType_(errorType),
        ErrorMessage_(std::move(errorMessage)),
        RecordDuration(recordDuration),
        StartRecordingArgs(std::move(startRecordingArgs)) {}

  RecognitionErrorType ErrorType() const noexcept { return ErrorType_; }
  const std::string& ErrorMessage() const noexcept { return ErrorMessage_; }

  std::string AllResults;
  App::Wordvale::CheckAnswerResult CheckAnswerResult = App::Wordvale::CheckAnswerResult::Unknown;
  float RecordDuration = 0;
  // Set only for ServiceNoVoiceDetected; the zero date otherwise.
  Base::DateTime RequestTimeUtc;
  std::string RequestBody;
  Base::DateTime ResponseTimeUtc;
  std::string ResponseBody;
  std::shared_ptr<const App::Wordvale::StartRecordingArgs> StartRecordingArgs;
};

class IRecognitionManager : public virtual Quarn::Service::IService {
 public:
  ~IRecognitionManager() override = default;

  // The clip that goes to recognition: its length in seconds and the request's Tag.
  virtual Base::Event<float, const std::string&>& RecognitionStarted() = 0;
  virtual Base::Event<const std::shared_ptr<RecognitionError>&>& FinalResultReceived() = 0;
  virtual Base::Event<>& RetryOnNetworkErrorStarted() = 0;
  virtual Base::Event<const std::shared_ptr<RecognitionError>&>& Error() = 0;
  virtual Base::Event<>& RecordingStarted() = 0;
  virtual Base::Event<>& RecordingFinished() = 0;
  // The microphone's current amplitude, once a frame while voice detection runs.
  virtual Base::Event<float>& RecordingProcessing() = 0;

  virtual void StartRecording(const StartRecordingArgs& args) = 0;
  virtual void StopRecording() = 0;
};

}  // namespace Velmoor::App::Wordvale
