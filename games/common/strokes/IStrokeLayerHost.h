#pragma once
// What a finger-stroke layer asks of the view that owns it: the camera that turns screen points
// into world points, the stroke settings of the game's configuration, the sound of a stroke under
// the finger and the box that spans the drawing area (the stencil fill covers it). The tracing
// and colouring views implement it; the layers hold it as a plain pointer while the view lives.

#include <cstddef>

#include "platform/engine/Object.h"

namespace Platform {
class BoxCollider2D;
class Camera;
class Material;
}  // namespace Platform
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Common {

// The game-wide stroke settings.
struct StrokeSettings {
  // Template of a stroke's material when the layer has none of its own.
  Platform::Ref<Platform::Material> LineMaterial;
  // World units between two stamps along a stroke.
  float MeshPointStep = 2.0f;
  // Strokes a layer holds at most; the next one is not drawn.
  int MaxLinesCountPerLayer = 1000;

  // A layer holding this many strokes starts no new one.
  bool IsAtStrokeLimit(std::size_t strokeCount) const {
    return static_cast<long long>(strokeCount) >= MaxLinesCountPerLayer;
  }
};

class IStrokeLayerHost {
 public:
  virtual ~IStrokeLayerHost() = default;
  virtual Platform::Ref<Platform::Camera> Camera() const = 0;
  virtual StrokeSettings Settings() const = 0;
  virtual Platform::Ref<Quarn::Sound::Sound> DrawSound() const = 0;
  virtual Platform::Ref<Platform::BoxCollider2D> BoundsCollider() const = 0;
};

}  // namespace Velmoor::App::Common
