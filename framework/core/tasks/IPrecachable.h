#pragma once
// Something that can prepare itself before it is first shown (a visual effect, a configuration
// asset): Precache gives the routine that does it step by step, or none (an empty routine) when
// there is nothing (more) to prepare.

#include "platform/engine/Routine.h"

namespace Quarn {

class IPrecachable {
 public:
  virtual ~IPrecachable() = default;
  virtual Platform::Routine Precache() = 0;
};

}  // namespace Quarn
