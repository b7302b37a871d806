#pragma once
// Line components: GenerateLineFromSpline lays a line along the Bezier curve on its object
// (_segments points at fractions i / _segments, the end not included); Liquid draws a falling
// stream from a low point that lags behind the object's x up to the object.

#include <vector>

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class BezierCurve;
class LineRenderer;
}  // namespace Platform

class GenerateLineFromSpline : public Platform::MonoBehaviour {
 public:
  GenerateLineFromSpline() = default;
  void Generate();

 protected:
  void Update() override {
    if (_regenerateOnUpdate) Generate();
  }

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  int _segments = 0;
  bool _regenerateOnUpdate = false;
  Platform::Ref<Platform::LineRenderer> _lineRenderer;
  Platform::Ref<Platform::BezierCurve> _bezier;
};

class Liquid : public Platform::MonoBehaviour {
 public:
  Liquid() = default;

  Platform::Ref<Platform::Transform> TargetTransform() const noexcept { return _targetTransform; }
  void SetTargetTransform(Platform::Ref<Platform::Transform> target);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  void UpdateEndTransformPosition();

  Platform::Ref<Platform::LineRenderer> _lineRenderer;
  Platform::Ref<Platform::Transform> _targetTransform;
  Platform::Ref<Platform::Transform> _endFlowTransform;
  float _lerpTime = 0.0f;
  int _positionCount = 2;
  Platform::Vector3 _currentPosition;
  std::vector<Platform::Vector3> _points;
};
