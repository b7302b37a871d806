/*
 * Copies one object's alpha to another, once at Start and then at the end of each frame, with
 * subclasses supplying the copy itself.
 */
#include "framework/widgets/ui/CanvasRendererAlphaSynchronizer.h"

#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Quarn::Engine::UI {

void EndOfFrameSynchronizer::Start() {
  Synchronize();
  StartCoroutine(EveryFrameEnd());
}

Platform::Routine EndOfFrameSynchronizer::EveryFrameEnd() {
  for (;;) {
    // Suspending here on each pass is what keeps the endless loop from blocking the main thread.
    co_await Platform::EndOfFrame{};
    Synchronize();
  }
}

void CanvasRendererAlphaSynchronizer::Synchronize() {
  if (_sourceCanvasRenderer && _targetCanvasRenderer)
    _targetCanvasRenderer->SetAlpha(_sourceCanvasRenderer->GetAlpha());
}

void TextMeshAlphaSynchroniser::Synchronize() {
  if (_source && _target) _target->SetAlpha(_source->GetAlpha());
}

}  // namespace Quarn::Engine::UI
