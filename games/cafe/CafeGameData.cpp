/*
 * Turns the ingredient CSV into one static list of rows and answers look-ups on it. Load fetches
 * the text, and ReadMeals drives the CSV reader through callbacks: one creates the row, one sets
 * its fields through IngredientData::SetParameter, and a nested scheme gathers the meal columns.
 * Bad rows are only marked while reading and dropped afterwards, and then the finished list
 * replaces the old one in one step. The look-ups scan that list in order and return raw pointers
 * into its rows, so a pointer must not be kept across a Load.
 */
#include "games/cafe/CafeGameData.h"

#include <charconv>
#include <exception>
#include <set>
#include <utility>

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/storage/serialization/CsvReadSchemes.h"
#include "framework/storage/serialization/CsvSerializer.h"
#include "games/cafe/CafeConfig.h"

namespace Velmoor::Cafe {

namespace {

using Quarn::LogUtil;
using Quarn::Serialization::Fon::CsvSerializer;

std::vector<std::shared_ptr<IngredientData>>& Table() {
  // Built on first use and empty until a table is read, so earlier look-ups find nothing.
  static std::vector<std::shared_ptr<IngredientData>> table;
  return table;
}

void LogTableError(const std::string& text) { LogUtil::LogError("[CafeGameData] " + text); }

// The number must fill the whole text and fit 32 bits: "-1500" passes, while "12a", " 5", "+5" and
// "" give none.
std::optional<std::int32_t> ParseInt(const std::string& text) {
  std::int32_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, error] = std::from_chars(begin, end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseMealCell(const std::string& cell) {
  if (cell.empty()) return 0;
  // A cell that holds the number 9999999 itself would count as a base too.
  if (cell == "*") return MealSetting::BaseIngredientValue;
  return ParseInt(cell);
}

}  // namespace

void IngredientData::SetParameter(std::string_view name,
                                  Quarn::Serialization::NamedSerializer& serializer) {
  const auto* values = dynamic_cast<Quarn::Serialization::NamedStringValueSerializer*>(&serializer);
  // A serializer that offers no string value counts as an empty cell, which gives the field its
  // default.
  const std::string cell = values && values->CurrentStringValue() ? *values->CurrentStringValue() : "";
  const std::string lower = Base::Text::ToLowerInvariant(cell);
  if (name == "IsAvailableOnStart") {
    if (lower.empty() || lower == "false") {
      IsAvailableOnStart = false;
    } else if (lower == "true") {
      IsAvailableOnStart = true;
    } else {
      // The SetParam callback in ReadMeals catches this and marks the row as bad.
      throw Base::FormatException("IsAvailableOnStart is \"" + cell + "\", not true or false");
    }
  } else if (name == "Usage") {
    static const std::pair<const char*, IngredientUsage> kUsages[] = {
        {"none", IngredientUsage::None},         {"goodteeth", IngredientUsage::GoodTeeth},
        {"strength", IngredientUsage::Strength}, {"badteeth", IngredientUsage::BadTeeth},
        {"fatty", IngredientUsage::Fatty}};
    if (lower.empty()) {
      Usage = IngredientUsage::None;
      return;
    }
    for (const auto& [usageName, usage] : kUsages) {
      if (lower == usageName) {
        Usage = usage;
        return;
      }
    }
    throw Base::FormatException("Usage is \"" + cell + "\", no IngredientUsage");
  }
  // Other headers name no field the game keeps: skipped.
}

const MealSetting* IngredientData::GetMealSetting(const std::string& mealName) const {
  for (const MealSetting& setting : Meals)
    if (setting.Name == mealName) return &setting;
  return nullptr;
}

const std::vector<std::shared_ptr<IngredientData>>& CafeGameData::Ingredients() noexcept {
  return Table();
}

void CafeGameData::Load(CafeConfig& config) {
  const Platform::Ref<Platform::TextAsset> text =
      Quarn::Engine::AssetProvider::Get(config.IngredientsTable);
  if (!text) {
    LogTableError("The ingredient table asset is missing: no ingredients");
    Table().clear();
    return;
  }
  ReadMeals(text->Text());
}

void CafeGameData::ReadMeals(std::string_view text) {
  // Rows with a bad cell are left out whole; the rest of the table stays usable.
  std::set<const IngredientData*> badRows;
  std::vector<std::shared_ptr<IngredientData>> rows;

  CsvSerializer::ReadObjectsFromRowsScheme<IngredientData> scheme;
  // Columns count from 0: the name is column 0, the fields are 1 to 3, and the meals start at 4.
  scheme.ObjectColumn = 0;
  scheme.ParameterColumnStart = 1;
  scheme.ParameterColumnEnd = 3;
  scheme.DataConstructor = [](const std::string& name) {
    auto row = std::make_shared<IngredientData>();
    row->Name = name;
    return row;
  };
  scheme.SetParam = [&badRows](auto& current, IngredientData& row, const std::string& header,
                               const std::string& cell) {
    // Caught for each cell: let through, the exception could reach the handler around ReadCsv,
    // which empties the whole table.
    try {
      current.CsvSerializer->SetParam(row, header, cell);
    } catch (const std::exception& error) {
      LogTableError("Ingredient " + row.Name + ": column " + header + ": " + error.what() +
                    "; the row is left out");
      badRows.insert(&row);
    }
  };
  auto meals = std::make_shared<CsvSerializer::ColumnSpanToArrayScheme<std::vector<MealSetting>>>();
  meals->ColumnStart = 4;
  meals->ColumnSpan = std::nullopt;
  meals->CreateSpan = [](const std::string&) {
    return std::make_shared<std::vector<MealSetting>>();
  };
  meals->OnSpanItemAdd = [&badRows, &scheme](std::int32_t, const std::string& header,
                                             const std::string& cell,
                                             const std::shared_ptr<std::vector<MealSetting>>& list) {
    const std::optional<std::int32_t> value = ParseMealCell(cell);
    if (!value) {
      // The callback is not handed the row, so the one being read comes from the outer scheme,
      // which outlives the read.
      const std::shared_ptr<IngredientData>& row = scheme.CurrentItem;
      LogTableError("Ingredient " + (row ? row->Name : std::string("?")) + ": meal " + header +
                    ": \"" + cell + "\" is neither empty, \"*\" nor a number; the row is left out");
      if (row) badRows.insert(row.get());
      return;
    }
    // Under the header Soup, "-1500" gives {Soup, -1500}, which is terrible as it lies below
    // -1000; "-3" gives a setting that is not.
    list->push_back(MealSetting{header, *value});
  };
  meals->OnReadFinished = [](auto& current, const auto& spans) {
    // The settings were gathered apart from the row; here they are copied into the row the nested
    // scheme belongs to.
    const auto row = current.template GetParentItem<std::shared_ptr<IngredientData>>();
    if (!row) return;
    for (const auto& span : spans)
      if (span) row->Meals.insert(row->Meals.end(), span->begin(), span->end());
  };
  scheme.Schemes = {meals};
  scheme.OnReadFinished = [&rows](auto&, const std::vector<std::shared_ptr<IngredientData>>& all) {
    rows = all;
  };

  try {
    CsvSerializer::ReadCsv(scheme, text);
  } catch (const std::exception& error) {
    LogTableError(std::string("The ingredient table cannot be read: ") + error.what() +
                  "; no ingredients");
    // The old rows go too, so a failed reload leaves an empty table, not the previous one.
    Table().clear();
    return;
  }
  std::vector<std::shared_ptr<IngredientData>> kept;
  kept.reserve(rows.size());
  // Rows are compared by address, so a bad row does not take a good one of the same name with it.
  for (auto& row : rows)
    if (row && !badRows.contains(row.get())) kept.push_back(std::move(row));
  Table() = std::move(kept);
}

const IngredientData* CafeGameData::GetIngredientData(const std::string& name) {
  // The match is exact and case-sensitive; with a duplicate name the first row wins.
  for (const auto& row : Table())
    if (row->Name == name) return row.get();
  return nullptr;
}

const MealSetting* CafeGameData::GetMealSetting(const std::string& ingredientName,
                                                const std::string& mealName) {
  const IngredientData* row = GetIngredientData(ingredientName);
  // An unknown ingredient and an unknown meal both give null, while an empty cell under a known
  // meal gives a setting of 0.
  return row ? row->GetMealSetting(mealName) : nullptr;
}

const IngredientData* CafeGameData::GetBaseIngredientForMeal(const std::string& mealName) {
  for (const auto& row : Table())
    for (const MealSetting& setting : row->Meals)
      if (setting.Name == mealName && setting.IsBaseIngredient()) return row.get();
  return nullptr;
}

const MealSetting* CafeGameData::GetMealForBaseIngredient(const std::string& ingredientName) {
  const IngredientData* row = GetIngredientData(ingredientName);
  if (!row) return nullptr;
  for (const MealSetting& setting : row->Meals)
    if (setting.IsBaseIngredient()) return &setting;
  // Also the answer for an ingredient that is no meal's base, which is what lets
  // OpenAllIngredients unlock it.
  return nullptr;
}

}  // namespace Velmoor::Cafe
