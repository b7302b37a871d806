/*
 * Remembers where a foundation block woke up so it can be put back, and leaves hiding and
 * appearing to a BlockAppearingBehaviour on the same object when there is one.
 */
#include "games/city/building/GroundBlockBehaviour.h"

#include "games/city/building/BlockAppearingBehaviour.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Citylife {

void GroundBlockBehaviour::Awake() { _initialPosition = Transform()->Position(); }

void GroundBlockBehaviour::ResetState() { Transform()->SetPosition(_initialPosition); }

void GroundBlockBehaviour::SetUnconstructed() {
  if (auto appearing = GetComponent<BlockAppearingBehaviour>())
    appearing->SetUnconstructed();
  else
    GameObject()->SetActive(false);
}

bool GroundBlockBehaviour::Appear(std::function<void()> onEnd) {
  auto appearing = GetComponent<BlockAppearingBehaviour>();
  // False means onEnd was dropped without being called, so the caller has to show the block and
  // carry on itself.
  if (!appearing) return false;
  appearing->Appear(std::move(onEnd));
  return true;
}

}  // namespace Velmoor::App::Citylife
