#pragma once
// The English game's recognizer: one listening is StartRecording (the capture component records
// with voice detection, a timeout waits for speech to begin), the end of talk (the clip is
// prepared by the A/B tweaks and RecognitionStarted goes out), then one outcome: the combined
// answer of the speech clients fed in through HandleRecognitionSuccessEvent raises
// FinalResultReceived, a V1 failure raises Error (or a retry when the request asks for one).
//
// Event order of one successful listening: RecordingStarted, RecordingProcessing per frame,
// RecordingFinished, RecognitionStarted, FinalResultReceived. Timeout: RecordingStarted, ...,
// RecordingFinished, Error. The game state subscribes its own end-of-talk and failure handlers to
// the capture component before the layer initialises this manager, so those run first.
//
// The capture component is GCSpeechRecognition::Instance() at Initialize. Failures never throw to
// the caller. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/IRecognitionManager.h"
#include "english/speech/RecognitionResponse.h"
#include "english/speech/RecordingCanvas.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {
class DebugMenuController;
}

namespace Velmoor::App::Wordvale {

struct NetworkResponse;

// What the manager asks of the English game around it.
struct GoogleRecognitionManagerNeighbours {
  // Makes the debug canvas window
  // ("Assets/AssetBundle/Wordvale/General/DebugRecordingCanvas.prefab" in the foreground show
  // mode); none, or a call that gives none: no canvas.
  Base::Func<Platform::Ref<RecordingCanvas>> CreateCanvas;
  // The voice clip of a phrase id in the interface language; none when it has none.
  Base::Func<Platform::Ref<Platform::AudioClip>, const std::string&> PhraseClip;
  // The debug menu whose visibility the canvas follows; none: the permanent layer's, if any.
  std::shared_ptr<DebugMenuController> DebugMenu;
};

class GoogleRecognitionManager final
    : public Quarn::Service::ServiceBase,
      public virtual IRecognitionManager,
      public std::enable_shared_from_this<GoogleRecognitionManager> {
 public:
  static constexpr float TweakAudioMaxSeconds = 6;
  static constexpr const char* CanvasPrefabPath =
      "Assets/AssetBundle/Wordvale/General/DebugRecordingCanvas.prefab";

  explicit GoogleRecognitionManager(GoogleRecognitionManagerNeighbours neighbours = {});
  ~GoogleRecognitionManager() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "GoogleRecognitionManager"; }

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

  // The combined answer of the speech clients (none: an answer without results); `network`
  // gives the error text, none when there is no network response.
  void HandleRecognitionSuccessEvent(const std::shared_ptr<RecognitionResponse>& response,
                                     const std::shared_ptr<NetworkResponse>& network,
                                     std::int64_t requestId);

  // Every transcript of every result, in order, each followed by "\n"; empty for none.
  static std::string GetAllResults(const std::shared_ptr<RecognitionResponse>& response);
  static std::string GetAllResults(const RecognitionResponse* response);
  // The clip normalised by its peak, then repeated once: twice as long, an empty name.
  static Platform::Ref<Platform::AudioClip> NormalizeAndAddDuplicate(
      const Platform::Ref<Platform::AudioClip>& clip);
  // The phrase's samples (normalised by their peak, the last one left as it is) before the
  // clip's (normalised by theirs), at the clip's channels and frequency; none when the clip's
  // samples cannot be read.
  static Platform::Ref<Platform::AudioClip> PrefixWithPhrase(
      const Platform::Ref<Platform::AudioClip>& clip,
      const Platform::Ref<Platform::AudioClip>& phrase);

  const Platform::Ref<RecordingCanvas>& Canvas() const noexcept { return canvas_; }
  const std::shared_ptr<const StartRecordingArgs>& CurrentArgs() const noexcept { return args_; }
  bool TimeoutPending() const;

 protected:
  void OnDispose() override;

 private:
  void KillTimeout();
  void HandleTimeout();
  void HandleBeginTalking();
  void HandleEndTalking(const std::shared_ptr<EndTalkEventArgs>& args);
  void HandleAmplitude(double current, double average);
  void HandleNetworkRequestFailed(const std::shared_ptr<NetworkResponse>& network);
  void UpdateCanvasVisible();
  void ShowMicrophone(bool show);
  float LastRecordDuration() const;
  std::shared_ptr<RecognitionError> Outcome(RecognitionErrorType type, std::string message,
                                            float duration) const;

  GoogleRecognitionManagerNeighbours neighbours_;
  std::shared_ptr<DebugMenuController> debugMenu_;
  Platform::Ref<RecordingCanvas> canvas_;
  Platform::Ref<GCSpeechRecognition> capture_;
  Platform::Tween timeout_;
  std::shared_ptr<const StartRecordingArgs> args_;
  std::optional<std::string> lastLoggedError_;
  std::vector<Base::Subscription> subscriptions_;

  Base::Event<float, const std::string&> recognitionStarted_;
  Base::Event<const std::shared_ptr<RecognitionError>&> finalResultReceived_;
  Base::Event<> retryOnNetworkErrorStarted_;
  Base::Event<const std::shared_ptr<RecognitionError>&> error_;
  Base::Event<> recordingStarted_;
  Base::Event<> recordingFinished_;
  Base::Event<float> recordingProcessing_;
};

}  // namespace Velmoor::App::Wordvale
