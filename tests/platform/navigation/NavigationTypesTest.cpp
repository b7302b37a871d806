/*
 * Checks that navigation components can be set through reflection, as document loading would, and
 * that the values survive cloning and reach the bake. Each test builds a small world, writes
 * fields by type and field name, then bakes and plans a path whose corners show which values were
 * used. Fields written this way can hold values that the setters refuse, so the bake and the
 * queries must cope with them.
 */
#include "platform/navigation/NavigationTypes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Any.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

using namespace Base::Reflection;

class NavigationTypesTest : public EngineTest {
 protected:
  // The types must be registered before a test looks up a field by name or clones an object.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPhysicsTypes(Registry::Global());  // the ground's collider is cloned too
    RegisterNavigationTypes(Registry::Global());
    RegisterNavigationTypes(Registry::Global());  // again: nothing happens
  }

  // Writes the field through its reflected type instead of calling the component's setter. A
  // failed ASSERT ends only this helper; the test is marked as failed but runs on.
  static void Set(const char* type, const char* field, Object* object, Base::Any value) {
    const Type* declared = Registry::Global().FindType(type);
    ASSERT_NE(declared, nullptr) << type;
    ASSERT_NE(declared->GetField(field), nullptr) << field;
    declared->GetField(field)->SetValue(ObjectRef::Of(object), std::move(value));
  }
};

TEST_F(NavigationTypesTest, DocumentFieldsReachTheComponentsAndClonesCopyThem) {
  Ref<GameObject> world = CreateObject("World");
  Ref<NavMeshSurface> surface = world->AddComponent<NavMeshSurface>();
  Set("Platform.NavMeshSurface", "collectObjects", surface.Get(),
      Base::Any::From(CollectObjects::Children));
  Set("Platform.NavMeshSurface", "agentRadius", surface.Get(), Base::Any::From(1.0f));
  Ref<GameObject> ground = CreateObject("Ground", world->Transform());
  ground->Transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  Ref<GameObject> post = CreateObject("Post", world->Transform());
  Ref<NavMeshObstacle> obstacle = post->AddComponent<NavMeshObstacle>();
  Set("Platform.NavMeshObstacle", "shape", obstacle.Get(),
      Base::Any::From(NavMeshObstacleShape::Box));
  // Together with the radius of 1, the post is cut out to 1 + 1 = 2 units from its centre.
  Set("Platform.NavMeshObstacle", "size", obstacle.Get(), Base::Any::From(Vector3(2, 1, 2)));
  EXPECT_NE(Registry::Global().FindType("Platform.NavMeshAgent"), nullptr);

  // The copy stands 30 units east, with its own ground and post; the original is switched off.
  Ref<GameObject> copy = Object::Instantiate(world);
  copy->Transform()->SetPosition({30, 0, 0});
  // With the original off, the path below can rest only on what the copy carries.
  world->SetActive(false);
  Ref<NavMeshSurface> copiedSurface = copy->GetComponent<NavMeshSurface>();
  EXPECT_EQ(copiedSurface->CollectObjects(), CollectObjects::Children);
  EXPECT_EQ(copiedSurface->AgentRadius(), 1.0f);
  copiedSurface->BuildNavMesh();
  NavMeshPath path;
  // The copied ground spans x 20 to 40, so its mesh ends at 39 and the target at 39.5 snaps back
  // by 0.5. The straight way would run through the post at x = 30.
  ASSERT_TRUE(NavMesh::CalculatePath({25, 0, 0}, {39.5f, 0, 0}, path));
  // Round the copied post (2 x 2) at the copied radius.
  for (const Vector3& corner : path.Corners())
    EXPECT_GE(std::max(std::abs(corner.x - 30), std::abs(corner.z)), 2.0f - 0.01f);
  EXPECT_GT(path.Corners().size(), 2u);
  EXPECT_NEAR(path.Corners().back().x, 39.0f, 2e-3f);  // snapped inside the 1-unit margin
}

TEST_F(NavigationTypesTest, BadSerializedSettingsBakeWithTheDefaults) {
  Ref<GameObject> world = CreateObject("World");
  Ref<NavMeshSurface> surface = world->AddComponent<NavMeshSurface>();
  surface->SetCollectObjects(CollectObjects::Children);
  Ref<GameObject> ground = CreateObject("Ground", world->Transform());
  // Centred at y = 0 and 1 thick, this ground has its top at 0.5, hence the height of the query
  // points.
  ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  // The three bad values are stored without complaint. The bake then replaces each by its default
  // and logs one error for each.
  Set("Platform.NavMeshSurface", "agentRadius", surface.Get(), Base::Any::From(NAN));
  Set("Platform.NavMeshSurface", "agentSlope", surface.Get(), Base::Any::From(400.0f));
  Set("Platform.NavMeshSurface", "agentClimb", surface.Get(), Base::Any::From(-1.0f));
  surface->BuildNavMesh();
  EXPECT_EQ(CountLog("bakes with the default", LogType::Error), 3);
  NavMeshPath path;
  // The start lies on the very edge of the mesh, -10 + 0.5; a wider margin would push the first
  // corner inward.
  ASSERT_TRUE(NavMesh::CalculatePath({-9.5f, 0.5f, 0}, {0, 0.5f, 0}, path));
  EXPECT_NEAR(path.Corners().front().x, -9.5f, 2e-3f);  // the default margin of 0.5

  // An obstacle a document left without a usable size cuts nothing.
  Ref<NavMeshObstacle> obstacle =
      CreateObject("Post", world->Transform())->AddComponent<NavMeshObstacle>();
  // The obstacle stands at the origin, right on the way from x = -5 to 5, so any cut would add
  // corners to the path.
  Set("Platform.NavMeshObstacle", "radius", obstacle.Get(), Base::Any::From(NAN));
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0.5f, 0}, {5, 0.5f, 0}, path));
  EXPECT_EQ(path.Corners().size(), 2u);
}

}  // namespace
}  // namespace Platform::Testing
