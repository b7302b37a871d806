#pragma once
// LabyrinthPlayerController: the moving piece. The Player template's 2D rigid body is pushed by
// velocity (2 units a second along one axis while the finger drags), so the walls' colliders stop
// it; the saucer rides on it. Each physics step reports a move of more than 0.01 since the last
// report as PositionChanged (the first report is the start position itself, measured from the
// origin) and sets the saucer's hum by the speed.
//
// The start place is one of five and never the same in two games in a row within one run.

#include <memory>
#include <optional>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/labyrinth/LabyrinthDescription.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Rigidbody2D;
}

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class LabyrinthPlayerController final : public Base::IDisposable {
 public:
  static constexpr float Speed = 2;
  // The saucer's place on the piece, in the piece's units: its hull over the piece's centre, where
  // the piece meets the walls (the game's saucer template has its hull at its origin).
  static constexpr float SaucerOffsetY = 0;
  static constexpr float SaucerScale = 0.33f;

  // The start cell for a grid of that size; draws until the place differs from the last game's.
  static Platform::Vector2Int GetRandomPlayerPosition(Platform::Vector2Int size);
  // The last start place's index, -1 before the first game; for tests.
  static int LastPlayerPositionIndex();
  static void ResetLastPlayerPositionIndex();

  // Without a Player template holding a 2D rigid body the piece does not exist: logged, and every
  // operation does nothing.
  LabyrinthPlayerController(const LabyrinthLocationControllerArgs& args,
                            Platform::Vector3 worldPosition);
  ~LabyrinthPlayerController() override;

  Base::Event<Platform::Vector3>& PositionChanged() { return _positionChanged; }

  void ChangeDirection(Platform::Vector2 direction);
  void Stop();
  void SetHighlight(float highlight);
  Platform::Vector2 Position() const;
  void MoveToPosition(Platform::Vector2 point);
  const Platform::Ref<Platform::Rigidbody2D>& RigidBody() const noexcept { return _rigidBody; }
  void Dispose() override;

 private:
  void HandleUpdated();

  Base::Event<Platform::Vector3> _positionChanged;
  LabyrinthLocationControllerArgs _args;
  std::shared_ptr<EngineEventProxy> _eventProxy;
  Base::Subscription _fixedUpdated;
  Platform::Ref<Platform::Rigidbody2D> _rigidBody;
  Platform::Vector2 _lastDirection;
  Platform::Vector2 _previousPosition;
  std::optional<Platform::Vector2> _targetPosition;
};

}  // namespace Velmoor::App::Wordvale
