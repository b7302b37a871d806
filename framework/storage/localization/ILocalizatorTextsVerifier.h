/*
 * A verifier is handed one text at a time and passes its findings to the callback given with that
 * same call, so it needs no stored link to whoever collects them.
 */
#pragma once
// Checks of every text for authoring tools; the app's run time never calls them.

#include <memory>
#include <string_view>

#include "platform/engine/Object.h"

namespace Quarn::Engine::Localization {

class ILocalizatorTextsProvider;
class LanguageInfo;

class ILocalizatorVerifierCallback {
 public:
  virtual ~ILocalizatorVerifierCallback() = default;
  // The type, key and value are views: an implementation that keeps them for a later report must
  // copy them into strings.
  virtual void OnTidError(std::string_view errorType, const std::shared_ptr<LanguageInfo>& info,
                          std::string_view key, std::string_view value,
                          const Platform::Ref<ILocalizatorTextsProvider>& provider) = 0;
};

class ILocalizatorTextsVerifier {
 public:
  virtual ~ILocalizatorTextsVerifier() = default;
  virtual void Begin() = 0;
  // Returns nothing, so the callback is the one way out for a finding.
  virtual void Verify(const std::shared_ptr<LanguageInfo>& info, std::string_view key,
                      std::string_view value,
                      const Platform::Ref<ILocalizatorTextsProvider>& provider,
                      ILocalizatorVerifierCallback& callback) = 0;
  virtual void End() = 0;
};

}  // namespace Quarn::Engine::Localization
