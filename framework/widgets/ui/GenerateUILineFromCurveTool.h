#pragma once
// GenerateUILineFromCurveTool: samples a path into the points of the UI line renderer on its
// object: _segments points at times i / _segments along the path (looping end), keeping x and
// y. With _regenerateOnUpdate it does so every frame, and also whenever the path reports a
// change (subscribed the first time a path is set).

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class PathComponent;
class UILineRenderer;
}  // namespace Platform

namespace Velmoor::App::Components::UI {

class GenerateUILineFromCurveTool : public Platform::MonoBehaviour {
 public:
  GenerateUILineFromCurveTool() = default;
  void Generate();

 protected:
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  bool _generate = false;  // the editor's "Generate" button
  int _segments = 0;
  bool _regenerateOnUpdate = false;
  Platform::Ref<Platform::PathComponent> _bezier;
  Platform::Ref<Platform::UILineRenderer> _lineRenderer;
  bool _isAttached = false;
};

}  // namespace Velmoor::App::Components::UI
