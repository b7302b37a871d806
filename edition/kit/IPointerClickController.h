#pragma once
// The edition's tap-driven controllers: a tap report and the operation that applies one, so a tap
// can reach a controller from its own input area or from elsewhere. The position is a screen
// point or a world point, as the implementing controller says.

#include "base/Event.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::Marwen::Context::Activities {

class IPointerClickController {
 public:
  virtual ~IPointerClickController() = default;

  // While set, taps are ignored.
  virtual bool IsClickDisabled() const = 0;
  virtual void SetIsClickDisabled(bool value) = 0;
  virtual Base::Event<Platform::Vector3>& Click() = 0;
  virtual void OnHandlePointerClick(const Platform::Vector3& position) = 0;
};

}  // namespace Velmoor::Marwen::Context::Activities
