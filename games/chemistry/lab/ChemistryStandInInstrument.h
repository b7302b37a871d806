#pragma once
// The laboratory's one instrument until the standard ones come: it stands where the teleport
// will, so that the next-element control shows once it has been in the middle. It has no element
// object and no slider of its own.

#include "games/chemistry/lab/LaboratoryInstrumentBase.h"

namespace Velmoor::App::Chemistry {

class ChemistryStandInInstrument final : public LaboratoryInstrumentBase {
 public:
  ChemistryStandInInstrument() = default;

  Chemistry::InstrumentType InstrumentType() const override {
    return Chemistry::InstrumentType::Teleport;
  }

 protected:
  void UpdateAnimator(const Platform::Ref<Platform::Animator>&) override {}
};

}  // namespace Velmoor::App::Chemistry
