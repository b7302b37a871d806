#pragma once
// ClassroomAppleRotator: turns a ball-shaped object (an apple) about its own z axis in proportion
// to its horizontal movement, so that it looks as if it rolls: each frame, d degrees × _speedCoef
// for a move of d world units in x (positive d turns counter-clockwise as the viewer sees it).
// The first frame counts the whole distance from x = 0.

#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Classroom {

class ClassroomAppleRotator : public Platform::MonoBehaviour {
 public:
  ClassroomAppleRotator() = default;

  // Degrees per world unit.
  float _speedCoef = 1.0f;

 protected:
  void Update() override;

 private:
  float _previousX = 0.0f;
};

}  // namespace Velmoor::App::Classroom
