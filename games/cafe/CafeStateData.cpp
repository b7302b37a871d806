/*
 * Keeps the saved lists free of duplicates by a linear search, with new values going last.
 */
#include "games/cafe/CafeStateData.h"

#include <algorithm>

namespace Velmoor::Cafe {

bool CafeStateData::AddUnique(std::vector<std::string>& list, const std::string& value) {
  if (std::find(list.begin(), list.end(), value) != list.end()) return false;
  list.push_back(value);
  return true;
}

}  // namespace Velmoor::Cafe
