#include "games/river_boat/ui/BambooViewInformer.h"

#include "platform/engine/MissingComponentException.h"

namespace Velmoor::App::Bamboo {

void BambooViewInformer::Start() {
  const auto require = [](bool present, const char* name) {
    if (!present) throw Platform::MissingComponentException(std::string(name));
  };
  require(static_cast<bool>(BackButton), "BackButton");
  require(static_cast<bool>(HelpButton), "HelpButton");
  require(static_cast<bool>(OutlinePanel), "OutlinePanel");
  require(static_cast<bool>(ContainerOutline), "ContainerOutline");
  require(static_cast<bool>(CargoOutline), "CargoOutline");
  require(static_cast<bool>(GoButton), "GoButton");
  require(static_cast<bool>(GoButtonTrigger), "GoButtonTrigger");
  require(static_cast<bool>(HandHint), "HandHint");
  require(static_cast<bool>(DragHandHint), "DragHandHint");
  require(static_cast<bool>(EndGamePanel), "EndGamePanel");
  require(static_cast<bool>(ResetButton), "ResetButton");
  require(static_cast<bool>(ExitButton), "ExitButton");
  require(static_cast<bool>(StandartPanelAlphaGroup), "StandartPanelAlphaGroup");
}

}  // namespace Velmoor::App::Bamboo
