/*
 * Registers the navigation enumerations and components with a reflection registry. One function
 * does all the work: it leaves early if the surface type is already there, makes sure the engine's
 * own types come first, then adds the enumerations before the classes whose fields use them.
 */
#include "platform/navigation/NavigationTypes.h"

#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"

namespace Platform {

void RegisterNavigationTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // One type stands for the whole set, since all of them are added in the same call.
  if (registry.FindType("Platform.NavMeshSurface") != nullptr) return;
  // The classes below name Behaviour as their base, so it has to be registered before them.
  RegisterPlatformTypes(registry);
  ModuleBuilder m = registry.AddModule({.fullName = "Platform"});

  m.Enum<CollectObjects>("Platform.CollectObjects")
      .Value(CollectObjects::All, "All")
      .Value(CollectObjects::Children, "Children");
  m.Enum<NavMeshObstacleShape>("Platform.NavMeshObstacleShape")
      .Value(NavMeshObstacleShape::Capsule, "Capsule")
      .Value(NavMeshObstacleShape::Box, "Box");
  m.Enum<NavMeshPathStatus>("Platform.NavMeshPathStatus")
      .Value(NavMeshPathStatus::PathComplete, "PathComplete")
      .Value(NavMeshPathStatus::PathInvalid, "PathInvalid");

  // Fields bind straight to the members, so a loaded value bypasses the setters; BakeNavMesh
  // checks the agent numbers again for that reason.
  m.Class<NavMeshSurface>("Platform.NavMeshSurface")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("collectObjects", &NavMeshSurface::collectObjects_)
      .Field("layerMask", &NavMeshSurface::layerMask_)
      .Field("agentRadius", &NavMeshSurface::agentRadius_)
      .Field("agentHeight", &NavMeshSurface::agentHeight_)
      .Field("agentSlope", &NavMeshSurface::agentSlope_)
      .Field("agentClimb", &NavMeshSurface::agentClimb_);
  m.Class<NavMeshObstacle>("Platform.NavMeshObstacle")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("shape", &NavMeshObstacle::shape_)
      .Field("center", &NavMeshObstacle::center_)
      .Field("size", &NavMeshObstacle::size_)
      .Field("radius", &NavMeshObstacle::radius_)
      .Field("height", &NavMeshObstacle::height_);
  m.Class<NavMeshAgent>("Platform.NavMeshAgent").Base<Behaviour>().DefaultConstructor();
}

}  // namespace Platform
