#pragma once
// A container that accepts a cargo carrying every one of its allowed tags (no tags: any cargo)
// until RequiredAmount have been placed. CurrentAmount never decreases.
//
// Place re-parents the cargo under the container (keeping its world position), moves the
// resolve curve's first point to the cargo, and flies the cargo along the curve on the "Drag"
// sorting layer; on the curve's last section the cargo's renderers get their own layer and
// orders back, and at the end CargoResolve is invoked. Without a curve the cargo stays where it
// was dropped, and a line says so.

#include <cstdint>

#include "games/common/cargo/IContainerController.h"
#include "games/common/cargo/IContainerInformer.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::App::Common {

class SimpleContainerController : public ControllerBase<IContainerInformer>,
                                  public virtual IContainerController {
 public:
  ~SimpleContainerController() override;

  CargoEvent& CargoEnter() override { return _cargoEnter; }
  CargoEvent& CargoExit() override { return _cargoExit; }
  bool CanPlace(const Platform::Ref<ICargoInformer>& cargo) const override;
  void Place(const Platform::Ref<ICargoInformer>& cargo) override;
  bool IsFull() const override;

  std::int32_t CurrentAmount = 0;

 protected:
  friend struct Velmoor::App::ControllerFactory;
  explicit SimpleContainerController(Platform::Ref<IContainerInformer> view);

 private:
  void OnTrigger(const Platform::Ref<Platform::Collider2D>& collider, CargoEvent& event);
  void Resolve(const Platform::Ref<ICargoInformer>& cargo);

  CargoEvent _cargoEnter;
  CargoEvent _cargoExit;
  Base::Subscription _triggerEnterSubscription;
  Base::Subscription _triggerExitSubscription;
};

}  // namespace Velmoor::App::Common
