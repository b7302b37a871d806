/*
 * Records the microphone into a growing list of samples and, with voice detection on, ends the
 * recording by itself when the talking stops. StartRecord opens a looping capture, and Update must
 * then run often enough to copy out each new part before it is overwritten. Detection leads to
 * BeginTalkingEvent and then EndTalkingEvent; with it off, StopRecord delivers the clip through
 * FinishedRecordEvent. AbortRecord and Dispose discard what was heard.
 */
#include "english/speech/MediaManager.h"

#include <algorithm>

#include "base/Format.h"
#include "english/speech/DeviceMicrophone.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/audio/Microphone.h"
#include "platform/engine/Time.h"

namespace Velmoor::App::Wordvale {

void MediaManager::SelectMicrophone() {
  const std::vector<std::string> devices = Platform::Microphone::Devices();
  // With no device IsCanWork stays false, so StartRecord refuses and each Update looks again.
  if (devices.empty()) return;
  // The sound files of the setting stand in for the device's microphones.
  const auto files = std::find(devices.begin(), devices.end(), DeviceMicrophone::DeviceName);
  device_ = files != devices.end() ? *files : devices.front();
  Quarn::LogUtil::Log("Selected microphone '" + device_ + "'");
  IsCanWork = true;
}

void MediaManager::StartRecord() {
  if (!IsCanWork) SelectMicrophone();
  if (IsRecording || !IsCanWork) {
    Quarn::LogUtil::Log(Base::Format("Can not start! IsRecording:{0} IsCanWork:{1}",
                                     IsRecording ? "True" : "False",
                                     IsCanWork ? "True" : "False"));
    return;
  }
  samples_.clear();
  startTime_ = Platform::Time::UnscaledTime();
  startFrame_ = Platform::Time::FrameCount();
  state_ = RecordingState::StartNoiseDetection;
  if (workingClip_) Platform::Object::Destroy(workingClip_);
  // This is the clip handed to listeners by the previous recording, so one that needs the audio
  // longer must keep its own copy.
  if (voiceClip_) Platform::Object::Destroy(voiceClip_);
  workingClip_ = Platform::Microphone::Start(device_, true, 1, sampleRate_);
  if (!workingClip_) {
    RecordFailedEvent.Raise();
    return;
  }
  previousPosition_ = 0;
  buffer_.assign(static_cast<std::size_t>(workingClip_->Samples()) *
                     static_cast<std::size_t>(workingClip_->Channels()),
                 0.0f);
  IsRecording = true;
  Quarn::LogUtil::Log("IsRecording:True");
  StartedRecordEvent.Raise();
}

Platform::Ref<Platform::AudioClip> MediaManager::MakeClip() const {
  const int channels = std::max(1, workingClip_ ? workingClip_->Channels() : 1);
  const int frames = static_cast<int>(samples_.size()) / channels;
  if (frames <= 0) return {};
  Platform::Ref<Platform::AudioClip> clip =
      Platform::AudioClip::Create("RecordedVoice", frames, channels, sampleRate_, false);
  if (clip) clip->SetData(samples_, 0);
  return clip;
}

void MediaManager::EndRecording(bool raiseEnd) {
  Platform::Ref<Platform::AudioClip> clip;
  // Made first, because the samples are cleared just below.
  if (raiseEnd) clip = MakeClip();
  samples_.clear();
  samples_.shrink_to_fit();
  IsRecording = false;
  Quarn::LogUtil::Log("IsRecording:False");
  Platform::Microphone::End(device_);
  buffer_.clear();
  buffer_.shrink_to_fit();
  if (raiseEnd && clip) {
    voiceClip_ = clip;
    // Raised last, when IsRecording is already false and the microphone has been ended.
    EndTalkingEvent.Raise(clip);
  }
}

void MediaManager::Update() {
  if (!IsCanWork) SelectMicrophone();
  if (!IsRecording || !workingClip_) return;
  const int position = Platform::Microphone::GetPosition(device_);
  workingClip_->GetData(buffer_, 0);
  const int channels = std::max(1, workingClip_->Channels());
  const auto append = [this, channels](int from, int to) {
    if (to <= from) return;
    samples_.insert(samples_.end(), buffer_.begin() + static_cast<long>(from) * channels,
                    buffer_.begin() + static_cast<long>(to) * channels);
  };
  // A position that moved back means the capture wrapped: in a clip of 16000 frames, going from
  // 15800 to 300 adds 200 frames from the tail, then 300 from the head.
  if (position < previousPosition_) {
    append(previousPosition_, workingClip_->Samples());
    append(0, position);
  } else {
    append(previousPosition_, position);
  }
  previousPosition_ = position;
  // Without detection the samples just pile up until StopRecord or AbortRecord.
  if (!IsEnabledVoiceDetection || voiceDetection_ == nullptr) return;

  const float now = Platform::Time::UnscaledTime();
  const bool voice = voiceDetection_->CheckVoiceV2(samples_, channels, workingClip_->Frequency());
  if (voice) lastVoiceTime_ = now;
  MicrophoneAmplitudeChanged.Raise(voiceDetection_->MicrophoneAmplitude(),
                                   voiceDetection_->AverageAmplitude());
  switch (state_) {
    case RecordingState::StartNoiseDetection:
      // A frame without voice must come first, so sound already present at the start does not
      // count as talking.
      if (!voice) state_ = RecordingState::StartVoiceDetection;
      break;
    case RecordingState::StartVoiceDetection:
      if (voice) {
        // samples_ is not cut here, so the final clip also holds what was recorded before the
        // voice was detected.
        state_ = RecordingState::VoiceRecording;
        voiceStartTime_ = now;
        lastVoiceTime_ = now;
        BeginTalkingEvent.Raise();
      }
      break;
    case RecordingState::VoiceRecording:
      // Ends after enough silence, or at the time limit even while the voice goes on: voice found
      // at 12 s with a limit of 5 s ends on the first frame past 17 s.
      if ((!voice && lastVoiceTime_ + SilenceToEndSeconds < now) ||
          voiceStartTime_ + RecordingAfterDetectingTimeout < now)
        EndRecording(true);
      break;
  }
}

void MediaManager::AbortRecord() {
  if (!IsRecording) return;
  EndRecording(false);
}

void MediaManager::StopRecord() {
  if (!IsRecording || !IsCanWork) return;
  // With detection on, a manual stop gives no clip and raises no event. Otherwise the clip has to
  // be made before EndRecording clears the samples.
  Platform::Ref<Platform::AudioClip> clip = IsEnabledVoiceDetection ? Platform::Ref<Platform::AudioClip>{} : MakeClip();
  EndRecording(false);
  if (clip) {
    voiceClip_ = clip;
    FinishedRecordEvent.Raise(clip);
  }
}

void MediaManager::Dispose() {
  if (IsRecording) EndRecording(false);
  if (workingClip_) Platform::Object::Destroy(workingClip_);
  workingClip_ = {};
}

}  // namespace Velmoor::App::Wordvale
