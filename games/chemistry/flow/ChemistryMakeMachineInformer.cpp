/*
 * Passes the element's switch-on request to SwitchOn's subscribers; without any, nothing happens.
 */
#include "games/chemistry/flow/ChemistryMakeMachineInformer.h"

#include "platform/animation/BoneFollower.h"

namespace Velmoor::App::Chemistry {

void ChemistryMakeMachineInformer::CommandSwitchOn() {
  if (SwitchOn.HasSubscribers()) SwitchOn.Raise();
}

}  // namespace Velmoor::App::Chemistry
