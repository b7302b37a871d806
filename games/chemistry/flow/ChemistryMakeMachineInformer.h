#pragma once
// The view at the root of an element's make-machine asset: the contract between the element and
// the laboratory's make machine. The machine clones the asset, listens to SwitchOn and binds the
// icon's bone follower to its own skeleton's "Monitor" bone; the element asks the machine to
// switch on through CommandSwitchOn (bound to a control or an animation event of the asset).

#include "base/Event.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Platform {
class BoneFollower;
}

namespace Velmoor::App::Chemistry {

class ChemistryMakeMachineInformer final : public MonoInformerBase {
 public:
  ChemistryMakeMachineInformer() = default;

  // SwitchOn when someone listens.
  void CommandSwitchOn();

  Base::Event<> SwitchOn;

  // The document's field: makes the element's icon follow a bone of the machine's skeleton.
  Platform::Ref<Platform::BoneFollower> IconBoneFollower;
};

}  // namespace Velmoor::App::Chemistry
