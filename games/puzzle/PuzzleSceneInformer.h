#pragma once
// The puzzle's scenery: the backdrop and the camera that draws the board's pieces, slots and
// silhouette. The game view is a screen overlay whose world units are screen pixels (origin at
// the bottom left), so the camera keeps to the screen: it looks at the screen's centre with half
// the screen's height as its orthographic size, and a piece put at a spot of the view appears
// under that spot.

#include "platform/engine/MonoBehaviour.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Puzzle {

class PuzzleSceneInformer : public Platform::MonoBehaviour {
 public:
  PuzzleSceneInformer() = default;

  void FitToScreen();

  // The document's field.
  Platform::Ref<Platform::Camera> _camera;

 protected:
  void Awake() override { FitToScreen(); }
  void LateUpdate() override { FitToScreen(); }
};

}  // namespace Velmoor::App::Puzzle
