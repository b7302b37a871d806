/*
 * Extends the cargo view with access to three renderers, leaving tags, dragging and return flight
 * to CargoInformer.
 */
#pragma once
// A cargo piece drawn as a cut-out picture: its mesh, its outline and its shadow.

#include "games/common/cargo/CargoInformer.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::App::Common {

// Inherits ICargoInformer virtually, so PuzzleCargoInformer, which reaches that interface through
// both of its bases, holds a single copy of it and CargoInformer's overrides serve both paths.
class IPuzzleCargoInformer : public virtual ICargoInformer {
 public:
  virtual Platform::Ref<Platform::MeshRenderer> PuzzleMeshRenderer() const = 0;
  virtual Platform::Ref<Platform::LineRenderer> OutlineLineRenderer() const = 0;
  virtual Platform::Ref<Platform::MeshRenderer> ShadowMeshRenderer() const = 0;
};

class PuzzleCargoInformer : public CargoInformer, public virtual IPuzzleCargoInformer {
 public:
  PuzzleCargoInformer() = default;

  Platform::Ref<Platform::MeshRenderer> PuzzleMeshRenderer() const override {
    return _puzzleMeshRenderer;
  }
  Platform::Ref<Platform::LineRenderer> OutlineLineRenderer() const override {
    return _outlineLineRenderer;
  }
  Platform::Ref<Platform::MeshRenderer> ShadowMeshRenderer() const override {
    return _shadowMeshRenderer;
  }

 private:
  friend void RegisterCargoTypes(Base::Reflection::ModuleBuilder& module);

  // These three are filled through reflection under the names given in RegisterCargoTypes; nothing
  // here searches for them, so one left unset stays null.
  Platform::Ref<Platform::MeshRenderer> _puzzleMeshRenderer;
  Platform::Ref<Platform::LineRenderer> _outlineLineRenderer;
  Platform::Ref<Platform::MeshRenderer> _shadowMeshRenderer;
};

}  // namespace Velmoor::App::Common
