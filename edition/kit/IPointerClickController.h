#pragma once
// A tappable activity object: taps arrive as screen positions (z = 0) through
// OnHandlePointerClick, which raises Click before the object's own handling; while
// IsClickDisabled is set the object ignores taps.

#include "base/Event.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::Marwen::Context::Activities {

class IPointerClickController {
 public:
  virtual ~IPointerClickController() = default;

  virtual bool IsClickDisabled() const = 0;
  virtual void SetIsClickDisabled(bool value) = 0;
  virtual Base::Event<Platform::Vector3>& Click() = 0;
  virtual void OnHandlePointerClick(const Platform::Vector3& position) = 0;
};

}  // namespace Velmoor::Marwen::Context::Activities
