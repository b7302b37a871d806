#pragma once
// Authored references kept on a test scene's object; it does nothing with them.

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Camera;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Alphabet {

class AlphabetLevel;

class AlphabetTestHelper : public Platform::MonoBehaviour {
 public:
  AlphabetTestHelper() = default;

  Platform::Ref<AlphabetLevel> _alphabetLevel;
  Platform::Ref<Platform::Camera> _camera;
  float _bigRadius = 0.0f;
  float _smallRadius = 0.0f;
  Platform::Ref<Platform::Transform> _objectRoot;
};

}  // namespace Velmoor::App::Alphabet
