#pragma once
// A strand of hair or a blob of cream on the avatar: the least the tools need of it (it is
// shown, hidden and found by position). Its bending mesh comes with the hair activity.

#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Wordvale {

class BathroomHairComponent : public Platform::MonoBehaviour {
 public:
  BathroomHairComponent() = default;
  void SetCurved(float value) noexcept { _curved = value; }
  float Curved() const noexcept { return _curved; }

 private:
  float _curved = 0.0f;
};

}  // namespace Velmoor::App::Wordvale
