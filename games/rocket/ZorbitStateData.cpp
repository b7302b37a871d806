/*
 * Keeps the names of newly won parts as a list without duplicates, searched linearly and held in
 * the order of adding.
 */
#include "games/rocket/ZorbitStateData.h"

#include <algorithm>

namespace Velmoor::App::Zorbit {

void ZorbitStateData::AddNewPart(const std::string& partName) {
  if (!NewParts) NewParts.emplace();
  if (std::find(NewParts->begin(), NewParts->end(), partName) == NewParts->end())
    NewParts->push_back(partName);
}

void ZorbitStateData::RemoveNewPart(const std::string& partName) {
  if (!NewParts) return;
  const auto found = std::find(NewParts->begin(), NewParts->end(), partName);
  // Erasing one match is enough because AddNewPart never stores a name twice. Removing the last
  // name leaves an empty list, not an absent one.
  if (found != NewParts->end()) NewParts->erase(found);
}

bool ZorbitStateData::IsNewPart(const std::string& partName) const {
  return NewParts && std::find(NewParts->begin(), NewParts->end(), partName) != NewParts->end();
}

}  // namespace Velmoor::App::Zorbit
