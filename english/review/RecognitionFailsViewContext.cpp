/*
 * Gathers the staging and production settings and picks between the two pairs by a single flag, so
 * address and token are chosen together.
 */
#include "english/review/RecognitionFailsViewContext.h"

#include <cstdlib>

#include "english/speech/SpeechServiceSettings.h"

namespace Velmoor::App::Wordvale {

namespace {

std::string ReviewSetting(const char* name) {
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

RecognitionReviewSettings RecognitionReviewSettings::Current() {
  const SpeechServiceSettings speech = SpeechServiceSettings::Current();
  RecognitionReviewSettings settings;
  settings.stagingUrl = speech.resultsUrl;
  settings.stagingToken = speech.reviewToken;
  settings.productionUrl = ReviewSetting(ProductionUrlSetting);
  settings.productionToken = ReviewSetting(ProductionTokenSetting);
  return settings;
}

std::string RecognitionFailsViewContext::ServerAddress() const {
  // Trims a copy, so the setting stays as configured: "base//" becomes "base", and an empty
  // address stays empty.
  std::string address = useProductionServer_ ? settings_.productionUrl : settings_.stagingUrl;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

const std::string& RecognitionFailsViewContext::ApiToken() const {
  return useProductionServer_ ? settings_.productionToken : settings_.stagingToken;
}

}  // namespace Velmoor::App::Wordvale
