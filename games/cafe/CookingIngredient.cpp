/*
 * Looks the table row up by Name on each call instead of keeping a pointer to it.
 */
#include "games/cafe/CookingIngredient.h"

#include "games/cafe/CafeGameData.h"

namespace Velmoor::Cafe {

const IngredientData* CookingIngredient::Data() const { return CafeGameData::GetIngredientData(Name); }

}  // namespace Velmoor::Cafe
