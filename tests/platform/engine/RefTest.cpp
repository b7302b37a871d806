#include <gtest/gtest.h>

#include <thread>
#include <unordered_set>

#include "base/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

class Thing : public MonoBehaviour {
 public:
  int value = 7;
};
class OtherThing : public MonoBehaviour {};

class Texture final : public Object {
 public:
  explicit Texture(int width) : Object("Texture"), width(width) {}
  int width;
};

using RefTest = EngineTest;

TEST_F(RefTest, EmptyHandleIsFalseAndThrowsNullReference) {
  Ref<Thing> empty;
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_EQ(empty.Get(), nullptr);
  EXPECT_THROW((void)empty->value, Base::NullReferenceException);
}

TEST_F(RefTest, HandleDiesWhenDestructionTakesEffect) {
  Ref<Thing> thing = CreateWith<Thing>("A");
  Ref<GameObject> object = thing->GameObject();
  Ref<Object> asObject = thing;
  Object::Destroy(object);
  EXPECT_TRUE(thing);
  EXPECT_EQ(thing->value, 7);
  Step();
  EXPECT_FALSE(thing);
  EXPECT_FALSE(object);
  EXPECT_FALSE(asObject);
  EXPECT_TRUE(thing == nullptr);
  EXPECT_THROW((void)thing->value, Base::NullReferenceException);
  EXPECT_THROW(object->SetActive(false), Base::NullReferenceException);
}

TEST_F(RefTest, IdentityEqualityAndHashAcrossStaticTypes) {
  Ref<Thing> a = CreateWith<Thing>("A");
  Ref<Thing> b = CreateWith<Thing>("B");
  Ref<MonoBehaviour> aBase = a;
  Ref<Component> aComponent = a->GameObject()->GetComponent<Thing>();
  EXPECT_TRUE(a == aBase);
  EXPECT_TRUE(aComponent == a);
  EXPECT_FALSE(a == b);
  EXPECT_EQ(std::hash<Ref<Thing>>{}(a), std::hash<Ref<MonoBehaviour>>{}(aBase));
  std::unordered_set<Ref<Thing>> set{a, b, a};
  EXPECT_EQ(set.size(), 2u);
  // A destroyed object keeps its identity: it is still found in the set it was put in.
  Object::DestroyImmediate(b->GameObject());
  EXPECT_EQ(set.count(b), 1u);
  EXPECT_FALSE(a == b);
}

TEST_F(RefTest, AsCastsDynamically) {
  Ref<Thing> thing = CreateWith<Thing>("A");
  Ref<MonoBehaviour> base = thing;
  EXPECT_EQ(base.As<Thing>().Get(), thing.Get());
  EXPECT_FALSE(base.As<OtherThing>());
  EXPECT_FALSE(base.As<Transform>());
}

TEST_F(RefTest, ReusedSlotDoesNotReviveAnOldHandle) {
  Ref<GameObject> old = CreateObject("Old");
  Object::DestroyImmediate(old);
  Ref<GameObject> fresh = CreateObject("Fresh");
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(old == fresh);
}

TEST_F(RefTest, AssetsLiveInTheAssetTableUntilDestroyed) {
  Ref<Texture> texture = Object::CreateAsset<Texture>(64);
  EXPECT_EQ(texture->width, 64);
  EXPECT_EQ(Object::FindObjectOfType<Texture>(), texture);
  Object::Destroy(texture);
  EXPECT_TRUE(texture);
  Step();
  EXPECT_FALSE(texture);
  EXPECT_FALSE(Object::FindObjectOfType<Texture>());
}

TEST_F(RefTest, InstanceIdsAreUnique) {
  Ref<GameObject> a = CreateObject("A");
  Ref<GameObject> b = CreateObject("B");
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  EXPECT_NE(a->GetInstanceID(), a->Transform()->GetInstanceID());
}

}  // namespace
}  // namespace Platform::Testing
