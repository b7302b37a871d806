#include "english/speech/SpeechTypes.h"

#include "base/reflection/Builder.h"
#include "english/speech/AudioEncoding.h"
#include "english/speech/GCSpeechRecognition.h"
#include "english/speech/LanguageCode.h"
#include "english/speech/RecordingCanvas.h"
#include "english/speech/RecordingView.h"
#include "english/speech/SpeechRecognitionConfig.h"

namespace Velmoor::App::Wordvale {

namespace {

void RegisterCaptureTypes(Base::Reflection::ModuleBuilder& m) {
  auto languages = m.Enum<LanguageCode>("Velmoor.App.Wordvale.LanguageCode");
  for (std::size_t i = 0; i < kLanguageCodeCount; ++i) {
    const auto code = static_cast<LanguageCode>(i);
    languages.Value(code, std::string(ToString(code)));
  }
  auto encodings = m.Enum<AudioEncoding>("Velmoor.App.Wordvale.AudioEncoding");
  for (int i = 0; i <= static_cast<int>(AudioEncoding::SPEEX_WITH_HEADER_BYTE); ++i) {
    const auto encoding = static_cast<AudioEncoding>(i);
    encodings.Value(encoding, std::string(ToString(encoding)));
  }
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
}

void RegisterIndicatorTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<RecordingAnswerButton>("Velmoor.App.Wordvale.RecordingAnswerButton")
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
  m.Class<RecordingViewHierarchy>("Velmoor.App.Wordvale.RecordingViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Panel", &RecordingViewHierarchy::Panel)
      .Field("LocalizedMessage", &RecordingViewHierarchy::LocalizedMessage)
      .Field("CanvasGroup", &RecordingViewHierarchy::CanvasGroup)
      .Field("StandardIcon", &RecordingViewHierarchy::StandardIcon)
      .Field("SpeakLouderIcon", &RecordingViewHierarchy::SpeakLouderIcon)
      .Field("PreferedSizeAnimator", &RecordingViewHierarchy::PreferedSizeAnimator)
      .Field("Message", &RecordingViewHierarchy::Message);
}

}  // namespace

void RegisterSpeechTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterCaptureTypes(module);
  RegisterIndicatorTypes(module);
}

}  // namespace Velmoor::App::Wordvale
