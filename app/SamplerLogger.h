#pragma once
// The sampler scene's witness: its button's click calls LogButtonClick, which writes
// "Sampler button clicked" to the log, so that a run (or a test) can see the tap arrive.

#include "platform/engine/MonoBehaviour.h"

namespace App {

class SamplerLogger final : public Platform::MonoBehaviour {
 public:
  void LogButtonClick();
  int Clicks() const noexcept { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace App
