#pragma once
// The city game's root view ("Citylife/Prefabs/Citylife.prefab"), cloned once per visit; it has
// nothing of its own.

#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::Citylife {

class CitylifeController;

class CitylifeInformer final : public MonoControllerInformerBase<CitylifeController> {
 public:
  CitylifeInformer() = default;
};

}  // namespace Velmoor::App::Citylife
