#pragma once
// The speech capture component's recognition configuration (one entry of its template's list)
// and the kinds of request its recognizer sends.

#include <string>

#include "english/speech/AudioEncoding.h"
#include "english/speech/LanguageCode.h"

namespace Velmoor::App::Wordvale {

enum class GoogleNetworkType { SPEECH_RECOGNIZE = 0, SPEECH_LONGRECOGNIZE = 1, GET_OPERATION = 2 };

struct Config {
  std::string name;
  int sampleRate = 16000;  // Hz: the microphone's and the request's
  bool isEnabledProfanityFilter = false;
  bool isEnabledWordTimeOffsets = false;
  int maxAlternatives = 1;
  AudioEncoding audioEncoding = AudioEncoding::LINEAR16;
  LanguageCode defaultLanguage = LanguageCode::en_US;
  LanguageCode alternativeLanguage = LanguageCode::en_US;
  GoogleNetworkType recognitionType = GoogleNetworkType::SPEECH_RECOGNIZE;
  double voiceDetectionThreshold = 0;
  bool useVolumeMultiplier = false;
  float audioVolumeMultiplier = 1;
  bool enabledAndroidCertificateCheck = false;
  std::string keySignature;
  std::string packageName = "com.companyname.appname";
};

}  // namespace Velmoor::App::Wordvale
