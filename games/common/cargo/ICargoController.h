#pragma once
// What a container's listener asks of a cargo: is it free to enter, and let it enter.

#include "base/Event.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App::Common {

class ICargoController : public virtual IController {
 public:
  virtual Base::Event<ICargoController&>& DragBegan() = 0;
  virtual Base::Event<ICargoController&>& ContainerEnter() = 0;
  // Base::InvalidOperationException when !CanEnter().
  virtual void Enter() = 0;
  // Neither placed nor flying back.
  virtual bool CanEnter() const = 0;
};

}  // namespace Velmoor::App::Common
