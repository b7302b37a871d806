/*
 * Declares the speech types to the reflection module builder under fixed string names. The one
 * public function runs two file-local helpers on the same builder: the first declares enums, data
 * structs and scene components with their fields, the second declares the service interface and
 * the service classes by their bases alone. Nothing is kept here between calls; all results go
 * into the builder.
 */
#include <string>

#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/GoogleRecognitionManager.h"
#include "english/speech/RecognitionAbTest.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/speech/RecognitionResultUpload.h"
#include "english/speech/RecordingCanvas.h"
#include "english/speech/SpeechRecognitionConfig.h"

namespace Velmoor::App::Wordvale::detail {

namespace {

// Each field pairs a string with a member pointer. The compiler checks only the pointer, so
// renaming a member leaves the registered string as it was, and a typo in the string still
// compiles.
void RegisterCaptureTypes(Base::Reflection::ModuleBuilder& m) {
  auto language = m.Enum<LanguageCode>("Velmoor.App.Wordvale.LanguageCode");
  // Walks the numeric values instead of listing the enumerators, so LanguageCode must run from 0
  // without gaps and kLanguageCodeCount must equal its size. With a count of 3 the casts give
  // values 0, 1 and 2. The registered name is the text of ToString, so changing that text changes
  // the name here too.
  for (std::size_t i = 0; i < kLanguageCodeCount; ++i) {
    const auto code = static_cast<LanguageCode>(i);
    language.Value(code, std::string(ToString(code)));
  }
  auto encoding = m.Enum<AudioEncoding>("Velmoor.App.Wordvale.AudioEncoding");
  // The upper bound is inclusive: SPEEX_WITH_HEADER_BYTE has to stay the last encoding. An
  // enumerator added after it would not be registered until this bound moves.
  for (int i = 0; i <= static_cast<int>(AudioEncoding::SPEEX_WITH_HEADER_BYTE); ++i) {
    const auto value = static_cast<AudioEncoding>(i);
    encoding.Value(value, std::string(ToString(value)));
  }
  // Listed by hand, unlike the two enums above, so a new enumerator needs its own line here.
  m.Enum<GoogleNetworkType>("Velmoor.App.Wordvale.GoogleNetworkType")
      .Value(GoogleNetworkType::SPEECH_RECOGNIZE, "SPEECH_RECOGNIZE")
      .Value(GoogleNetworkType::SPEECH_LONGRECOGNIZE, "SPEECH_LONGRECOGNIZE")
      .Value(GoogleNetworkType::GET_OPERATION, "GET_OPERATION");
  m.Struct<Config>("Velmoor.App.Wordvale.Config")
      .DefaultConstructor()
      .Field("name", &Config::name)
      .Field("sampleRate", &Config::sampleRate)
      .Field("isEnabledProfanityFilter", &Config::isEnabledProfanityFilter)
      .Field("isEnabledWordTimeOffsets", &Config::isEnabledWordTimeOffsets)
      .Field("maxAlternatives", &Config::maxAlternatives)
      .Field("audioEncoding", &Config::audioEncoding)
      .Field("defaultLanguage", &Config::defaultLanguage)
      .Field("alternativeLanguage", &Config::alternativeLanguage)
      .Field("recognitionType", &Config::recognitionType)
      .Field("voiceDetectionThreshold", &Config::voiceDetectionThreshold)
      .Field("useVolumeMultiplier", &Config::useVolumeMultiplier)
      .Field("audioVolumeMultiplier", &Config::audioVolumeMultiplier)
      .Field("enabledAndroidCertificateCheck", &Config::enabledAndroidCertificateCheck)
      .Field("keySignature", &Config::keySignature)
      .Field("packageName", &Config::packageName);
  m.Class<GCSpeechRecognition>("Velmoor.App.Wordvale.GCSpeechRecognition")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("configs", &GCSpeechRecognition::configs)
      .Field("currentConfigIndex", &GCSpeechRecognition::currentConfigIndex)
      .Field("isDontDestroyOnLoad", &GCSpeechRecognition::isDontDestroyOnLoad)
      .Field("isFullDebugLogIfError", &GCSpeechRecognition::isFullDebugLogIfError)
      .Field("isUseAPIKeyFromPrefab", &GCSpeechRecognition::isUseAPIKeyFromPrefab)
      .Field("apiKey", &GCSpeechRecognition::apiKey);
  // The registered name differs from the C++ type name: a lookup by string has to use
  // AnswerButtonHierarchy.
  m.Struct<RecordingAnswerButton>("Velmoor.App.Wordvale.AnswerButtonHierarchy")
      .DefaultConstructor()
      .Field("TitleText", &RecordingAnswerButton::TitleText)
      .Field("Button", &RecordingAnswerButton::Button);
  m.Class<RecordingCanvas>("Velmoor.App.Wordvale.RecordingCanvas")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("ResultText", &RecordingCanvas::ResultText)
      .Field("EmulatorPanel", &RecordingCanvas::EmulatorPanel)
      .Field("CorrectAnswer", &RecordingCanvas::CorrectAnswer)
      .Field("NotCorrectAnswer", &RecordingCanvas::NotCorrectAnswer)
      .Field("NetworkErrorButton", &RecordingCanvas::NetworkErrorButton)
      .Field("ServiceErrorButton", &RecordingCanvas::ServiceErrorButton)
      .Field("MicrophoneImage", &RecordingCanvas::MicrophoneImage)
      .Field("MicrophoneLevel", &RecordingCanvas::MicrophoneLevel);
}

// These types get neither a default constructor nor fields, so the builder learns only their names
// and how they relate to their bases and interfaces.
void RegisterRecognitionServices(Base::Reflection::ModuleBuilder& m) {
  using Quarn::Service::IService;
  using Quarn::Service::ServiceBase;
  m.Interface<IRecognitionManager>("Velmoor.App.Wordvale.IRecognitionManager")
      .Interface<IService>();
  // The link to IRecognitionManager is what ties this class to the interface declared just above;
  // the other services here have only ServiceBase.
  m.Class<GoogleRecognitionManager>("Velmoor.App.Wordvale.GoogleRecognitionManager")
      .Base<ServiceBase>()
      .Interface<IRecognitionManager>();
  m.Class<RecognitionResultUploader>("Velmoor.App.Wordvale.RecognitionResultUploader")
      .Base<ServiceBase>();
  m.Class<RecognitionAvailabilityService>("Velmoor.App.Wordvale.RecognitionAvailabilityService")
      .Base<ServiceBase>();
  m.Class<RecognitionAbTest>("Velmoor.App.Wordvale.RecognitionAbTest").Base<ServiceBase>();
}

}  // namespace

void RegisterWordvaleSpeechTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterCaptureTypes(module);
  RegisterRecognitionServices(module);
}

}  // namespace Velmoor::App::Wordvale::detail
