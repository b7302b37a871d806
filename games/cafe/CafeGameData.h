#pragma once
// The cafe's ingredient table: one row per ingredient, read from the configuration's CSV text.
//
//   Name,IsAvailableOnStart,Usage,<any>,Porridge,Soup,...    header: columns 1–3 name record
//   Oats,true,Strength,,*,2                                  fields; from column 4 one meal
//   Candy,,BadTeeth,,-3,-1500                                column each ("*" on its base)
//
// Columns 1–3 set the record's field of the header's name (an unknown header is skipped); every
// meal column gives the row one MealSetting, an empty cell 0, "*" the base value 9999999. A table
// that cannot be read, a bad parameter cell or a bad meal cell is logged: the bad row (or the
// whole unreadable table) is left out and the rest stays. The table is static for the whole app:
// every Load replaces it. Look-ups by a name that is not there give none. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/DataBase.h"

namespace Velmoor::Cafe {

class CafeConfig;

// What an ingredient does for the body (shown in the feeding bubble).
enum class IngredientUsage : std::int32_t { None = 0, GoodTeeth = 1, Strength = 2, BadTeeth = 3, Fatty = 4 };

// One meal column of a row: the meal's asset name and the ingredient's healthfulness in it.
struct MealSetting {
  static constexpr std::int32_t BaseIngredientValue = 9999999;

  bool IsBaseIngredient() const noexcept { return Healthfulness == BaseIngredientValue; }
  bool IsTerribleIngredient() const noexcept { return Healthfulness < -1000; }

  std::string Name;
  std::int32_t Healthfulness = 0;
};

struct IngredientData final : public Quarn::Data::DataBase {
  IngredientData() = default;

  // Column 1–3 headers: "IsAvailableOnStart" and "Usage" (any letter case in the cell), others
  // skipped. A cell that is no value of its field throws Base::FormatException.
  void SetParameter(std::string_view name,
                    Quarn::Serialization::NamedSerializer& serializer) override;
  // The first setting of that meal's asset name; none without one.
  const MealSetting* GetMealSetting(const std::string& mealName) const;

  std::string Name;
  bool IsAvailableOnStart = false;
  IngredientUsage Usage = IngredientUsage::None;
  std::vector<MealSetting> Meals;
};

struct CafeGameData {
  // In table order; replaced by every Load or ReadMeals.
  static const std::vector<std::shared_ptr<IngredientData>>& Ingredients() noexcept;

  // ReadMeals on the text of the configuration's IngredientsTable asset; an empty table (logged)
  // without the asset.
  static void Load(CafeConfig& config);
  static void ReadMeals(std::string_view text);

  static const IngredientData* GetIngredientData(const std::string& name);
  static const MealSetting* GetMealSetting(const std::string& ingredientName,
                                           const std::string& mealName);
  // The first row, in table order, that is the base of that meal.
  static const IngredientData* GetBaseIngredientForMeal(const std::string& mealName);
  // In the first row of that name, the first meal, in column order, it is the base of.
  static const MealSetting* GetMealForBaseIngredient(const std::string& ingredientName);
};

}  // namespace Velmoor::Cafe
