#include "framework/storage/localization/LocalizedSiblingOrderSwitcher.h"

#include <algorithm>

#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quarn::Engine::Localization {

void LocalizedSiblingOrderSwitcher::Check() {
  if (!sibling1_ || !sibling2_) return;
  std::shared_ptr<LanguageInfo> language = Localizator::CurrentLanguage();
  if (language == currentLanguage_) return;
  currentLanguage_ = language;
  const bool listed = language && std::find(languages_.begin(), languages_.end(),
                                            language->Name()) != languages_.end();
  (listed ? sibling2_ : sibling1_)->Transform()->SetAsFirstSibling();
}

}  // namespace Quarn::Engine::Localization
