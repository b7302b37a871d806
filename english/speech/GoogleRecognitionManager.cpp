/*
 * Runs one spoken answer from start to outcome on top of the capture component and reports each
 * stage through events. StartRecording arms a timeout and starts the capture; the first speech
 * cancels the timeout, and the end of talk prepares the clip and raises recognitionStarted_.
 * Results become a RecognitionError of type None, while failures are either retried or sorted into
 * network, service and no-voice errors. The arguments of the current recording are kept in args_
 * and travel with every outcome. A debug canvas, if there is one, mirrors the state; all code here
 * works without it.
 */
#include "english/speech/GoogleRecognitionManager.h"

#include <vector>

#include "base/Errors.h"
#include "base/Format.h"
#include "english/speech/AudioClipUtil.h"
#include "english/speech/Networking.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

namespace {

const Platform::Color kListeningGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Platform::Color kTalkingYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// Reads all channels as one flat run: 16000 samples in 2 channels give 32000 values. The vector
// comes back even when reading fails, so callers must test read before using it.
std::vector<float> ManagerClipValues(const Platform::AudioClip& clip, bool& read) {
  std::vector<float> values(static_cast<std::size_t>(clip.Samples()) *
                            static_cast<std::size_t>(std::max(clip.Channels(), 1)));
  read = !values.empty() && clip.GetData(values, 0);
  return values;
}

// The reverse of ManagerClipValues: 32000 values in 2 channels make a clip of 16000 samples. Less
// than one sample per channel, or a frequency of 0 or below, gives an empty handle.
Platform::Ref<Platform::AudioClip> ManagerClipOf(const std::vector<float>& values, int channels,
                                                 int frequency) {
  const int perChannel = static_cast<int>(values.size()) / std::max(channels, 1);
  if (perChannel <= 0 || frequency <= 0) return {};
  Platform::Ref<Platform::AudioClip> clip =
      Platform::AudioClip::Create("", perChannel, channels, frequency, false);
  if (clip) clip->SetData(values, 0);
  return clip;
}

}  // namespace

GoogleRecognitionManager::GoogleRecognitionManager(GoogleRecognitionManagerNeighbours neighbours)
    : neighbours_(std::move(neighbours)) {}

GoogleRecognitionManager::~GoogleRecognitionManager() = default;

void GoogleRecognitionManager::Initialize() {
  // A debug menu passed in by the owner takes precedence over the registered service; either may
  // be absent.
  debugMenu_ =
      neighbours_.DebugMenu ? neighbours_.DebugMenu : IService::GetOrNull<DebugMenuController>();
  if (neighbours_.CreateCanvas) canvas_ = neighbours_.CreateCanvas();
  if (canvas_) {
    if (canvas_->EmulatorPanel) canvas_->EmulatorPanel->SetActive(false);
    ShowMicrophone(false);
    canvas_->GameObject()->SetActive(debugMenu_ && debugMenu_->Visible());
  }
  // Handlers hold a weak pointer, so subscribing doesn't keep the manager alive and a late event
  // finds nothing to call. This needs the manager to be owned by a shared_ptr before Initialize;
  // otherwise the weak pointer is empty and every handler is silently skipped.
  const std::weak_ptr<GoogleRecognitionManager> weak = weak_from_this();
  if (debugMenu_) {
    subscriptions_.push_back(debugMenu_->VisibleChanged().Subscribe([weak](bool) {
      if (const auto self = weak.lock()) self->UpdateCanvasVisible();
    }));
    subscriptions_.push_back(debugMenu_->TransparencyChanged().Subscribe([weak](bool) {
      if (const auto self = weak.lock()) self->UpdateCanvasVisible();
    }));
  }
  capture_ = GCSpeechRecognition::Instance();
  subscriptions_.push_back(capture_->BeginTalkingEvent.Subscribe([weak] {
    if (const auto self = weak.lock()) self->HandleBeginTalking();
  }));
  subscriptions_.push_back(
      capture_->EndTalkingEvent.Subscribe([weak](const std::shared_ptr<EndTalkEventArgs>& args) {
        if (const auto self = weak.lock()) self->HandleEndTalking(args);
      }));
  subscriptions_.push_back(capture_->NetworkRequestFailedEvent.Subscribe(
      [weak](const std::shared_ptr<NetworkResponse>& network) {
        if (const auto self = weak.lock()) self->HandleNetworkRequestFailed(network);
      }));
  subscriptions_.push_back(
      capture_->MicrophoneAmplitudeChanged.Subscribe([weak](double current, double average) {
        if (const auto self = weak.lock()) self->HandleAmplitude(current, average);
      }));
}

// The timer and the subscriptions go first, so no callback arrives while the canvas is being
// destroyed. For the capture component only this handle is let go; it lives on through its own
// static handle.
void GoogleRecognitionManager::OnDispose() {
  KillTimeout();
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  if (canvas_) Platform::Object::Destroy(canvas_->GameObject());
  canvas_ = {};
  capture_ = {};
}

// Each menu event reports one flag, so both are read afresh and the bool passed along is ignored.
void GoogleRecognitionManager::UpdateCanvasVisible() {
  if (canvas_ && debugMenu_)
    canvas_->GameObject()->SetActive(debugMenu_->Visible() && debugMenu_->Transparency());
}

void GoogleRecognitionManager::ShowMicrophone(bool show) {
  if (canvas_ && canvas_->MicrophoneImage) canvas_->MicrophoneImage->GameObject()->SetActive(show);
}

bool GoogleRecognitionManager::TimeoutPending() const { return timeout_ && timeout_.IsActive(); }

void GoogleRecognitionManager::KillTimeout() {
  if (timeout_) timeout_.Kill();
  timeout_ = {};
}

// Measures the clip as it is now, after any change made in HandleEndTalking: a 2-second recording
// that was doubled counts as 4 seconds.
float GoogleRecognitionManager::LastRecordDuration() const {
  return capture_ ? capture_->GetLastRecordDuration() : 0.0f;
}

std::shared_ptr<RecognitionError> GoogleRecognitionManager::Outcome(RecognitionErrorType type,
                                                                    std::string message,
                                                                    float duration) const {
  return std::make_shared<RecognitionError>(type, std::move(message), duration, args_);
}

void GoogleRecognitionManager::StartRecording(const StartRecordingArgs& args) {
  // A private copy, shared read-only with the outcomes, so they describe this recording even if
  // the caller changes its arguments or a new recording replaces args_.
  args_ = std::make_shared<const StartRecordingArgs>(args);
  recordingStarted_.Raise();
  // Lets the first failure of every recording be logged, even with the same text as before.
  lastLoggedError_.reset();
  Quarn::LogUtil::Log(*this, "!REC Start Recording");
  // A timer left from an earlier recording would otherwise cut this one short.
  KillTimeout();
  timeout_ = Platform::Tweens::DelayedCall(
      args.VoiceDetectingTimeout,
      [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->HandleTimeout();
      },
      true);
  if (!capture_) capture_ = GCSpeechRecognition::Instance();
  capture_->SetContext({args.Answers});
  capture_->SetLanguage(args.Language);
  // With the experiment off, the alternative is set to the main language, which also overwrites
  // one left by an earlier recording.
  capture_->SetAlternativeLanguage(args.RecognitionAbTestSettings.UseAlternativeLanguages
                                       ? args.AlternativeLanguage
                                       : args.Language);
  capture_->SetRecordingAfterDetectionTimeout(args.RecordingAfterDetectingTimeout);
  capture_->SetServiceUrl(args.RecognitionServiceUrl);
  // Must follow the settings above: StartRecord passes the after-detection timeout to the recorder
  // at this point.
  capture_->StartRecord(true);
  if (canvas_) {
    ShowMicrophone(true);
    canvas_->SetMicrophoneColor(kListeningGreen);
    canvas_->SetResultText("Say something :-)");
  }
}

// Abort also drops pending requests, unlike the AbortRecord used on a timeout. No error is raised,
// and recordingFinished_ comes even if nothing was being recorded.
void GoogleRecognitionManager::StopRecording() {
  KillTimeout();
  if (capture_) capture_->Abort();
  recordingFinished_.Raise();
}

void GoogleRecognitionManager::HandleTimeout() {
  // The timer has just fired, so the handle is dropped without a Kill.
  timeout_ = {};
  if (capture_) capture_->AbortRecord();
  // Listeners learn that recording is over before they get the reason; HandleNetworkRequestFailed
  // raises the two in the opposite order.
  recordingFinished_.Raise();
  error_.Raise(Outcome(RecognitionErrorType::RecordingTimeout, "", 0));
}

void GoogleRecognitionManager::HandleBeginTalking() {
  if (canvas_) canvas_->SetMicrophoneColor(kTalkingYellow);
  Quarn::LogUtil::Log(*this, "Begin talking");
  // The timeout limits only the wait for speech, so it must not fire once talking has begun.
  KillTimeout();
}

void GoogleRecognitionManager::HandleAmplitude(double current, double average) {
  if (canvas_ && canvas_->MicrophoneLevel)
    canvas_->MicrophoneLevel->SetText(Base::Format("{0:F8}\r\n{1:F8}", current, average));
  recordingProcessing_.Raise(static_cast<float>(current));
}

// Prepares the clip and hands it over, but sends no request itself. Each tweak that can't be made
// leaves the clip as the step before left it.
void GoogleRecognitionManager::HandleEndTalking(const std::shared_ptr<EndTalkEventArgs>& args) {
  recordingFinished_.Raise();
  if (!args || !args->Clip) {
    Quarn::LogUtil::LogError(*this, "End talking without a clip.");
    return;
  }
  Platform::Ref<Platform::AudioClip> clip = args->Clip;
  Quarn::LogUtil::Log(*this, Base::Format("End talking {0}", clip->Length()));
  ShowMicrophone(true);
  Quarn::LogUtil::Log(
      *this, Base::Format("!!! Clip lenght {0} chanels {1}", clip->Length(), clip->Channels()));
  // The capture component is shared, so talk may end without a StartRecording here; default
  // settings then apply.
  const RecognitionAbTestSettings ab =
      args_ ? args_->RecognitionAbTestSettings : RecognitionAbTestSettings{};
  if (ab.TweakAudioNormalizeAndDuplicate) {
    if (const auto doubled = NormalizeAndAddDuplicate(clip)) clip = doubled;
  }
  // Tests the length after doubling: a 2-second recording that was doubled is compared as 4
  // seconds and may miss the phrase for that reason.
  if (clip->Length() < TweakAudioMaxSeconds && ab.TweakAudioForAlternativeLanguage) {
    const Platform::Ref<Platform::AudioClip> phrase =
        neighbours_.PhraseClip ? neighbours_.PhraseClip(ab.TweakAudioForAlternativeLanguageTid)
                               : Platform::Ref<Platform::AudioClip>{};
    if (!phrase) {
      Quarn::LogUtil::LogWarning(*this, "No phrase clip " + ab.TweakAudioForAlternativeLanguageTid +
                                            "; the clip goes on without it.");
    } else if (const auto prefixed = PrefixWithPhrase(clip, phrase)) {
      clip = prefixed;
      Quarn::LogUtil::Log(*this, Base::Format("!!! Truncated length {0} channels {1} start={2}",
                                              clip->Length(), clip->Channels(), 0));
    }
  }
  // These arguments are the very object the capture component keeps, so this line decides which
  // clip Recognize and RetryLastRecognition send. It must come before recognitionStarted_, whose
  // listeners may start the recognition at once.
  args->Clip = clip;
  recognitionStarted_.Raise(clip->Length(), args_ ? args_->Tag : std::string());
}

void GoogleRecognitionManager::HandleRecognitionSuccessEvent(
    const std::shared_ptr<RecognitionResponse>& response,
    const std::shared_ptr<NetworkResponse>& network, std::int64_t /*requestId*/) {
  KillTimeout();
  const std::string results = GetAllResults(response);
  ShowMicrophone(false);
  if (canvas_) canvas_->SetResultText(results);
  const std::string message = network ? network->error().value_or("") : std::string();
  // Success uses the same type as failures, marked None; the message is the network error text, or
  // empty.
  auto outcome = Outcome(RecognitionErrorType::None, message, LastRecordDuration());
  outcome->AllResults = results;
  finalResultReceived_.Raise(outcome);
}

void GoogleRecognitionManager::HandleNetworkRequestFailed(
    const std::shared_ptr<NetworkResponse>& network) {
  KillTimeout();
  const std::string text = network ? network->error().value_or("") : std::string();
  // Retries that keep failing with the same text log it once; the texts A, A, B, A give three
  // entries.
  if (!lastLoggedError_ || *lastLoggedError_ != text) {
    lastLoggedError_ = text;
    Quarn::LogUtil::LogError(*this, "Speech recognize end with error " + text);
  }
  const bool isNetwork = network && network->IsNetworkError();
  // While the setting is on, a network failure ends in this branch: listeners hear of the retry
  // but get neither error_ nor recordingFinished_.
  if (args_ && args_->RetryOnNetworkConnections && isNetwork) {
    retryOnNetworkErrorStarted_.Raise();
    if (capture_) {
      try {
        capture_->RetryLastRecognition();
      } catch (const Base::Exception& e) {
        Quarn::LogUtil::LogError(*this, "Retry failed: " + e.Message());
      }
    }
    return;
  }
  ShowMicrophone(false);
  if (canvas_)
    canvas_->SetResultText(std::string("Something went wrong... Try again! \n [") +
                           (isNetwork ? "True" : "False") + "]");
  std::shared_ptr<RecognitionError> outcome;
  // The network flag is tested first, so a connection failure without text isn't taken for
  // silence. Other failures without text count as no voice detected, and this includes a null
  // network, for which the request and response details stay unset.
  if (isNetwork) {
    outcome = Outcome(RecognitionErrorType::Network, text, LastRecordDuration());
  } else if (text.empty()) {
    outcome = Outcome(RecognitionErrorType::ServiceNoVoiceDetected, text, LastRecordDuration());
    if (network && network->request) {
      outcome->RequestTimeUtc = network->request->StartTimeUtc;
      outcome->ResponseTimeUtc = network->request->FinishTimeUtc;
      outcome->RequestBody = network->request->body;
    }
    if (network) outcome->ResponseBody = network->response().value_or("");
  } else {
    outcome = Outcome(RecognitionErrorType::Service, text, LastRecordDuration());
  }
  error_.Raise(outcome);
  recordingFinished_.Raise();
}

std::string GoogleRecognitionManager::GetAllResults(
    const std::shared_ptr<RecognitionResponse>& response) {
  return GetAllResults(response.get());
}

// Joins every alternative of every result in order, each ended by a line break: "cat" and "hat"
// give "cat\nhat\n". A null response gives an empty string.
std::string GoogleRecognitionManager::GetAllResults(const RecognitionResponse* response) {
  std::string text;
  if (response == nullptr) return text;
  for (const SpeechRecognitionResult& result : response->results)
    for (const SpeechRecognitionAlternative& alternative : result.alternatives)
      text += alternative.transcript + "\n";
  return text;
}

// Builds a new clip holding the recording twice and leaves the given one alone; an unreadable clip
// gives an empty handle.
Platform::Ref<Platform::AudioClip> GoogleRecognitionManager::NormalizeAndAddDuplicate(
    const Platform::Ref<Platform::AudioClip>& clip) {
  if (!clip) return {};
  bool read = false;
  std::vector<float> values = ManagerClipValues(*clip, read);
  if (!read) return {};
  const std::size_t half = values.size();
  values.resize(half * 2);
  AudioClipUtil::NormalizePart(values, 0, static_cast<int>(half));
  // Copied after normalizing, so both halves are identical: 4 values fill places 0 to 3 and again
  // 4 to 7. The resize came earlier because it may move the storage and invalidate iterators.
  std::copy_n(values.begin(), half, values.begin() + static_cast<std::ptrdiff_t>(half));
  return ManagerClipOf(values, clip->Channels(), clip->Frequency());
}

// Puts the phrase in front of the recording in a new clip; if either can't be read, the handle is
// empty and the caller keeps its clip.
Platform::Ref<Platform::AudioClip> GoogleRecognitionManager::PrefixWithPhrase(
    const Platform::Ref<Platform::AudioClip>& clip,
    const Platform::Ref<Platform::AudioClip>& phrase) {
  if (!clip || !phrase) return {};
  bool read = false;
  const std::vector<float> recorded = ManagerClipValues(*clip, read);
  if (!read) return {};
  bool phraseRead = false;
  const std::vector<float> spoken = ManagerClipValues(*phrase, phraseRead);
  if (!phraseRead) return {};
  std::vector<float> buffer(spoken.size() + recorded.size());
  std::copy(spoken.begin(), spoken.end(), buffer.begin());
  const int phraseCount = static_cast<int>(spoken.size());
  AudioClipUtil::NormalizePart(buffer, 0, phraseCount - 1);
  // With 8000 phrase values and 16000 recorded ones, the recording starts at index 8000 of 24000.
  std::copy(recorded.begin(), recorded.end(), buffer.begin() + phraseCount);
  AudioClipUtil::NormalizePart(buffer, phraseCount, static_cast<int>(recorded.size()));
  // Takes the recording's channels and frequency. The phrase values are copied without resampling,
  // so the phrase must share that format to keep its speed and pitch.
  return ManagerClipOf(buffer, clip->Channels(), clip->Frequency());
}

}  // namespace Velmoor::App::Wordvale
