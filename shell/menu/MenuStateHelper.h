#pragma once
// The menu's A/B questions, read from the account by set name and tested by substring, and the
// menu's game order. Without an account every option reads as empty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/content/GameContentId.h"

namespace Velmoor::App::MainMenu {

struct MenuStateHelper {
  static constexpr const char* MainMenuABTests = "MainMenuABTests";
  static constexpr const char* MainMenuWagonAddition = "MainMenuWagonAddition";
  static constexpr const char* MainMenuWagonCaption = "MainMenuWagonCaption";
  static constexpr const char* LearningPlanAutoEnter = "LearningPlanAutoEnter";
  static constexpr const char* TiledMenuBanners = "TiledMenuBanners";
  static constexpr const char* MainMenuSkillsBar = "MainMenuSkillsBar";

  // The account's selected option of the set; empty without one.
  static std::string Option(std::string_view setName);
  // The test name of "MainMenuABTests" contains "NoCrossroad".
  static bool ABTestNotIncludeCrossroad();
  // "MainMenuWagonAddition" naming a game before "=" answers for that game alone; otherwise
  // (logged when malformed) whether "MainMenuABTests" contains "LearningPlan".
  static bool ABTestWagonAdditionIsShowingWagon(GameContentId game);
  // The option's ids between the first "{" and the first "}", split on ",": a number or a
  // member name, else Unknown.
  static std::vector<GameContentId> IdsOfOption(const std::string& option);
  // The menu's order: every id in number order with an empty "MainMenuABTests", else the
  // option's ids; a "MainMenuWagonAddition" of the form name=index moves (or inserts) that game
  // to position index + 1 (one without "=" adds nothing; a malformed one is logged and changes
  // nothing).
  static std::vector<GameContentId> GeneralOrderedList();
};

}  // namespace Velmoor::App::MainMenu
