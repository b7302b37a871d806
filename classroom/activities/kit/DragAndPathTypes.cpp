// The drag-and-drop logic (set up in code only, no serialized fields) and the number path strip
// with the fields its templates set.

#include "classroom/activities/kit/DragAndPathTypes.h"
#include "base/reflection/Builder.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/Mathpath.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom::detail {

void RegisterDragAndPathTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<DragAndDropLogic>("Velmoor.App.Classroom.DragAndDropLogic")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<Mathpath>("Velmoor.App.Classroom.Mathpath")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_numbers", &Mathpath::_numbers)
      .Field("_isTwoObjectNumber", &Mathpath::_isTwoObjectNumber)
      .Field("_showSound", &Mathpath::_showSound)
      .Field("_pingSound", &Mathpath::_pingSound);
}

}  // namespace Velmoor::App::Classroom::detail
