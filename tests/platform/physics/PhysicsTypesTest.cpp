/*
 * Drives the physics components through the reflection registry instead of their own setters. The
 * fixture registers the types before each test; a test then finds a type by its "Platform." name,
 * takes a field from it and writes a Base::Any into a live component through an ObjectRef. The
 * remaining checks clone a hierarchy whose joint points at a body inside it, and run steps after
 * non-finite values were written to a body.
 */
#include "platform/physics/PhysicsTypes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Any.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SpringJoint2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace Platform::Testing {
namespace {

using namespace Base::Reflection;

class PhysicsTypesTest : public PhysicsTest {
 protected:
  // The base fixture is set up first, then the types go into the global registry. Since SetUp runs
  // again for the next test, registering has to be repeatable, which the second call checks
  // directly.
  void SetUp() override {
    PhysicsTest::SetUp();
    RegisterPhysicsTypes(Registry::Global());
    RegisterPhysicsTypes(Registry::Global());  // again: nothing happens
  }
};

TEST_F(PhysicsTypesTest, ComponentsDeclareTheirSerializedFields) {
  const Type* box = Registry::Global().FindType("Platform.BoxCollider2D");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->BaseType(), Registry::Global().FindType("Platform.Collider2D"));
  for (const char* name : {"size", "edgeRadius", "offset", "isTrigger", "usedByEffector"})
    EXPECT_NE(box->GetField(name), nullptr) << name;

  Ref<BoxCollider2D> collider = Make<BoxCollider2D>("Box");
  box->GetField("size")->SetValue(ObjectRef::Of(collider.Get()), Base::Any::From(Vector2(3, 4)));
  EXPECT_EQ(collider->Size(), Vector2(3, 4));
  // A 3 x 4 box reaches 1.5 and 2 from its centre, so this point is inside; the default half-width
  // of 0.5 would miss it.
  EXPECT_TRUE(collider->OverlapPoint({1.4f, 1.9f}));  // the fresh shape is built from it

  const Type* spring = Registry::Global().FindType("Platform.SpringJoint2D");
  ASSERT_NE(spring, nullptr);
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Driver");
  Ref<SpringJoint2D> joint = body->GameObject()->AddComponent<SpringJoint2D>();
  spring->GetField("connectedBody")
      ->SetValue(ObjectRef::Of(joint.Get()), Base::Any::From(Ref<Rigidbody2D>(body)));
  EXPECT_EQ(joint->ConnectedBody(), body);
  for (const char* name : {"Platform.Rigidbody2D", "Platform.Rigidbody", "Platform.MeshCollider",
                           "Platform.SurfaceEffector2D", "Platform.RigidbodyConstraints2D"})
    EXPECT_NE(Registry::Global().FindType(name), nullptr) << name;
}

TEST_F(PhysicsTypesTest, ClonesCopyShapesAndRewireJointsInsideTheCopy) {
  Ref<Rigidbody2D> engine = Make<Rigidbody2D>("Train");
  // The carriage is a child of the engine, so instantiating the engine copies both bodies and the
  // joint between them.
  Ref<Rigidbody2D> carriage = Make<Rigidbody2D>("Carriage", {2, 0, 0}, engine->Transform());
  Ref<BoxCollider2D> box = carriage->GameObject()->AddComponent<BoxCollider2D>();
  box->SetSize({3, 0.5f});
  Ref<SpringJoint2D> hook = carriage->GameObject()->AddComponent<SpringJoint2D>();
  hook->SetConnectedBody(engine);
  hook->SetFrequency(4);

  Ref<GameObject> copy = Object::Instantiate(engine->GameObject());
  Ref<Rigidbody2D> copiedEngine = copy->GetComponent<Rigidbody2D>();
  Ref<SpringJoint2D> copiedHook = copy->GetComponentInChildren<SpringJoint2D>();
  ASSERT_TRUE(copiedHook);
  // The reference has to move to the copied body; one still naming the original would tie the
  // clone to the source train.
  EXPECT_EQ(copiedHook->ConnectedBody(), copiedEngine);
  EXPECT_EQ(copiedHook->Frequency(), 4.0f);
  EXPECT_EQ(copy->GetComponentInChildren<BoxCollider2D>()->Size(), Vector2(3, 0.5f));
}

TEST_F(PhysicsTypesTest, InvalidSerializedValuesFallBackToDefaults) {
  const Type* type = Registry::Global().FindType("Platform.Rigidbody2D");
  Ref<Rigidbody2D> body = Make<Rigidbody2D>("Body");
  type->GetField("mass")->SetValue(ObjectRef::Of(body.Get()), Base::Any::From(NAN));
  type->GetField("gravityScale")->SetValue(ObjectRef::Of(body.Get()), Base::Any::From(INFINITY));
  Steps(5);
  EXPECT_EQ(body->Mass(), 1.0f);
  EXPECT_EQ(body->GravityScale(), 1.0f);
  // A NaN mass or an infinite gravity scale reaching the integration would make the position
  // non-finite.
  EXPECT_TRUE(std::isfinite(body->Position().y));
  EXPECT_TRUE(ExpectLog("invalid settings", LogType::Error));
}

}  // namespace
}  // namespace Platform::Testing
