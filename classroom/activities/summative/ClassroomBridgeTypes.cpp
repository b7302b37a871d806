// The summative bridge.

#include "base/reflection/Builder.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "classroom/activities/summative/MathSummativeMakeBridge.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::detail {

// Describes the bridge lesson to the reflection module: its type name, its base class, a default
// constructor, ten fields and one tap handler. It runs no lesson logic and keeps no state; the
// whole description goes into the module passed in.
void RegisterClassroomBridgeTypes(Base::Reflection::ModuleBuilder& module) {
  using Bridge = MathSummativeMakeBridge;
  // The names are plain strings beside member pointers, so renaming a C++ member leaves its
  // registered name unchanged; the two are kept in step by hand.
  module.Class<Bridge>("Velmoor.App.Classroom.MathSummativeMakeBridge")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_sum", &Bridge::_sum)
      .Field("_sumText", &Bridge::_sumText)
      .Field("_bridgePlates", &Bridge::_bridgePlates)
      .Field("_leftPlateParts", &Bridge::_leftPlateParts)
      .Field("_rightPlateParts", &Bridge::_rightPlateParts)
      .Field("_completeFx", &Bridge::_completeFx)
      .Field("_plateTakeSound", &Bridge::_plateTakeSound)
      .Field("_platePutSound", &Bridge::_platePutSound)
      .Field("_bridgeDestroySound", &Bridge::_bridgeDestroySound)
      .Field("_bridgeDoneSound", &Bridge::_bridgeDoneSound)
      .Method("PlateTapHandler", &Bridge::PlateTapHandler);
}

}  // namespace Velmoor::App::Classroom::detail
