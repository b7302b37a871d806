#pragma once
// The English game's analytics vocabulary: a tracker the app's analytics service lists and
// initialises at start. Most operations mark a moment the game reports and send nothing; the
// speech request's duration goes out as "GoogleSpeechAPIRequested".

#include <string>

#include "english/speech/IRecognitionManager.h"
#include "platform/engine/Object.h"
#include "shell/analytics/AnalyticTracker.h"

namespace Velmoor::App::Wordvale {

class LexvaleAnalyticTracker final : public Brisola::Analytics::AnalyticTracker {
 public:
  struct AttemptToSayWordResult {
    static constexpr const char* Success = "Success";
    static constexpr const char* SuccessNative = "SuccessNative";
    static constexpr const char* FailedNoVoiceDetectedByClient = "FailedNoVoiceDetectedByClient";
    static constexpr const char* FailedNoVoiceDetectedByService = "FailedNoVoiceDetectedByService";
    static constexpr const char* FailedNetworkError = "FailedNetworkError";
    static constexpr const char* FailedServiceError = "FailedServiceError";
    static constexpr const char* FailedWordNotRecognized = "FailedWordNotRecognized";
    static constexpr const char* FailedUnknown = "FailedUnknown";
  };

  LexvaleAnalyticTracker() = default;

  // This tracker becomes Instance, then the base keeps the service.
  void Initialize(const Platform::Ref<Brisola::Analytics::AnalyticService>& service) override;
  static const Platform::Ref<LexvaleAnalyticTracker>& Instance() noexcept { return _instance; }

  static void TrackMicrophoneAccessRequested(bool granted);
  static void TrackGoogleSpeechApiRequested(float requestDurationSeconds, const std::string& where);
  static void TrackFailedAttemptToSayWord(const std::string& word, const RecognitionError& error);
  static void TrackAttemptToSayWord(const std::string& word, const std::string& result,
                                    float recordDurationSeconds);
  static void TrackSleepModeActivated();
  static std::string GetAttemptToSayWordResultByErrorType(RecognitionErrorType type);
  void SetRecognitionAbTestId(const std::string& abTestId);

 private:
  static inline Platform::Ref<LexvaleAnalyticTracker> _instance;
};

}  // namespace Velmoor::App::Wordvale
