#pragma once
// What a colouring layer asks of the picture view that owns it, beyond the stroke host: the
// eraser choice of the visit, the start of the picture (its delay and start sound, which the
// first layer's own start sound waits for), the rectangle of a thumbnail on the wall, the game
// view's camera to zoom back to, and the two camera zooms. The picture view implements it; the
// layers hold it as a plain pointer while the view lives.

#include <functional>

#include "framework/engine/sound/AudioInfo.h"
#include "games/common/strokes/IStrokeLayerHost.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Artgame {

class IArtgameDrawingLayerHost : public Common::IStrokeLayerHost {
 public:
  // The drawing controller's eraser flag; false while no visit runs (a thumbnail).
  virtual bool IsEraseMode() const = 0;
  // Seconds between the picture's start sound and its first layer; 0 or less: at once.
  virtual float StartDelay() const = 0;
  // The handle of the picture's start sound.
  virtual const Quarn::Sound::AudioInfo& StartSoundInfo() const = 0;
  // The thumbnail's corner on the wall (world units).
  virtual Platform::Vector2 Position() const = 0;
  // The game view's camera at rest: its position and orthographic size.
  virtual Platform::Vector3 CameraInitialPosition() const = 0;
  virtual float CameraOrthoSize() const = 0;
  // Camera to the rectangle: half its height as orthographic size, its centre as position (z
  // kept), ease in-out cubic; the callback, when given, at the end of the move.
  virtual void StartZoom(const Platform::Vector2& bottomLeft, const Platform::Vector2& topRight,
                         float duration, std::function<void()> onComplete) = 0;
  // Camera to that size and position with the tweens' default ease.
  virtual void StartZoom(float orthoSize, const Platform::Vector3& position, float duration,
                         std::function<void()> onComplete) = 0;
};

}  // namespace Velmoor::App::Artgame
