/*
 * Registers the cafe's save with the account and unlocks ingredients in bulk. The unlocking reads
 * the CafeGameData table, so the table must be loaded first: with no rows, nothing is added.
 */
#include "games/cafe/CafeGameContent.h"

#include "games/cafe/CafeGameData.h"
#include "games/cafe/CookingIngredient.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::Cafe {

void CafeGameContent::RegisterContentData(App::FunvaleAccount& account) {
  RegisterContentDataInternal<CafeStorage>(account, SaveFilePath());
}

void CafeGameContent::OpenAllIngredients(const CafeConfig& config, CafeStorage& storage) {
  const std::shared_ptr<CafeStateData>& data = storage.Data();
  if (!data) return;
  for (const Platform::Ref<CookingIngredient>& ingredient : config.CookingIngredients()) {
    const IngredientData* row = CafeGameData::GetIngredientData(ingredient->Name);
    if (!row || row->IsAvailableOnStart) continue;
    // The base of a meal, marked "*" in the table, is passed over.
    if (CafeGameData::GetMealForBaseIngredient(row->Name) != nullptr) continue;
    CafeStateData::AddUnique(data->UnlockedIngredients, row->Name);
  }
  storage.FlushBuffers();
}

}  // namespace Velmoor::Cafe
