#include "shell/content/FunvaleConfig.h"

#include "shell/content/GameContentBase.h"

namespace Velmoor::App {

std::vector<Platform::Ref<AppContentBase>> FunvaleConfig::AppContents() const {
  std::vector<Platform::Ref<AppContentBase>> contents;
  if (!_appContentsCollector) return contents;
  for (const Platform::Ref<AppContentBase>& content : _appContentsCollector->_items)
    if (content) contents.push_back(content);
  return contents;
}

Platform::Ref<GameContentBase> FunvaleConfig::GetContentBySaveName(
    const std::string& saveName) const {
  for (const Platform::Ref<AppContentBase>& content : AppContents()) {
    Platform::Ref<GameContentBase> game = content.As<GameContentBase>();
    if (game && game->ServerSaveName() == saveName) return game;
  }
  return {};
}

Platform::Ref<AppContentBase> FunvaleConfig::GetContentById(GameContentId id) const {
  for (const Platform::Ref<AppContentBase>& content : AppContents())
    if (content->ID() == id) return content;
  return {};
}

}  // namespace Velmoor::App
