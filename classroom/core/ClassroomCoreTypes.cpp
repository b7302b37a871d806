#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomCoreTypes(Base::Reflection::ModuleBuilder& module) {
  // A start service, found under its class and under the interface the rest of the app uses.
  module.Class<ClassroomService>("Velmoor.App.Classroom.ClassroomService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IClassroomService>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IClassroomService>())
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Classroom::detail
