/*
 * Centres an orthographic camera on the screen, and leaves it alone when it is unset or the height
 * is not positive.
 */
#include "games/puzzle/PuzzleSceneInformer.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Puzzle {

void PuzzleSceneInformer::FitToScreen() {
  if (!_camera) return;
  const float width = static_cast<float>(Platform::Screen::Width());
  const float height = static_cast<float>(Platform::Screen::Height());
  if (height <= 0.0f) return;
  _camera->SetOrthographic(true);
  _camera->SetOrthographicSize(height * 0.5f);
  const Platform::Vector3 position = _camera->Transform()->Position();
  // Depth is kept: 1920 by 1080 gives (960, 540, z).
  _camera->Transform()->SetPosition(Platform::Vector3(width * 0.5f, height * 0.5f, position.z));
}

}  // namespace Velmoor::App::Puzzle
