#pragma once
// The cafe's saved progress of one child. The field names are the stored keys, in this order.
// A new record has an empty map and empty lists; TimeOfDay and LastMeal are none until set.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/widgets/data/DataBase.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::Cafe {

class CafeStateData final : public Rarerar::Data::DataBase {
 public:
  CafeStateData() = default;

  // Appends the value unless the list holds it; whether it did.
  static bool AddUnique(std::vector<std::string>& list, const std::string& value);

  // The stored fields. Level and Experience are kept but not used by the game.
  std::int32_t Level = 0;
  std::int32_t Experience = 0;
  std::optional<std::string> TimeOfDay;
  std::optional<std::string> LastMeal;
  // Per ingredient name, how often a healthy ingredient was counted for the tip speech.
  std::map<std::string, std::int32_t> UsedIngredients;
  std::vector<std::string> UnlockedIngredients;
  // Meal asset names.
  std::vector<std::string> UnlockedMeals;
  // Meal display names, each once.
  std::vector<std::string> CookedMeals;
  bool IsTutorialCompleted = false;
};

using CafeStorage = Rarerar::Data::ContentDataController<CafeStateData>;

}  // namespace Velmoor::Cafe
