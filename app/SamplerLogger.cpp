/*
 * Counts each click and logs it with this component as context.
 */
#include "app/SamplerLogger.h"

#include "platform/engine/Debug.h"

namespace App {

void SamplerLogger::LogButtonClick() {
  ++clicks_;
  Platform::Debug::Log("Sampler button clicked", this);
}

}  // namespace App
