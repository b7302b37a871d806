#pragma once
// The menu's game-section events, sent to the own backend through its tracker. Observer hears
// each one too (name, game id name, seconds or -1), so that tests can follow them without the
// analytics hub.

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "shell/content/GameContentId.h"

namespace Velmoor::App::MainMenu {

struct MenuAnalytics {
  static inline Base::Action<const std::string&, const std::string&, std::int32_t> Observer;

  // "game_section_clicked".
  static void GameSectionClicked(GameContentId id);
  // "game_section_download_started".
  static void GameSectionDownloadStarted(GameContentId id);
  // "game_section_download_finished" with the whole seconds.
  static void GameSectionDownloadEnded(GameContentId id, std::int32_t seconds);
};

}  // namespace Velmoor::App::MainMenu
