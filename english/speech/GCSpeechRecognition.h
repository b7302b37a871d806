#pragma once
// The speech capture component: one live instance records the child from the microphone,
// tells when speech begins and ends, keeps the last utterance and sends it to the speech
// service's V1 recognize call. Its three services (the recognizer, the speech test and the
// microphone) are made at Awake and updated every frame; its events are theirs, forwarded.
// The microphone is the desktop's (SDL capture) or the sound files of FUNVALE_DEVICE_MICROPHONE.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/speech/MediaManager.h"
#include "english/speech/SpeechRecognitionConfig.h"
#include "english/speech/SpeechRecognitionManager.h"
#include "english/speech/VoiceDetectionManager.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Wordvale {

// Listeners may replace Clip; the component keeps these arguments for a later recognition.
struct EndTalkEventArgs {
  Platform::Ref<Platform::AudioClip> Clip;
  float Raw = 0;
};

class GCSpeechRecognition : public Platform::MonoBehaviour {
 public:
  static constexpr const char* SingletonName = "[Singleton]GCSpeechRecognition";

  // The live instance; a new object with the component when there is none.
  static Platform::Ref<GCSpeechRecognition> Instance();
  static bool HasInstance();

  // ---- settings of the object template --------------------------------------------------
  std::vector<Config> configs{Config{}};
  int currentConfigIndex = 0;
  bool isDontDestroyOnLoad = false;
  bool isFullDebugLogIfError = false;
  bool isUseAPIKeyFromPrefab = false;
  std::string apiKey;

  // ---- events -----------------------------------------------------------------------------
  SpeechRecognitionManager::Success RecognitionSuccessEvent;
  SpeechRecognitionManager::Success LongRecognitionSuccessEvent;
  Base::Event<const std::shared_ptr<NetworkResponse>&> NetworkRequestFailedEvent;
  Base::Event<double, double> MicrophoneAmplitudeChanged;
  Base::Event<> StartedRecordEvent;
  Base::Event<const Platform::Ref<Platform::AudioClip>&> FinishedRecordEvent;
  Base::Event<> RecordFailedEvent;
  Base::Event<> BeginTalkingEvent;
  Base::Event<const std::shared_ptr<EndTalkEventArgs>&> EndTalkingEvent;

  // ---- operations -------------------------------------------------------------------------
  void StartRecord(bool withVoiceDetection);
  // Ends the recording, if one runs.
  void AbortRecord();
  // Ends the recording and drops the pending recognize requests.
  void Abort();
  void SetLanguage(LanguageCode language);
  void SetAlternativeLanguage(LanguageCode language);
  void SetContext(std::vector<std::vector<std::string>> contexts) { contexts_ = std::move(contexts); }
  const std::vector<std::vector<std::string>>& CurrentSpeechContexts() const { return contexts_; }
  void SetServiceUrl(std::string url) { serviceUrl_ = std::move(url); }
  const std::string& ServiceUrl() const { return serviceUrl_; }
  void SetRecordingAfterDetectionTimeout(float seconds);
  // Sends the last utterance's clip (as it is now) with the model; errors of
  // SpeechRecognitionManager::Recognize.
  std::int64_t Recognize(const std::string& model);
  std::int64_t RetryLastRecognition();
  // Seconds of the last end-of-talk clip; 0 before one.
  float GetLastRecordDuration() const;
  const std::shared_ptr<EndTalkEventArgs>& LastEndTalkArgs() const { return lastEndTalk_; }

  SpeechRecognitionManager& Recognizer() { return recognizer_; }
  MediaManager& Media() { return media_; }
  Config* CurrentConfig() { return recognizer_.MutableConfig(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsLive() const;

  SpeechRecognitionManager recognizer_;
  VoiceDetectionManager voiceDetection_;
  MediaManager media_;
  std::vector<Base::Subscription> forwards_;
  std::vector<std::vector<std::string>> contexts_;
  std::shared_ptr<EndTalkEventArgs> lastEndTalk_;
  float recordingAfterDetectionTimeout_ = 7;
  std::string serviceUrl_;
  bool started_ = false;
};

}  // namespace Velmoor::App::Wordvale
