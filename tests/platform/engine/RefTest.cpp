/*
 * Pins down how object handles behave: when they turn false, what they throw, how they compare and
 * hash, and how they cast. Tests create objects through the engine fixture, take handles of
 * several static types to the same object, destroy it, and check that the handles agree. Deferred
 * destruction needs a Step before it shows, while DestroyImmediate shows at once. A small class
 * graph with a shared virtual base checks the engine's own cast against dynamic_cast.
 */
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
  // Non-zero, so reading 7 through a handle shows that the constructed object was reached.
  int value = 7;
};
class OtherThing : public MonoBehaviour {};

// A class graph with a shared virtual base, as the pointer-event handlers have, and a base that
// looks itself up while it is still being built inside a larger class.
class IHandler {
 public:
  virtual ~IHandler() = default;
};
// Virtual inheritance here and in IUp gives Both a single IHandler. Without it, converting Both to
// IHandler would be ambiguous and the casts below would not compile.
class IDown : public virtual IHandler {};
class IUp : public virtual IHandler {};
class Reporter : public MonoBehaviour, public IDown {
 public:
  // While this constructor runs, the object's dynamic type is Reporter, even inside a Both. The
  // virtual base may lie at a different distance there than in a Reporter built alone, so a
  // distance remembered for the type Reporter can't simply be reused.
  Reporter() { seenWhileBuilt = detail::KindCast<IHandler>(this); }
  IHandler* seenWhileBuilt = nullptr;
};
class Both final : public Reporter, public IUp {};

// Derives straight from Object, so it belongs to no game object and is made through CreateAsset.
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
  // The throw comes from following the handle; the cast to void just discards the value.
  EXPECT_THROW((void)empty->value, Base::NullReferenceException);
}

// Destroy only marks the object: until the next Step its component can still be read. After that,
// handles to the object, to its component and to the component's base type all turn false
// together.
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
  // Fetched by lookup instead of copied from a, so equality has to rest on the object and not on a
  // shared handle.
  Ref<Component> aComponent = a->GameObject()->GetComponent<Thing>();
  EXPECT_TRUE(a == aBase);
  EXPECT_TRUE(aComponent == a);
  EXPECT_FALSE(a == b);
  // Handles of different static types compare equal, so their hashes must match too.
  EXPECT_EQ(std::hash<Ref<Thing>>{}(a), std::hash<Ref<MonoBehaviour>>{}(aBase));
  // The second a is a duplicate, which leaves two entries.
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
  // A failed cast gives an empty handle and doesn't throw.
  EXPECT_FALSE(base.As<OtherThing>());
  EXPECT_FALSE(base.As<Transform>());
}

// The remembered casts give what dynamic_cast gives: across to interfaces, to a shared virtual
// base (whose place differs between a class built alone and one built inside another), and
// nothing for an unrelated kind.
TEST_F(RefTest, KindCastAgreesWithDynamicCast) {
  Ref<GameObject> go = GameObject::Create("Casts");
  Ref<Reporter> alone = go->AddComponent<Reporter>();
  Ref<Both> both = go->AddComponent<Both>();
  // Implements none of the interfaces, so the loop also covers casts that must give null.
  Ref<Thing> thing = go->AddComponent<Thing>();
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first remembered
    // Held as plain Object pointers, so every cast has to work from the dynamic type, including
    // the sideways ones to interfaces.
    for (const Object* o :
         {static_cast<const Object*>(alone.Get()), static_cast<const Object*>(both.Get()),
          static_cast<const Object*>(thing.Get())}) {
      EXPECT_EQ(detail::KindCast<IHandler>(o), dynamic_cast<const IHandler*>(o));
      EXPECT_EQ(detail::KindCast<IDown>(o), dynamic_cast<const IDown*>(o));
      EXPECT_EQ(detail::KindCast<IUp>(o), dynamic_cast<const IUp*>(o));
      EXPECT_EQ(detail::KindCast<const Reporter>(o), dynamic_cast<const Reporter*>(o));
      EXPECT_EQ(detail::KindCast<MonoBehaviour>(o), dynamic_cast<const MonoBehaviour*>(o));
    }
  }
  EXPECT_EQ(alone->seenWhileBuilt, static_cast<IHandler*>(alone.Get()));
  // Goes through Reporter here and through IUp further down; both routes end at the one shared
  // IHandler.
  EXPECT_EQ(both->seenWhileBuilt, static_cast<IHandler*>(static_cast<Reporter*>(both.Get())));
  EXPECT_EQ(detail::KindCast<IHandler>(nullptr), nullptr);
  // Of the three components only Both implements IUp, so the lookup has to skip the other two.
  EXPECT_EQ(go->GetComponent<IUp>().Get(), static_cast<IUp*>(both.Get()));
  EXPECT_EQ(both.As<IHandler>().Get(), static_cast<IHandler*>(static_cast<IUp*>(both.Get())));
}

TEST_F(RefTest, ReusedSlotDoesNotReviveAnOldHandle) {
  Ref<GameObject> old = CreateObject("Old");
  Object::DestroyImmediate(old);
  Ref<GameObject> fresh = CreateObject("Fresh");
  // Even if the new object takes over the place the destroyed one left, the old handle must stay
  // dead and must not equal the new one.
  EXPECT_FALSE(old);
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(old == fresh);
}

TEST_F(RefTest, AssetsLiveInTheAssetTableUntilDestroyed) {
  Ref<Texture> texture = Object::CreateAsset<Texture>(64);
  EXPECT_EQ(texture->width, 64);
  EXPECT_EQ(Object::FindObjectOfType<Texture>(), texture);
  // Assets follow the same deferred rule as game objects: still usable now, gone after the Step.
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
  // A game object and its transform are separate objects, each with its own id.
  EXPECT_NE(a->GetInstanceID(), a->Transform()->GetInstanceID());
}

}  // namespace
}  // namespace Platform::Testing
