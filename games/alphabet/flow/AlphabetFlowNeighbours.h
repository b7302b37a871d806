#pragma once
// The app's side of the level flow: the root UI controller. Each step does nothing without it.
// The one file of the flow that reaches the shell's singletons; made at start-up into the
// Permanent layer (its StartAttribute) under IAlphabetFlowNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/alphabet/flow/IAlphabetFlowNeighbours.h"

namespace Velmoor::App::Alphabet {

class AlphabetFlowNeighbours final : public Quarn::Service::ServiceBase,
                                     public IAlphabetFlowNeighbours {
 public:
  AlphabetFlowNeighbours() = default;

  Platform::Ref<Platform::Camera> UICamera() override;
  void FadeOutAll(Base::Action<> done) override;
};

}  // namespace Velmoor::App::Alphabet
