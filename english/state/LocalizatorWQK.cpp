/*
 * Looks up one language by name in the localizer's list and holds the first match in a
 * function-local static that the lookup and Reset share.
 */
#include "english/state/LocalizatorWQK.h"

#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"

namespace Velmoor::App::Wordvale {

namespace {

std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& KeptRoboEnglish() {
  static std::shared_ptr<Quarn::Engine::Localization::LanguageInfo> kept;
  return kept;
}

}  // namespace

std::shared_ptr<Quarn::Engine::Localization::LanguageInfo> LocalizatorWQK::RoboEnglish() {
  auto& kept = KeptRoboEnglish();
  if (kept) return kept;
  if (const auto languages = Quarn::Engine::Localization::Localizator::Languages())
    for (const auto& language : *languages)
      if (language && language->Name() == RoboEnglishName) {
        kept = language;
        break;
      }
  // A miss is not kept: the slot stays null, so the next call searches the list again.
  return kept;
}

void LocalizatorWQK::Reset() { KeptRoboEnglish().reset(); }

}  // namespace Velmoor::App::Wordvale
