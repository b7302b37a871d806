/*
 * Each frame raises a stored melt value to the parent burner's heat and hands it to the animator;
 * only a reset lowers it.
 */
#include "games/chemistry/elements/AurumChemistryBurner.h"

#include <algorithm>

#include "games/chemistry/lab/ChemistryBurner.h"
#include "platform/animation/Animator.h"

namespace Velmoor::App::Chemistry {

void AurumChemistryBurner::Start() { _burner = GetComponentInParent<ChemistryBurner>(true); }

void AurumChemistryBurner::Update() {
  if (!_burner || _burner->IsPaused() || _burner->IsChangingFocus()) return;
  // Heat of 0.3, 0.8, then 0.5 gives 0.3, 0.8 and 0.8.
  _moltenIntesity = std::max(_moltenIntesity, _burner->HeatIntensity());
  if (_animator) _animator->SetFloat(MoltenIntensityParamName, _moltenIntesity);
}

void AurumChemistryBurner::OnReset() { _moltenIntesity = 0.0f; }

}  // namespace Velmoor::App::Chemistry
