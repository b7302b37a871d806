#pragma once
// A container that refuses every cargo until Progress has been called LockedUntil times; the
// call that reaches the count invokes ContainerUnlocked, once.

#include <cstdint>

#include "games/common/cargo/SequentialContainerInformer.h"
#include "games/common/cargo/SimpleContainerController.h"

namespace Velmoor::App::Common {

class SequentialContainerController : public SimpleContainerController {
 public:
  bool CanPlace(const Platform::Ref<ICargoInformer>& cargo) const override;
  bool IsUnlocked() const;
  // Counts one placement elsewhere.
  void Progress();

 protected:
  friend struct Velmoor::App::ControllerFactory;
  explicit SequentialContainerController(Platform::Ref<ISequentialContainerInformer> view);

 private:
  std::int32_t _total = 0;
  bool _opened = false;
  Platform::Ref<ISequentialContainerInformer> _sequentialView;
};

}  // namespace Velmoor::App::Common
