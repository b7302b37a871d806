/*
 * Copies a 2D body's state into its save record and back; SerializerOfComponent has already
 * checked both kinds, so neither method tests its arguments.
 */
#include "games/safari/kit/ComponentSerializers.h"

namespace Velmoor::App::Safari {

void SerializerOfRigidbody2D::OnSerialization(const Platform::Ref<Platform::Rigidbody2D>& target,
                                              Rigidbody2DData& data) {
  data.isKinematic = target->IsKinematic();
  data.constraints = static_cast<int>(target->Constraints());
  data.velocity = target->Velocity();
  data.sleepMode = static_cast<int>(target->SleepMode());
  // Always true, and not read back by OnDeserialization.
  data.enabled = true;
}

void SerializerOfRigidbody2D::OnDeserialization(const Platform::Ref<Platform::Rigidbody2D>& target,
                                                const Rigidbody2DData& data) {
  target->SetIsKinematic(data.isKinematic);
  // The mask keeps only the three constraint flags: a stored 12 (binary 1100) becomes 4.
  target->SetConstraints(static_cast<Platform::RigidbodyConstraints2D>(data.constraints & 7));
  target->SetVelocity(data.velocity);
  // Anything outside 0 to 2 falls back to 1, so the cast gets a listed mode.
  const int sleepMode = data.sleepMode >= 0 && data.sleepMode <= 2 ? data.sleepMode : 1;
  target->SetSleepMode(static_cast<Platform::RigidbodySleepMode2D>(sleepMode));
}

}  // namespace Velmoor::App::Safari
