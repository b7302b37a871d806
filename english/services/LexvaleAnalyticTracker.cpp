/*
 * Gives the game one place to report analytics moments and to turn recognition errors into result
 * names. Initialize publishes the object as the shared instance and passes the service to the base
 * class. Of the tracking methods, the speech request one alone builds properties and sends an
 * event; the others have empty bodies and ignore their arguments.
 */
#include "english/services/LexvaleAnalyticTracker.h"

#include <memory>

#include "shell/analytics/AnalyticProperties.h"

namespace Velmoor::App::Wordvale {

void LexvaleAnalyticTracker::Initialize(
    const Platform::Ref<Brisola::Analytics::AnalyticService>& service) {
  // Set before the base call, so Instance() already returns this tracker while the base
  // initialises.
  _instance = Platform::Ref<LexvaleAnalyticTracker>(this);
  AnalyticTracker::Initialize(service);
}

// The moments below are marked where the game reports them; no event goes out for them.
void LexvaleAnalyticTracker::TrackMicrophoneAccessRequested(bool /*granted*/) {}
void LexvaleAnalyticTracker::TrackFailedAttemptToSayWord(const std::string& /*word*/,
                                                         const RecognitionError& /*error*/) {}
void LexvaleAnalyticTracker::TrackAttemptToSayWord(const std::string& /*word*/,
                                                   const std::string& /*result*/,
                                                   float /*recordDurationSeconds*/) {}
void LexvaleAnalyticTracker::TrackSleepModeActivated() {}
void LexvaleAnalyticTracker::SetRecognitionAbTestId(const std::string& /*abTestId*/) {}

void LexvaleAnalyticTracker::TrackGoogleSpeechApiRequested(float requestDurationSeconds,
                                                           const std::string& where) {
  // The duration goes out unconverted: 1.5 seconds is sent as 1.5.
  TrackEvent("GoogleSpeechAPIRequested",
             std::make_shared<Brisola::Analytics::AnalyticProperties>(
                 Brisola::Analytics::AnalyticProperties{{"RequestDuration", requestDurationSeconds},
                                                        {"Where", where}}));
}

// Tells apart who noticed the silence: a recording timeout counts as no voice detected by the
// client, while the service's own finding has a separate name. Error types without a case,
// including ones added later, become FailedUnknown. The success names and FailedWordNotRecognized
// are never returned here.
std::string LexvaleAnalyticTracker::GetAttemptToSayWordResultByErrorType(
    RecognitionErrorType type) {
  switch (type) {
    case RecognitionErrorType::RecordingTimeout:
      return AttemptToSayWordResult::FailedNoVoiceDetectedByClient;
    case RecognitionErrorType::Network:
      return AttemptToSayWordResult::FailedNetworkError;
    case RecognitionErrorType::ServiceNoVoiceDetected:
      return AttemptToSayWordResult::FailedNoVoiceDetectedByService;
    case RecognitionErrorType::Service:
      return AttemptToSayWordResult::FailedServiceError;
    default:
      return AttemptToSayWordResult::FailedUnknown;
  }
}

}  // namespace Velmoor::App::Wordvale
