#pragma once
// SceneReference: an asset reference whose path names a scene, for the scene loader.

#include "framework/engine/assets/AssetReference.h"

namespace Quarn::Engine {

class SceneReference : public AssetReference<> {
 public:
  using AssetReference<>::AssetReference;
};

}  // namespace Quarn::Engine
