#pragma once
// What a container's listener asks of it. CargoEnter and CargoExit only report a cargo inside the
// trigger area: the listener decides, testing CanPlace, then calling Place and the cargo's Enter.

#include "base/Event.h"
#include "games/common/cargo/ICargoInformer.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App::Common {

class IContainerController : public virtual IController {
 public:
  using CargoEvent = Base::Event<IContainerController&, const Platform::Ref<ICargoInformer>&>;

  virtual CargoEvent& CargoEnter() = 0;
  virtual CargoEvent& CargoExit() = 0;
  virtual bool CanPlace(const Platform::Ref<ICargoInformer>& cargo) const = 0;
  // Counts the cargo and flies it into place; checks nothing.
  virtual void Place(const Platform::Ref<ICargoInformer>& cargo) = 0;
  virtual bool IsFull() const = 0;
};

}  // namespace Velmoor::App::Common
