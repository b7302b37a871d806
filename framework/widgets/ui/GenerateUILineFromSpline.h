#pragma once
// GenerateUILineFromSpline: bakes a Bezier curve into the points of the UI line renderer on its
// object. Generate takes `_segments` points along the curve (or the curve's length × `_segments`
// with `_segmentsPerUnit`), keeps only those inside the object's world rect when `_bounded`, and
// converts them to the object's local space when `_inLocalSpace`. The running app keeps the baked
// points: regenerating every frame is an authoring aid, so `_regenerateOnUpdate` does nothing
// here.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class BezierCurve;
class UILineRenderer;
}  // namespace Platform

namespace Velmoor::App::Components::UI {

class GenerateUILineFromSpline : public Platform::MonoBehaviour {
 public:
  GenerateUILineFromSpline() = default;
  void Generate();

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  int _segments = 0;
  bool _segmentsPerUnit = false;
  bool _inLocalSpace = false;
  bool _regenerateOnUpdate = false;
  bool _bounded = false;
  float _boundsMargin = 0;  // authored beside `_bounded`; it has no effect
  Platform::Ref<Platform::BezierCurve> _bezier;
  Platform::Ref<Platform::UILineRenderer> _lineRenderer;
};

}  // namespace Velmoor::App::Components::UI
