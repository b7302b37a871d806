#include "shell/menu/MenuWindowInformerBase.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::MainMenu {

void OpenDailyQuestsWindow(MenuWindowType type) {
  const auto assets = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
  if (!assets ||
      !assets->GetLastCachedBundleAndLoadIfNeeded("dailyquestscustomization-content", false))
    Quarn::LogUtil::LogError("No daily quests window to open from the menu window " +
                             std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace Velmoor::App::MainMenu
