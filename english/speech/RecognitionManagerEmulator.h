#pragma once
// A recognizer for development without a microphone or speech service: a listening shows the
// expected answers as buttons on the debug canvas and the developer picks the outcome (an
// answer, a wrong one, a network or service error, or nothing until the 10 s timeout). It raises
// the events of the real manager in the same order.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "english/speech/IRecognitionManager.h"
#include "english/speech/RecordingCanvas.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {

class RecognitionManagerEmulator final
    : public Quarn::Service::ServiceBase,
      public virtual IRecognitionManager,
      public std::enable_shared_from_this<RecognitionManagerEmulator> {
 public:
  static constexpr float TimeoutSeconds = 10;
  static constexpr float ResultDelaySeconds = 3;
  static constexpr const char* ServiceErrorMessage = "ServiceError";

  // `createCanvas` makes the debug canvas (none: the emulator runs without buttons).
  explicit RecognitionManagerEmulator(Base::Func<Platform::Ref<RecordingCanvas>> createCanvas = {})
      : createCanvas_(std::move(createCanvas)) {}

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "RecognitionManagerEmulator"; }

  Base::Event<float, const std::string&>& RecognitionStarted() override {
    return recognitionStarted_;
  }
  Base::Event<const std::shared_ptr<RecognitionError>&>& FinalResultReceived() override {
    return finalResultReceived_;
  }
  Base::Event<>& RetryOnNetworkErrorStarted() override { return retryOnNetworkErrorStarted_; }
  Base::Event<const std::shared_ptr<RecognitionError>&>& Error() override { return error_; }
  Base::Event<>& RecordingStarted() override { return recordingStarted_; }
  Base::Event<>& RecordingFinished() override { return recordingFinished_; }
  Base::Event<float>& RecordingProcessing() override { return recordingProcessing_; }

  void StartRecording(const StartRecordingArgs& args) override;
  void StopRecording() override;

  void CorrectAnswerButtonClicked(const std::string& answer);
  void NotCorrectAnswerButtonClicked();
  void NetworkErrorHandle();
  void ServiceErrorHandle();

  bool Started() const noexcept { return started_; }
  // The answers shown as buttons now.
  const std::vector<std::string>& ShownAnswers() const noexcept { return shownAnswers_; }
  bool ErrorButtonsShown() const noexcept { return errorButtonsShown_; }

 protected:
  void OnDispose() override;

 private:
  void ShowAnswerButtons(bool show);
  void ShowErrorButtons(bool show);
  void Pick(const std::string& transcript, float length);
  void ScheduleResult();
  void KillPending();
  float Duration() const;
  std::shared_ptr<RecognitionError> Outcome(RecognitionErrorType type, std::string message,
                                            float duration) const;

  Base::Func<Platform::Ref<RecordingCanvas>> createCanvas_;
  Platform::Ref<RecordingCanvas> canvas_;
  bool started_ = false;
  float startTime_ = 0;
  Platform::Tween pending_;
  std::string pickedTranscript_;
  std::vector<Platform::Ref<Platform::GameObject>> answerButtons_;
  std::vector<std::string> shownAnswers_;
  bool errorButtonsShown_ = false;
  std::shared_ptr<const StartRecordingArgs> args_;

  Base::Event<float, const std::string&> recognitionStarted_;
  Base::Event<const std::shared_ptr<RecognitionError>&> finalResultReceived_;
  Base::Event<> retryOnNetworkErrorStarted_;
  Base::Event<const std::shared_ptr<RecognitionError>&> error_;
  Base::Event<> recordingStarted_;
  Base::Event<> recordingFinished_;
  Base::Event<float> recordingProcessing_;
};

}  // namespace Velmoor::App::Wordvale
