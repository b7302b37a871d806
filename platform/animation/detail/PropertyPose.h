#pragma once
// Collects the values that clips give to animated properties in one frame and writes each
// property once at the end: a property starts from its seeded value or else its current one, and
// each contribution moves it toward the clip's value by its weight.

#include <array>
#include <vector>

#include "platform/animation/AnimationBindings.h"
#include "platform/engine/Object.h"

namespace Platform {
class AnimationClip;
class GameObject;
}  // namespace Platform

namespace Platform::detail {

class PropertyPose {
 public:
  // Starts a property from `values` instead of its current value (an animator's defaults).
  void Seed(Object& target, const AnimatedProperty& property, const float* values);
  void Blend(Object& target, const AnimationBinding& binding, float value, float weight);
  // Writes and forgets every property touched; targets destroyed meanwhile are skipped.
  void Write();

 private:
  struct Entry {
    Ref<Object> target;
    const AnimatedProperty* property;
    std::array<float, 4> values;
  };
  std::vector<Entry> entries_;
};

// The object a curve animates under `root` (its path from `root` and the property's component),
// or null.
Object* ResolveCurveTarget(GameObject& root, const std::string& path,
                           const AnimatedProperty& property);

}  // namespace Platform::detail
