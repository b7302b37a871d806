#pragma once
// The speech capture component's recognizer: builds the V1 recognize request of a clip (the
// configuration's encoding, rate and languages, the speech contexts as phrase hints, the model)
// and routes the answers: one that contains "results" is a success, anything else a failure.
// The API key goes into the address only; the address is never logged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/speech/Networking.h"
#include "english/speech/RecognitionRequest.h"
#include "english/speech/RecognitionResponse.h"
#include "english/speech/SpeechRecognitionConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class SpeechRecognitionManager {
 public:
  using Success = Base::Event<const std::shared_ptr<RecognitionResponse>&,
                              const std::shared_ptr<NetworkResponse>&, std::int64_t>;
  static constexpr const char* LongRecognizePath = "/v1/speech:longrunningrecognize";

  Success RecognitionSuccessEvent;
  Success LongRecognitionSuccessEvent;
  Success GetOperationDataSuccessEvent;
  Base::Event<const std::shared_ptr<NetworkResponse>&> NetworkRequestFailedEvent;

  void Init();
  void Update() { networking_.Update(); }
  void Dispose();

  void SetConfig(std::optional<Config> config) { config_ = std::move(config); }
  const std::optional<Config>& CurrentConfig() const { return config_; }
  Config* MutableConfig() { return config_ ? &*config_ : nullptr; }
  void SetModel(std::string model) { model_ = std::move(model); }
  const std::string& Model() const { return model_; }
  void SetApiKey(std::string key) { apiKey_ = std::move(key); }
  void SetFullDebugLogIfError(bool on) { fullDebugLog_ = on; }
  // Where the long-running recognize goes (the speech host).
  void SetServiceHost(std::string host) { serviceHost_ = std::move(host); }

  // Sends the clip. Base::NotImplementedException "Config isn't seted! Use SetConfig method!"
  // without a configuration, "AudioClip isn't seted!" without a clip; NotSupportedException for
  // an unknown request type or encoding.
  std::int64_t Recognize(const std::string& address, const Platform::Ref<Platform::AudioClip>& clip,
                         const std::vector<std::vector<std::string>>& contexts,
                         LanguageCode language, LanguageCode alternativeLanguage);
  // The body Recognize sends for that audio content.
  RecognitionRequest BuildRequest(const std::string& content,
                                  const std::vector<std::vector<std::string>>& contexts,
                                  LanguageCode language, LanguageCode alternativeLanguage) const;
  void Abort() { networking_.Abort(); }
  Networking& Queue() { return networking_; }

 private:
  void HandleResponse(const std::shared_ptr<NetworkResponse>& response);

  std::optional<Config> config_;
  Networking networking_;
  Base::Subscription responses_;
  std::string model_;
  std::string apiKey_;
  std::string serviceHost_;
  bool fullDebugLog_ = false;
};

}  // namespace Velmoor::App::Wordvale
