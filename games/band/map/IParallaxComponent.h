#pragma once
// A background decoration the band map shifts when its world turns.

namespace Velmoor::App::Rockband {

class IParallaxComponent {
 public:
  virtual ~IParallaxComponent() = default;
  // `shift` is the world's turn in degrees since the last call.
  virtual void ApplyShift(float shift) = 0;
};

}  // namespace Velmoor::App::Rockband
