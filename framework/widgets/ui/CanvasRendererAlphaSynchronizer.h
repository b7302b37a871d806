#pragma once
// Alpha synchronisers: when started and at the end of every frame, the target takes the
// source canvas renderer's alpha: a canvas renderer (CanvasRendererAlphaSynchronizer) or a
// rich-text label (TextMeshAlphaSynchroniser). Missing ends skip the step.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Platform {
class CanvasRenderer;
class RichTextLabel;
}  // namespace Platform

namespace Quarn::Engine::UI {

// Runs Synchronize when started and at the end of every frame after that.
class EndOfFrameSynchronizer : public Platform::MonoBehaviour {
 public:
  virtual void Synchronize() = 0;

 protected:
  EndOfFrameSynchronizer() = default;
  void Start() override;

 private:
  Platform::Routine EveryFrameEnd();
};

class CanvasRendererAlphaSynchronizer : public EndOfFrameSynchronizer {
 public:
  CanvasRendererAlphaSynchronizer() = default;
  void Synchronize() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  Platform::Ref<Platform::CanvasRenderer> _sourceCanvasRenderer;
  Platform::Ref<Platform::CanvasRenderer> _targetCanvasRenderer;
};

class TextMeshAlphaSynchroniser : public EndOfFrameSynchronizer {
 public:
  TextMeshAlphaSynchroniser() = default;
  void Synchronize() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  Platform::Ref<Platform::CanvasRenderer> _source;
  Platform::Ref<Platform::RichTextLabel> _target;
};

}  // namespace Quarn::Engine::UI
