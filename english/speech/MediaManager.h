#pragma once
// The capture component's microphone: records into a looping one-second clip, collects the
// samples of the recording in order across the wrap, and with voice detection runs the speech
// state machine: noise, waiting for voice, voice; the recording ends 0.55 s after the voice was
// last heard or RecordingAfterDetectingTimeout after it began, and the whole recording (the
// noise before and the quiet after included) becomes the end-of-talk clip. Main thread; its
// events come from Update.

#include <string>
#include <vector>

#include "base/Event.h"
#include "english/speech/VoiceDetectionManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

enum class RecordingState { StartNoiseDetection = 0, StartVoiceDetection = 1, VoiceRecording = 2 };

class MediaManager {
 public:
  static constexpr float SilenceToEndSeconds = 0.55f;

  Base::Event<> StartedRecordEvent;
  Base::Event<const Platform::Ref<Platform::AudioClip>&> FinishedRecordEvent;
  Base::Event<> RecordFailedEvent;
  Base::Event<> BeginTalkingEvent;
  Base::Event<const Platform::Ref<Platform::AudioClip>&> EndTalkingEvent;
  Base::Event<double, double> MicrophoneAmplitudeChanged;

  void Init(VoiceDetectionManager* voiceDetection, int sampleRate) {
    voiceDetection_ = voiceDetection;
    sampleRate_ = sampleRate;
  }
  void Update();
  void Dispose();

  void SetVoiceDetection(bool on) { IsEnabledVoiceDetection = on; }
  void SetRecordingAfterDetectingTimeout(float seconds) { RecordingAfterDetectingTimeout = seconds; }
  void StartRecord();
  // Ends a recording without an event.
  void AbortRecord();
  // Ends a recording; without voice detection its clip goes to FinishedRecordEvent.
  void StopRecord();

  const std::string& MicrophoneDevice() const noexcept { return device_; }
  RecordingState State() const noexcept { return state_; }
  const Platform::Ref<Platform::AudioClip>& LatestVoiceClip() const noexcept { return voiceClip_; }
  std::size_t CollectedSamples() const noexcept { return samples_.size(); }

  bool IsEnabledVoiceDetection = false;
  bool IsCanWork = false;
  bool IsRecording = false;
  float RecordingAfterDetectingTimeout = 7;

 private:
  void SelectMicrophone();
  Platform::Ref<Platform::AudioClip> MakeClip() const;
  void EndRecording(bool raiseEnd);

  VoiceDetectionManager* voiceDetection_ = nullptr;
  int sampleRate_ = 16000;
  std::string device_;
  Platform::Ref<Platform::AudioClip> workingClip_;
  Platform::Ref<Platform::AudioClip> voiceClip_;
  std::vector<float> buffer_;
  std::vector<float> samples_;
  int previousPosition_ = 0;
  RecordingState state_ = RecordingState::StartNoiseDetection;
  float startTime_ = 0;
  int startFrame_ = 0;
  float lastVoiceTime_ = 0;
  float voiceStartTime_ = 0;
};

}  // namespace Velmoor::App::Wordvale
