/*
 * Joins the recognizer, the voice detection and the microphone recorder into one component with a
 * single live instance. Awake registers the instance, configures the three parts and forwards
 * their events; Update drives them each frame; OnDestroy undoes this. At the end of talk the event
 * arguments are kept, and a later Recognize or RetryLastRecognition sends whatever clip they hold
 * by then. Language and model changes go to the recognizer, while contexts, service address and
 * timeout are stored here until they are used.
 */
#include "english/speech/GCSpeechRecognition.h"

#include "base/Format.h"
#include "english/speech/DeviceMicrophone.h"
#include "english/speech/SpeechServiceSettings.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Wordvale {

namespace {
Platform::Ref<GCSpeechRecognition>& LiveSpeechRecognition() {
  static Platform::Ref<GCSpeechRecognition> live;
  return live;
}
}  // namespace

bool GCSpeechRecognition::HasInstance() { return static_cast<bool>(LiveSpeechRecognition()); }

// The new component stores itself in the shared handle during Awake, so the handle is read again
// afterwards instead of taking AddComponent's result.
Platform::Ref<GCSpeechRecognition> GCSpeechRecognition::Instance() {
  if (!LiveSpeechRecognition())
    Platform::GameObject::Create(SingletonName)->AddComponent<GCSpeechRecognition>();
  return LiveSpeechRecognition();
}

bool GCSpeechRecognition::IsLive() const {
  const Platform::Ref<GCSpeechRecognition>& live = LiveSpeechRecognition();
  return live && live.Get() == this;
}

void GCSpeechRecognition::Awake() {
  // A second instance destroys its own object and leaves before started_ is set. Since IsLive is
  // false for it, its Update and OnDestroy do nothing and the live instance stays untouched.
  if (LiveSpeechRecognition() && !IsLive()) {
    Platform::Object::Destroy(GameObject());
    return;
  }
  if (isDontDestroyOnLoad) Platform::Object::DontDestroyOnLoad(GameObject());
  LiveSpeechRecognition() = Platform::Ref<GCSpeechRecognition>(this);
  started_ = true;
  DeviceMicrophone::Install();

  const SpeechServiceSettings settings = SpeechServiceSettings::Current();
  recognizer_.Init();
  recognizer_.SetApiKey(isUseAPIKeyFromPrefab ? apiKey : settings.apiKey);
  recognizer_.SetServiceHost(settings.serviceHost);
  recognizer_.SetFullDebugLogIfError(isFullDebugLogIfError);
  // An index outside the list gives no configuration; the threshold then falls back to 0 and the
  // sample rate to 16000.
  const Config* config =
      currentConfigIndex >= 0 && currentConfigIndex < static_cast<int>(configs.size())
          ? &configs[static_cast<std::size_t>(currentConfigIndex)]
          : nullptr;
  // The optional holds a copy of the entry, so the recognizer is not given a pointer into configs.
  recognizer_.SetConfig(config ? std::optional<Config>(*config) : std::nullopt);
  voiceDetection_.Init(config ? config->voiceDetectionThreshold : 0);
  media_.Init(&voiceDetection_, config ? config->sampleRate : 16000);

  forwards_.push_back(media_.StartedRecordEvent.Subscribe([this] { StartedRecordEvent.Raise(); }));
  forwards_.push_back(media_.FinishedRecordEvent.Subscribe(
      [this](const Platform::Ref<Platform::AudioClip>& clip) { FinishedRecordEvent.Raise(clip); }));
  forwards_.push_back(media_.RecordFailedEvent.Subscribe([this] { RecordFailedEvent.Raise(); }));
  forwards_.push_back(media_.BeginTalkingEvent.Subscribe([this] { BeginTalkingEvent.Raise(); }));
  forwards_.push_back(media_.EndTalkingEvent.Subscribe(
      [this](const Platform::Ref<Platform::AudioClip>& clip) {
        auto args = std::make_shared<EndTalkEventArgs>();
        args->Clip = clip;
        // Kept before the event is raised, so a listener that starts recognition from inside its
        // handler already finds this utterance. Listeners get the same object, not a copy, which
        // is how a Clip they replace becomes the one sent.
        lastEndTalk_ = args;
        EndTalkingEvent.Raise(args);
      }));
  forwards_.push_back(media_.MicrophoneAmplitudeChanged.Subscribe(
      [this](double current, double average) { MicrophoneAmplitudeChanged.Raise(current, average); }));
  forwards_.push_back(recognizer_.RecognitionSuccessEvent.Subscribe(
      [this](const std::shared_ptr<RecognitionResponse>& response,
             const std::shared_ptr<NetworkResponse>& network, std::int64_t index) {
        RecognitionSuccessEvent.Raise(response, network, index);
      }));
  forwards_.push_back(recognizer_.LongRecognitionSuccessEvent.Subscribe(
      [this](const std::shared_ptr<RecognitionResponse>& response,
             const std::shared_ptr<NetworkResponse>& network, std::int64_t index) {
        LongRecognitionSuccessEvent.Raise(response, network, index);
      }));
  forwards_.push_back(recognizer_.NetworkRequestFailedEvent.Subscribe(
      [this](const std::shared_ptr<NetworkResponse>& network) {
        NetworkRequestFailedEvent.Raise(network);
      }));
}

void GCSpeechRecognition::Update() {
  if (!started_ || !IsLive()) return;
  recognizer_.Update();
  voiceDetection_.Update();
  media_.Update();
}

void GCSpeechRecognition::OnDestroy() {
  // A duplicate destroyed by Awake must not tear down the live instance's state.
  if (!IsLive()) return;
  // The forwarding handlers capture this, so they are cut before the three parts are disposed and
  // nothing raised during disposal reaches listeners.
  for (Base::Subscription& forward : forwards_) forward.Dispose();
  forwards_.clear();
  recognizer_.Dispose();
  voiceDetection_.Dispose();
  media_.Dispose();
  // Cleared last, because IsLive depends on it; from here Instance makes a new component.
  LiveSpeechRecognition() = {};
}

void GCSpeechRecognition::StartRecord(bool withVoiceDetection) {
  media_.SetVoiceDetection(withVoiceDetection);
  // The stored timeout reaches the recorder only here, so a value set during a recording counts
  // from the next StartRecord.
  media_.SetRecordingAfterDetectingTimeout(recordingAfterDetectionTimeout_);
  media_.StartRecord();
}

void GCSpeechRecognition::AbortRecord() {
  if (media_.IsRecording) media_.AbortRecord();
}

void GCSpeechRecognition::Abort() {
  media_.AbortRecord();
  recognizer_.Abort();
}

void GCSpeechRecognition::SetLanguage(LanguageCode language) {
  if (Config* config = recognizer_.MutableConfig()) config->defaultLanguage = language;
}

void GCSpeechRecognition::SetAlternativeLanguage(LanguageCode language) {
  if (Config* config = recognizer_.MutableConfig()) config->alternativeLanguage = language;
}

void GCSpeechRecognition::SetRecordingAfterDetectionTimeout(float seconds) {
  Quarn::LogUtil::Log(Base::Format("Set SetRecordingAfterDetectionTimeout {0}", seconds));
  recordingAfterDetectionTimeout_ = seconds;
}

std::int64_t GCSpeechRecognition::Recognize(const std::string& model) {
  recognizer_.SetModel(model);
  return RetryLastRecognition();
}

// Sets no model, so the one last given to Recognize stays in use. Clip, contexts, address and
// languages are read at the time of the call, not remembered from the previous request.
std::int64_t GCSpeechRecognition::RetryLastRecognition() {
  const Config* config = recognizer_.MutableConfig();
  // Without a configuration both languages are en_US.
  const LanguageCode language = config ? config->defaultLanguage : LanguageCode::en_US;
  const LanguageCode alternative = config ? config->alternativeLanguage : language;
  return recognizer_.Recognize(serviceUrl_, lastEndTalk_ ? lastEndTalk_->Clip : Platform::Ref<Platform::AudioClip>{},
                               contexts_, language, alternative);
}

float GCSpeechRecognition::GetLastRecordDuration() const {
  return lastEndTalk_ && lastEndTalk_->Clip ? lastEndTalk_->Clip->Length() : 0.0f;
}

}  // namespace Velmoor::App::Wordvale
