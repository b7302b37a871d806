#pragma once
// Wipes from one object to another: a horizontal line rises from the bottom of both objects'
// area to its top; below it the target shows, above it the source, and a row of emitters rides
// the line.
//
// StartPlay switches the sprites and skeletons of both objects to copies of their materials with
// the masked shaders (source reference 0, target 1) and grows a stencil-writing mask mesh, parented
// to the target, from the bottom edge up to the line. When the wipe ends (or StopPlay jumps to
// its end) the emitters stop, the target goes back to reference 0 so that it shows everywhere,
// and the mask is destroyed with its emitters. Hiding the source afterwards is the caller's
// business. Other renderers are not masked.

#include <vector>

#include "games/river_boat/wipe/DissaperanceInitArgs.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class MeshFilter;
class Renderer;
}  // namespace Platform

namespace Velmoor::App::Bamboo {

class DissapearanceController {
 public:
  static constexpr int MaxParticleSystems = 50;

  DissapearanceController(Platform::Ref<Platform::GameObject> source,
                          Platform::Ref<Platform::GameObject> target, DissaperanceInitArgs args);
  ~DissapearanceController();
  DissapearanceController(const DissapearanceController&) = delete;
  DissapearanceController& operator=(const DissapearanceController&) = delete;

  // Prepares and starts the wipe; the running sequence.
  Platform::Sequence StartPlay();
  // Kills the wipe at its end: the end step runs.
  void StopPlay();

  // The wiped area: its bottom centre and its size (z 0), known once StartPlay ran.
  const Platform::Vector3& StartPosition() const noexcept { return _startPosition; }
  const Platform::Vector3& BoundSize() const noexcept { return _boundSize; }
  // The mask while the wipe runs (none before and after).
  Platform::Ref<Platform::GameObject> Mask() const;

 private:
  void SwitchShaders(const std::vector<Platform::Ref<Platform::Renderer>>& renderers,
                     int reference);
  Platform::Sequence PlayAnimation();
  void SetMaskHeight(float t);
  void Finish();

  DissaperanceInitArgs _args;
  Platform::Ref<Platform::GameObject> _source;
  Platform::Ref<Platform::GameObject> _target;
  Platform::Vector3 _startPosition;
  Platform::Vector3 _boundSize;
  std::vector<Platform::Ref<Platform::Renderer>> _sourceRenderers;
  std::vector<Platform::Ref<Platform::Renderer>> _destinationRenderers;
  Platform::Ref<Platform::MeshFilter> _maskMeshFilter;
  Platform::Sequence _animationSequence;
};

}  // namespace Velmoor::App::Bamboo
