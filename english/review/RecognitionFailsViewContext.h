#pragma once
// Which recognition-results service the review tool asks, and with which API token: staging by
// default, production once the screen's toggle says so. Both addresses and tokens are settings,
// never content, and never logged:
//
//   staging      the environment configuration's recognition-results address and review token
//                (--backend points the address at the development backend)
//   production   FUNVALE_REVIEW_PRODUCTION_URL and FUNVALE_REVIEW_PRODUCTION_TOKEN (unset: none)
//
// Addresses are HTTPS base addresses; a trailing "/" is dropped.

#include <string>

namespace Velmoor::App::Wordvale {

struct RecognitionReviewSettings {
  static constexpr const char* ProductionUrlSetting = "FUNVALE_REVIEW_PRODUCTION_URL";
  static constexpr const char* ProductionTokenSetting = "FUNVALE_REVIEW_PRODUCTION_TOKEN";

  std::string stagingUrl;
  std::string stagingToken;
  std::string productionUrl;
  std::string productionToken;

  // From the speech settings and the environment.
  static RecognitionReviewSettings Current();
};

class RecognitionFailsViewContext {
 public:
  RecognitionFailsViewContext() : settings_(RecognitionReviewSettings::Current()) {}
  explicit RecognitionFailsViewContext(RecognitionReviewSettings settings)
      : settings_(std::move(settings)) {}

  bool UseProductionServer() const noexcept { return useProductionServer_; }
  void SetUseProductionServer(bool value) noexcept { useProductionServer_ = value; }

  // Without a trailing "/".
  std::string ServerAddress() const;
  const std::string& ApiToken() const;

 private:
  RecognitionReviewSettings settings_;
  bool useProductionServer_ = false;
};

}  // namespace Velmoor::App::Wordvale
