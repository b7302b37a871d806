/*
 * Sends audio clips for recognition and sorts the answers into events. Recognize checks its input,
 * converts the clip, builds the body and hands it to the networking object; the answer arrives
 * later through that object's response event, in HandleResponse. Init must have been called for
 * answers to be heard, and SetConfig before the first Recognize. Exactly one event is raised per
 * response.
 */
#include "english/speech/SpeechRecognitionManager.h"

#include "base/Errors.h"
#include "english/speech/AudioConvert.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/net/Url.h"

namespace Velmoor::App::Wordvale {

namespace {

// Adds the key with the separator the address needs: "a" becomes "a?key=k", and "a?b=1" becomes
// "a?b=1&key=k". The key is escaped so that a reserved character can't break the query.
std::string WithSpeechKey(const std::string& address, const std::string& key) {
  return address + (address.find('?') == std::string::npos ? "?key=" : "&key=") +
         Platform::Net::Escape(key);
}

}  // namespace

// The handler captures this directly, so the manager must stay in place until Dispose ends the
// subscription.
void SpeechRecognitionManager::Init() {
  responses_ = networking_.NetworkResponseEvent.Subscribe(
      [this](const std::shared_ptr<NetworkResponse>& response) { HandleResponse(response); });
}

// Unsubscribes first, so nothing reported while aborting can reach HandleResponse.
void SpeechRecognitionManager::Dispose() {
  responses_.Dispose();
  networking_.Abort();
}

RecognitionRequest SpeechRecognitionManager::BuildRequest(
    const std::string& content, const std::vector<std::vector<std::string>>& contexts,
    LanguageCode language, LanguageCode alternativeLanguage) const {
  // Throws std::bad_optional_access without a configuration. Recognize has checked by then; a
  // direct caller must do so itself.
  const Config& config = config_.value();
  RecognitionRequest request;
  request.config.encoding = std::string(ToString(config.audioEncoding));
  request.config.sampleRateHertz = config.sampleRate;
  request.config.languageCode = ToServiceTag(language);
  // The alternative is listed only when it differs: en_US for both leaves the list empty.
  if (alternativeLanguage != language)
    request.config.alternativeLanguageCodes = {ToServiceTag(alternativeLanguage)};
  request.config.maxAlternatives = config.maxAlternatives;
  request.config.profanityFilter = config.isEnabledProfanityFilter;
  // Each inner list becomes a speech context of its own; the phrases are not merged into one.
  for (const std::vector<std::string>& phrases : contexts)
    request.config.speechContexts.push_back({phrases});
  request.config.enableWordTimeOffsets = config.isEnabledWordTimeOffsets;
  request.config.model = model_.empty() ? RecognitionConfig::DefaultModel : model_;
  request.audio.content = content;
  return request;
}

// The checks and the choice of address come before the conversion, so bad input throws before any
// audio is converted or sent. The address argument is used only for the plain recognize; the
// long-running one goes to the service host set with SetServiceHost.
std::int64_t SpeechRecognitionManager::Recognize(
    const std::string& address, const Platform::Ref<Platform::AudioClip>& clip,
    const std::vector<std::vector<std::string>>& contexts, LanguageCode language,
    LanguageCode alternativeLanguage) {
  if (!config_) throw Base::NotImplementedException("Config isn't seted! Use SetConfig method!");
  if (!clip) throw Base::NotImplementedException("AudioClip isn't seted!");
  std::string url;
  switch (config_->recognitionType) {
    case GoogleNetworkType::SPEECH_RECOGNIZE:
      url = WithSpeechKey(address, apiKey_);
      break;
    case GoogleNetworkType::SPEECH_LONGRECOGNIZE:
      url = WithSpeechKey(serviceHost_ + LongRecognizePath, apiKey_);
      break;
    default:
      throw Base::NotSupportedException("GET_OPERATION doesn't supported!");
  }
  const std::string content = AudioConvert::Convert(
      clip, config_->audioEncoding, config_->useVolumeMultiplier, config_->audioVolumeMultiplier);
  const std::string body =
      BuildRequest(content, contexts, language, alternativeLanguage).ToJsonText();
  std::vector<std::pair<std::string, std::string>> headers;
  // The package name and key signature go as headers, and only when the configuration asks for
  // them; otherwise the header list is empty.
  if (config_->enabledAndroidCertificateCheck) {
    headers.emplace_back("X-Android-Package", config_->packageName);
    headers.emplace_back("X-Android-Cert", config_->keySignature);
  }
  // The request type is passed along because HandleResponse needs it on the response to choose the
  // word to look for and the event to raise.
  return networking_.SendRequest(url, body, config_->recognitionType, headers);
}

// The answer's text alone decides between success and failure; the response's error text is only
// logged. A missing text counts as empty and so as a failure.
void SpeechRecognitionManager::HandleResponse(const std::shared_ptr<NetworkResponse>& response) {
  const std::string text = response->response().value_or("");
  if (fullDebugLog_)
    Quarn::LogUtil::Log("Recognition v1:" + response->error().value_or("") + "\n" + text);
  const GoogleNetworkType type = response->recognitionType();
  // A plain recognize is expected to contain "results", the other two types "name". This is a
  // search in the raw text, done before parsing, so an answer lacking the word fails even if it is
  // valid JSON.
  const char* word = type == GoogleNetworkType::SPEECH_RECOGNIZE ? "results" : "name";
  if (text.find(word) == std::string::npos) {
    NetworkRequestFailedEvent(response);
    return;
  }
  std::shared_ptr<RecognitionResponse> answer = RecognitionResponse::Parse(text);
  if (!answer) {
    // "results" inside text that is not JSON: as good as no answer.
    NetworkRequestFailedEvent(response);
    return;
  }
  // Listeners get the parsed answer together with the raw response and its packet index, by which
  // they can match it to a request.
  switch (type) {
    case GoogleNetworkType::SPEECH_RECOGNIZE:
      RecognitionSuccessEvent(answer, response, response->netPacketIndex());
      break;
    case GoogleNetworkType::SPEECH_LONGRECOGNIZE:
      LongRecognitionSuccessEvent(answer, response, response->netPacketIndex());
      break;
    case GoogleNetworkType::GET_OPERATION:
      GetOperationDataSuccessEvent(answer, response, response->netPacketIndex());
      break;
  }
}

}  // namespace Velmoor::App::Wordvale
