#pragma once
// What a level-based game's state offers the level navigation: whether a level is built, the
// strip, the current level, building a level (which becomes current), clearing the built one
// (nothing without one) and a level's place in the game's level list (−1 when absent).

#include <cstdint>

#include "platform/engine/Object.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App {

class NavigationPanel;

class IGameLevelContainer {
 public:
  virtual ~IGameLevelContainer() = default;
  virtual bool HasController() const = 0;
  virtual Platform::Ref<App::NavigationPanel> NavigationPanel() const = 0;
  virtual Platform::Ref<SelectableLevel> CurrentLevel() const = 0;
  virtual void CreateController(const Platform::Ref<SelectableLevel>& level) = 0;
  virtual void DeactivateController() = 0;
  virtual std::int32_t GetIndexOfLevel(const Platform::Ref<SelectableLevel>& level) const = 0;
};

}  // namespace Velmoor::App
