/*
 * Begin swaps in a fresh empty table, and Verify reads none of its arguments and never calls back.
 */
#include "shell/content/localization/FVLocalizatorTextsVerifier.h"

namespace Velmoor::App {

// A copy of the earlier shared pointer keeps its old table, because a new object is made instead
// of clearing the existing one.
void FVLocalizatorTextsVerifier::Begin() { seen_ = std::make_shared<Seen>(); }

void FVLocalizatorTextsVerifier::Verify(
    const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& /*info*/,
    std::string_view /*key*/, std::string_view /*value*/,
    const Platform::Ref<Quarn::Engine::Localization::ILocalizatorTextsProvider>& /*provider*/,
    Quarn::Engine::Localization::ILocalizatorVerifierCallback& /*callback*/) {}

}  // namespace Velmoor::App
