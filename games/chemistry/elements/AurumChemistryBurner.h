#pragma once
// Gold on the burner's plate: it melts with the burner's heat ("MoltenIntensity", the highest heat
// seen while the burner is in focus and not sliding) and stays melted when the burner cools, until
// OnReset.

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Chemistry {

class ChemistryBurner;

class AurumChemistryBurner final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* MoltenIntensityParamName = "MoltenIntensity";

  AurumChemistryBurner() = default;

  // Bound in the asset.
  void OnReset();
  float MoltenIntensity() const noexcept { return _moltenIntesity; }

  // The document's field.
  Platform::Ref<Platform::Animator> _animator;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _moltenIntesity = 0.0f;
  Platform::Ref<ChemistryBurner> _burner;
};

}  // namespace Velmoor::App::Chemistry
