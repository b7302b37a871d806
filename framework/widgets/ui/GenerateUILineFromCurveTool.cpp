/*
 * Samples a path at even steps and replaces the line's points with the result, either from Update
 * or from the path's change event.
 */
#include "framework/widgets/ui/GenerateUILineFromCurveTool.h"

#include <vector>

#include "platform/render/PathComponent.h"
#include "platform/ui/graphics/UILineRenderer.h"

namespace Velmoor::App::Components::UI {

void GenerateUILineFromCurveTool::Update() {
  if (!_regenerateOnUpdate) return;
  // _isAttached keeps this to one subscription; without it each frame would add another handler.
  if (_bezier && !_isAttached) {
    _isAttached = true;
    const Platform::Ref<GenerateUILineFromCurveTool> self(this);
    _bezier->PathUpdated().Subscribe([self] {
      if (self) self->Generate();
    });
  }
  Generate();
}

void GenerateUILineFromCurveTool::Generate() {
  if (!_bezier) return;
  _lineRenderer = GetComponent<Platform::UILineRenderer>();
  if (!_lineRenderer) return;
  std::vector<Platform::Vector2> points;
  // Four segments sample the times 0, 0.25, 0.5 and 0.75, so the end of the path at 1 is not a
  // point. Zero segments clear the line.
  for (int i = 0; i < _segments; ++i) {
    const Platform::Vector3 p =
        _bezier->GetPointAtTime(static_cast<float>(i) / static_cast<float>(_segments),
                                Platform::EndOfPathInstruction::Loop);
    points.emplace_back(p.x, p.y);
  }
  _lineRenderer->SetPoints(std::move(points));
}

}  // namespace Velmoor::App::Components::UI
