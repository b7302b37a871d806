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

class CanvasRendererAlphaSynchronizer : public Platform::MonoBehaviour {
 public:
  CanvasRendererAlphaSynchronizer() = default;
  void Synchronize();

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  Platform::Routine EveryFrameEnd();

  Platform::Ref<Platform::CanvasRenderer> _sourceCanvasRenderer;
  Platform::Ref<Platform::CanvasRenderer> _targetCanvasRenderer;
};

class TextMeshAlphaSynchroniser : public Platform::MonoBehaviour {
 public:
  TextMeshAlphaSynchroniser() = default;
  void Synchronize();

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  Platform::Routine EveryFrameEnd();

  Platform::Ref<Platform::CanvasRenderer> _source;
  Platform::Ref<Platform::RichTextLabel> _target;
};

}  // namespace Quarn::Engine::UI
