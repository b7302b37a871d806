#pragma once
// The app's text verifier: it accepts every text. Begin starts a new table of what was seen,
// shared by all verifiers; nothing fills it yet.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/storage/localization/ILocalizatorTextsVerifier.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/content/bundles/BundlesTypes.h"

namespace Velmoor::App {

class FVLocalizatorTextsVerifier final
    : public Platform::ScriptableObject,
      public Quarn::Engine::Localization::ILocalizatorTextsVerifier {
 public:
  using Seen =
      std::map<std::string,
               std::vector<std::tuple<
                   Platform::Ref<Quarn::Engine::Localization::ILocalizatorTextsProvider>,
                   std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>, std::string>>>;

  void Begin() override;
  void Verify(const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& info,
              std::string_view key, std::string_view value,
              const Platform::Ref<Quarn::Engine::Localization::ILocalizatorTextsProvider>& provider,
              Quarn::Engine::Localization::ILocalizatorVerifierCallback& callback) override;
  void End() override {}

  // The shared table; none before the first Begin.
  static const std::shared_ptr<Seen>& SeenTexts() { return seen_; }

 private:
  friend void Brisola::Funvale::AssetBundles::RegisterBundlesTypes(
      Base::Reflection::ModuleBuilder& m);

  bool _checkDuplicates = false;
  static inline std::shared_ptr<Seen> seen_;
};

}  // namespace Velmoor::App
