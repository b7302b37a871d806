/*
 * Stands in for a recognition manager without a microphone or a speech service: its accessors
 * return references to events the object owns, so a test raises an event through the same accessor
 * its listeners subscribed to. Calls to start and stop are just recorded in public members and
 * raise nothing, so a test must raise the matching recording events itself.
 */
#pragma once
// A recognizer whose events the test raises itself.

#include <vector>

#include "english/speech/IRecognitionManager.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App::Wordvale::Testing {

class FakeRecognitionManager final : public Quarn::Service::ServiceBase,
                                     public virtual IRecognitionManager {
 public:
  Base::Event<float, const std::string&>& RecognitionStarted() override { return started_; }
  Base::Event<const std::shared_ptr<RecognitionError>&>& FinalResultReceived() override {
    return result_;
  }
  Base::Event<>& RetryOnNetworkErrorStarted() override { return retry_; }
  Base::Event<const std::shared_ptr<RecognitionError>&>& Error() override { return error_; }
  Base::Event<>& RecordingStarted() override { return recordingStarted_; }
  Base::Event<>& RecordingFinished() override { return recordingFinished_; }
  Base::Event<float>& RecordingProcessing() override { return processing_; }
  // Keeps a copy of the arguments, so a test can check them in call order after the caller's
  // object is gone.
  void StartRecording(const StartRecordingArgs& args) override { starts.push_back(args); }
  void StopRecording() override { ++stops; }

  // Builds the payload that both the final result and the error event carry.
  static std::shared_ptr<RecognitionError> Outcome(RecognitionErrorType type,
                                                   std::string message = {}) {
    return std::make_shared<RecognitionError>(type, std::move(message), 1.5f, nullptr);
  }

  std::vector<StartRecordingArgs> starts;
  int stops = 0;

 private:
  Base::Event<float, const std::string&> started_;
  Base::Event<const std::shared_ptr<RecognitionError>&> result_;
  Base::Event<> retry_;
  Base::Event<const std::shared_ptr<RecognitionError>&> error_;
  Base::Event<> recordingStarted_;
  Base::Event<> recordingFinished_;
  Base::Event<float> processing_;
};

}  // namespace Velmoor::App::Wordvale::Testing
