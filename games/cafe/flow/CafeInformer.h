#pragma once
// The cafe's scene root, cloned once per visit; the mini-game views are cloned under it.

#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::Cafe {

class CafeController;

class CafeInformer final : public App::MonoControllerInformerBase<CafeController> {
 public:
  CafeInformer() = default;
};

}  // namespace Velmoor::Cafe
