/*
 * Turns the option texts the account holds for the menu's experiments into yes-or-no answers and a
 * game order. Each question reads its option afresh through Option, so nothing is cached here and
 * a missing account looks the same as an empty option. The wagon addition is parsed in two places,
 * by rules that differ.
 */
#include "shell/menu/MenuStateHelper.h"

#include <algorithm>

#include "base/Parse.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/backend/account/AbTestsHelper.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::MainMenu {

namespace {
// Keeps empty parts and returns at least one, so parts[0] exists even for empty text; "a,,b" gives
// "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Blank text leaves early because a start of npos would make substr throw.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void LogWagonAdditionError(const std::string& option) {
  Quarn::LogUtil::LogError("Error parsing value for MainMenuWagonAddition value = " + option);
}
}  // namespace

std::string MenuStateHelper::Option(std::string_view setName) {
  const auto account = Quarn::Service::IService::GetOrNull<FunvaleAccount>();
  if (!account) return {};
  return account->GetAbTestSelectedOptionBySetName(setName).value_or(std::string());
}

bool MenuStateHelper::ABTestNotIncludeCrossroad() {
  const auto name = Rarerar::Account::AbTestsHelper::GetAbTestName(Option(MainMenuABTests));
  return name && name->find("NoCrossroad") != std::string::npos;
}

bool MenuStateHelper::ABTestWagonAdditionIsShowingWagon(GameContentId game) {
  const std::string addition = Option(MainMenuWagonAddition);
  if (!addition.empty() && addition.find('=') != std::string::npos) {
    const auto parts = Split(addition, '=');
    const auto named = GameContentIds::Parse(parts[0]);
    // Comparing with the name rejects a number that Parse would take, and the text is then logged
    // as malformed. A second "=" passes here, while GeneralOrderedList insists on exactly two
    // parts.
    if (parts.size() >= 2 && named && GameContentIds::Name(*named) == parts[0])
      return game == *named;
    LogWagonAdditionError(addition);
  }
  return Option(MainMenuABTests).find("LearningPlan") != std::string::npos;
}

// "Test{3, 5}" parses "3" and "5" after trimming, while "{}" yields a single Unknown, because
// splitting nothing still gives one part.
std::vector<GameContentId> MenuStateHelper::IdsOfOption(const std::string& option) {
  std::vector<GameContentId> ids;
  const std::size_t open = option.find('{');
  const std::size_t close = option.find('}');
  if (open == std::string::npos || close == std::string::npos || close < open) return ids;
  for (const std::string& part : Split(option.substr(open + 1, close - open - 1), ','))
    ids.push_back(GameContentIds::Parse(Trimmed(part)).value_or(GameContentId::Unknown));
  return ids;
}

std::vector<GameContentId> MenuStateHelper::GeneralOrderedList() {
  const std::string option = Option(MainMenuABTests);
  std::vector<GameContentId> order;
  if (option.empty()) {
    // Unknown is dropped only on this path; ids of the option that do not parse stay in the order
    // as Unknown.
    for (GameContentId id : GameContentIds::All())
      if (id != GameContentId::Unknown) order.push_back(id);
  } else {
    order = IdsOfOption(option);
  }
  // An option without "=" (such as "Addition_None") adds nothing and is no error.
  const std::string addition = Option(MainMenuWagonAddition);
  if (addition.find('=') == std::string::npos) return order;
  const auto parts = Split(addition, '=');
  const auto game = parts.size() == 2 ? GameContentIds::Parse(parts[0]) : std::nullopt;
  std::int32_t index = 0;
  if (!game || parts.size() != 2 || !Base::TryParseInt32(parts[1], index) || index < -1) {
    LogWagonAdditionError(addition);
    return order;
  }
  // The game leaves first, duplicates included, so the position counts only the other games: in A,
  // B, C the addition "C=0" gives A, C, B. An index of -1 puts it first, and 9 is cut to the end.
  order.erase(std::remove(order.begin(), order.end(), *game), order.end());
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(index + 1), order.size());
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), *game);
  return order;
}

}  // namespace Velmoor::App::MainMenu
