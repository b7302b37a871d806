// Object pools: the stack and its growth, the poolable notices, resource pools, per-type pools,
// pooled components and the static registry with its holder object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/core/pools/Pool.h"
#include "framework/core/pools/Pooled.h"
#include "framework/core/pools/ResourcePool.h"
#include "framework/core/pools/StaticPool.h"
#include "platform/engine/GameObject.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Platform::Ref;
using Pooling::Pool;
using Pooling::ResourcePool;
using Pooling::StaticPool;

// Journals its notices so that tests can assert their order. OnCreated must call the base class,
// which receives the pool there; the tests rely on Dispose() later bringing the item back to that
// pool.
class Item : public Pooling::Pooled {
 public:
  explicit Item(int id) : id_(id) {}
  void OnCreated(Pooling::IPool& pool) override {
    Pooled::OnCreated(pool);
    Journal().push_back("created " + std::to_string(id_));
  }
  void OnTaken() override { Journal().push_back("taken " + std::to_string(id_)); }
  void OnDisposed() override { Journal().push_back("disposed " + std::to_string(id_)); }
  int Id() const { return id_; }

 private:
  int id_;
};

// Item ids tell in which order the factory made them: 0, 1, 2 and so on. The counter sits in a
// shared_ptr captured by the factory, so it outlives this function. Without callbacks both hooks
// are passed as empty functions, and the journal holds just the item's own lines.
std::shared_ptr<Pool<Item>> MakePool(int poolSize, int initial, bool callbacks = false) {
  auto next = std::make_shared<int>(0);
  Pool<Item>::Callback onTaken;
  Pool<Item>::Callback onReturned;
  if (callbacks) {
    onTaken = [](Pool<Item>&, const std::shared_ptr<Item>& item) {
      Journal().push_back("take callback " + std::to_string(item->Id()));
    };
    onReturned = [](Pool<Item>&, const std::shared_ptr<Item>& item) {
      Journal().push_back("return callback " + std::to_string(item->Id()));
    };
  }
  return Pool<Item>::Create([next](Pool<Item>&) { return std::make_shared<Item>((*next)++); },
                            poolSize, initial, onTaken, onReturned);
}

class PoolsTest : public RuntimeTest {};

TEST_F(PoolsTest, StorageStartsAtOneAndDoublesWhenFull) {
  auto pool = MakePool(0, 5);
  EXPECT_EQ(pool->Capacity(), 1);
  EXPECT_EQ(pool->Count(), 1);  // min(storage, initial) made in advance
  // The premade item fills the single slot, so this return doubles the storage from 1 to 2. The
  // next one finds 2 of 2 in use and doubles it to 4.
  pool->Return(std::make_shared<Item>(10));
  EXPECT_EQ(pool->Capacity(), 2);
  pool->Return(std::make_shared<Item>(11));
  EXPECT_EQ(pool->Capacity(), 4);
  EXPECT_EQ(pool->Count(), 3);
  // Index 3 is within the storage of 4 but past the 3 parked items: the count is the limit, not
  // the capacity.
  EXPECT_THROW((void)pool->Item(3), Base::IndexOutOfRangeException);
}

TEST_F(PoolsTest, LastReturnedIsTakenFirstWithTheNoticesInOrder) {
  auto pool = MakePool(4, 0, true);
  std::shared_ptr<Item> a = pool->Get();
  std::shared_ptr<Item> b = pool->Get();
  pool->Return(a);
  pool->Return(b);
  EXPECT_EQ(pool->Get(), b);
  // A newly made item gets OnCreated and the take callback but no OnTaken; "taken" appears for the
  // reused item 1, after its callback. Returning through the pool leaves no "disposed" line, since
  // that hook belongs to Dispose().
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"created 0", "take callback 0", "created 1",
                                      "take callback 1", "return callback 0", "return callback 1",
                                      "take callback 1", "taken 1"}));
  // b is in use and a is the one parked item, so clearing drops a. The factory has already given
  // out ids 0 and 1, hence 2 below.
  pool->Clear();
  EXPECT_EQ(pool->Count(), 0);
  EXPECT_EQ(pool->Get()->Id(), 2);  // a is forgotten: a new object
}

TEST_F(PoolsTest, PooledObjectsReturnThemselvesAndTheUntypedFaceChecksTypes) {
  auto pool = MakePool(2, 0);
  std::shared_ptr<Item> item = pool->Get();
  // Dispose() runs the hook and also puts the item back, so both the count and the journal change.
  item->Dispose();
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_EQ(Journal().back(), "disposed 0");
  // The refused value must not reach the stack: the item returned next is the one that comes out
  // on top.
  EXPECT_THROW(pool->ReturnObject(Base::Any::From(std::string("not an item"))),
               Base::InvalidCastException);
  pool->ReturnObject(Base::Any::From(std::make_shared<Item>(5)));
  EXPECT_EQ(pool->GetObject().Cast<std::shared_ptr<Item>>()->Id(), 5);

  // A pool that is gone takes nothing back; disposing still runs the hook.
  std::shared_ptr<Item> orphan = pool->Get();
  pool.reset();
  orphan->Dispose();
  // Item 5 has left the stack, so the orphan is item 0. Taking it journaled "taken 0", which makes
  // this "disposed 0" a new line and not the one checked earlier.
  EXPECT_EQ(Journal().back(), "disposed 0");
}

TEST_F(PoolsTest, ResourcePoolBulkReturnGrowsToAPowerOfTwo) {
  struct Case {
    int poolSize;
    int free;
    int returned;
    int capacity;
  };
  // Free plus returned items decide the growth: 1 + 3 = 4 fits exactly in 4, 3 + 6 = 9 needs 16,
  // and 0 + 2 leaves a storage of 8 as it is. The last row shows that a pool of size 1 goes to 4
  // even for one item.
  for (const Case c : {Case{2, 1, 3, 4}, Case{8, 0, 2, 8}, Case{4, 3, 6, 16}, Case{1, 0, 1, 4}}) {
    ResourcePool<Item> pool([](ResourcePool<Item>&) { return std::make_shared<Item>(0); },
                            c.poolSize, c.free);
    // One holder more than is returned, so the count argument and not the vector's size must
    // decide how many are taken; the check of Count() would be off by one otherwise.
    std::vector<Pointer<std::shared_ptr<Item>>> holders(static_cast<std::size_t>(c.returned + 1));
    for (auto& h : holders) h.Item = std::make_shared<Item>(1);
    pool.Return(holders, c.returned);
    EXPECT_EQ(pool.Capacity(), c.capacity) << c.poolSize << "/" << c.free << "/" << c.returned;
    EXPECT_EQ(pool.Count(), c.free + c.returned);
  }
  ResourcePool<Item> pool([](ResourcePool<Item>&) { return std::make_shared<Item>(0); }, 2, 0);
  // Asking for one item out of an empty list is refused with an exception.
  EXPECT_THROW(pool.Return({}, 1), Base::ArgumentOutOfRangeException);
}

TEST_F(PoolsTest, PerTypePoolsAreSharedUntilFlushed) {
  auto make = [](Pool<Item>&) { return std::make_shared<Item>(42); };
  std::shared_ptr<Item> first = Pooling::Pooled::New<Item>(make);
  first->Dispose();
  // The item disposed above comes back, so the factory is not used for this call.
  EXPECT_EQ(Pooling::Pooled::New<Item>(make), first);
  using Container = Pooling::TypedPoolContainer<Item, Item>;
  EXPECT_EQ(Container::Pool->Capacity(), 8);
  Pooling::Pooled::FlushPooled<Item>();
  // Flushing drops the shared pool itself, not just its items; the next New() has to set up
  // another.
  EXPECT_FALSE(Container::Pool);
  first->Dispose();  // its pool was forgotten: nothing to return to
  // first is still held here, so a new object cannot get the same address by chance and the
  // comparison is reliable.
  EXPECT_NE(Pooling::Pooled::New<Item>(make), first);
  // The container is static, so a pool left behind would carry its items into later tests.
  Pooling::Pooled::FlushPooled<Item>();
}

TEST_F(PoolsTest, ComponentPoolParksInstancesUnderTheHolder) {
  StaticPool::Initialize();
  Ref<Platform::Transform> holder = StaticPool::PoolObjectTransform();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->GameObject()->Name(), "[Static Pool]");

  Ref<TestPooledComponent> templateComponent = CreateWith<TestPooledComponent>("effect");
  auto pool = StaticPool::GetComponentPool(templateComponent);
  EXPECT_EQ(pool->Capacity(), 32);
  // Pools are found by template: asking again with the same one gives the same pool.
  EXPECT_EQ(StaticPool::GetComponentPool(templateComponent), pool);

  Ref<TestPooledComponent> instance = StaticPool::ClonePooled(templateComponent);
  EXPECT_NE(instance, templateComponent);
  // With no parent given, a clone sits under the holder even while it is in use.
  EXPECT_EQ(instance->Transform()->Parent(), holder);
  // Must be cleared before Dispose(), because the default destroys the component and nothing would
  // be parked.
  instance->DestroyOnReturn = false;
  instance->Dispose();
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_FALSE(instance->GameObject()->ActiveSelf());
  EXPECT_EQ(instance->Transform()->Parent(), holder);

  EXPECT_EQ(StaticPool::ClonePooled(templateComponent), instance);
  EXPECT_TRUE(instance->GameObject()->ActiveSelf());
  // Handed out twice but counted once: as with Item, making an instance gives no taken notice,
  // only reuse does.
  EXPECT_EQ(instance->Taken, 1);

  // With DestroyOnReturn (the default) a pooled component is destroyed instead.
  Ref<TestPooledComponent> other = StaticPool::ClonePooled(templateComponent);
  other->Dispose();
  EXPECT_EQ(pool->Count(), 0);
  // Destruction takes effect as the frame advances, so the Ref can be tested only after a step.
  Step();
  EXPECT_FALSE(other);
}

TEST_F(PoolsTest, ClonePooledUnderAParentTakesTheTemplatesLocalPositionAndRotation) {
  Ref<TestPooledComponent> templateComponent = CreateWith<TestPooledComponent>("effect");
  templateComponent->Transform()->SetLocalPosition({1, 2, 3});
  templateComponent->Transform()->SetLocalRotation(Platform::Quaternion::Euler({0, 0, 45}));
  templateComponent->Transform()->SetLocalScale({2, 2, 2});
  Ref<Platform::Transform> parent = CreateObject("parent")->Transform();
  // The parent's offset and scale tell local values from world values. Had the clone kept its
  // world position, its local x would be (1 - 10) / 3 = -3 and not 1.
  parent->SetPosition({10, 0, 0});
  parent->SetLocalScale({3, 3, 3});
  Ref<TestPooledComponent> clone = StaticPool::ClonePooled(templateComponent, parent);
  EXPECT_EQ(clone->Transform()->Parent(), parent);
  EXPECT_EQ(clone->Transform()->LocalPosition(), Platform::Vector3(1, 2, 3));
  EXPECT_EQ(clone->Transform()->LocalRotation(), templateComponent->Transform()->LocalRotation());
  EXPECT_EQ(clone->Transform()->LocalScale(), Platform::Vector3(2, 2, 2));
}

TEST_F(PoolsTest, ClearingComponentPoolsDestroysOnlyParkedInstances) {
  Ref<TestPooledComponent> templateComponent = CreateWith<TestPooledComponent>("effect");
  Ref<TestPooledComponent> keptTemplate = CreateWith<TestPooledComponent>("kept");
  // All three clones are made before anything is returned, so parked and inUse are two different
  // instances from one pool.
  Ref<TestPooledComponent> parked = StaticPool::ClonePooled(templateComponent);
  Ref<TestPooledComponent> inUse = StaticPool::ClonePooled(templateComponent);
  Ref<TestPooledComponent> keptParked = StaticPool::ClonePooled(keptTemplate);
  parked->DestroyOnReturn = false;
  keptParked->DestroyOnReturn = false;
  parked->Dispose();
  keptParked->Dispose();
  // The predicate sees the template, not the instances, and so selects whole pools. inUse survives
  // because its pool does not hold it at this moment.
  StaticPool::ClearComponentPool<TestPooledComponent>(
      [&](const Ref<TestPooledComponent>& t) { return t == templateComponent; });
  Step();
  EXPECT_FALSE(parked);
  EXPECT_TRUE(inUse);
  EXPECT_TRUE(keptParked);
  EXPECT_EQ(StaticPool::GetComponentPool(templateComponent)->Count(), 0);
  EXPECT_EQ(StaticPool::GetComponentPool(keptTemplate)->Count(), 1);

  int context = 0;
  // This overload passes context by reference to the predicate. The incremented counter is above
  // zero on each call, so every pool asked about is cleared, the kept one included.
  StaticPool::ClearComponentPool<TestPooledComponent, int>(
      [](const Ref<TestPooledComponent>&, int& calls) { return ++calls > 0; }, context);
  Step();
  EXPECT_FALSE(keptParked);
}

TEST_F(PoolsTest, ClonePoolsByTemplateObject) {
  Ref<Platform::GameObject> templateObject = CreateObject("bullet");
  auto pool = StaticPool::GetGameObjectPool(templateObject);
  EXPECT_EQ(pool->Capacity(), 32);
  Ref<Platform::GameObject> clone = StaticPool::CloneFromPool(templateObject);
  EXPECT_NE(clone, templateObject);
  // The clone keeps the template's name with no suffix added.
  EXPECT_EQ(clone->Name(), "bullet");
  StaticPool::ReturnPooledPrefabInstance(templateObject, clone);
  EXPECT_EQ(StaticPool::CloneFromPool(templateObject), clone);
  // The template passed here has no pool, so the clone stays in use and can still be returned
  // properly below.
  StaticPool::ReturnPooledPrefabInstance(CreateObject("no pool"), clone);  // nothing happens

  StaticPool::ReturnPooledPrefabInstance(templateObject, clone);
  // Destroyed while parked, the object leaves a dead reference in the pool, which the next
  // CloneFromPool must pass over and replace with a new clone.
  Platform::Object::Destroy(clone);
  Step();
  // A parked object destroyed meanwhile is not handed out again.
  Ref<Platform::GameObject> fresh = StaticPool::CloneFromPool(templateObject);
  EXPECT_TRUE(fresh);
  EXPECT_NE(fresh, clone);

  ResourcePool<Platform::GameObject>& typed = *pool;
  typed.Return(fresh);
  // Needs the objects to be parked: fresh was returned just before, so it is destroyed and the
  // stack ends empty.
  StaticPool::ClearAndDestroy(typed);
  Step();
  EXPECT_FALSE(fresh);
  EXPECT_EQ(typed.Count(), 0);
}

TEST_F(PoolsTest, KeyedPoolsKeepTheFirstRegistrationAndRefuseOtherItemTypes) {
  // The registry is static and may still hold pools from earlier tests, so the keys used here must
  // start out free.
  StaticPool::Clear();
  auto make = [](ResourcePool<Item>&) { return std::make_shared<Item>(1); };
  auto first = std::make_shared<ResourcePool<Item>>(make, 2, 0);
  StaticPool::SetPool<Item>("pools.keyed", first);
  // The key is taken, so this second pool is ignored without an error.
  StaticPool::SetPool<Item>("pools.keyed", std::make_shared<ResourcePool<Item>>(make, 2, 0));
  EXPECT_EQ(StaticPool::GetResourcePool<Item>("pools.keyed"), first);
  std::shared_ptr<ResourcePool<Item>> found;
  EXPECT_TRUE(StaticPool::TryGetPool<Item>("pools.keyed", found));
  EXPECT_EQ(found, first);
  EXPECT_FALSE(StaticPool::TryGetPool<Item>("pools.missing", found));
  // A failed lookup also resets the output, which still pointed to first from the call before.
  EXPECT_FALSE(found);
  EXPECT_FALSE(StaticPool::GetResourcePool<Item>("pools.missing"));
  // A key held by another item type throws here, while a missing key gives null.
  EXPECT_THROW(StaticPool::GetResourcePool<std::string>("pools.keyed"), Base::InvalidCastException);
  EXPECT_EQ(StaticPool::GetResourcePool<Item>("pools.made", make, 16, 2)->Count(), 2);

  auto pool = StaticPool::GetPool<Item>("pools.items",
                                        [](Pool<Item>&) { return std::make_shared<Item>(3); });
  EXPECT_EQ(pool->Capacity(), 2);
  // GetPool answers a type mismatch with null, unlike the lookup by key above; so does the lookup
  // by template object below.
  EXPECT_FALSE(StaticPool::GetPool<TestPooledComponent>(
      "pools.items", [](Pool<TestPooledComponent>&) { return Ref<TestPooledComponent>(); }));

  Ref<Platform::GameObject> templateObject = CreateObject("shape");
  auto byTemplate = StaticPool::GetResourcePool<Item>(templateObject, make);
  EXPECT_EQ(byTemplate->Capacity(), 2);
  EXPECT_FALSE(StaticPool::GetResourcePool<std::string>(
      templateObject, [](ResourcePool<std::string>&) { return std::make_shared<std::string>(); }));

  StaticPool::Clear();
  EXPECT_FALSE(StaticPool::GetResourcePool<Item>("pools.keyed"));
  // Clear() made the registry forget the pool, but the test's own shared_ptr keeps it working.
  std::shared_ptr<Item> field = pool->Get();
  // Returns the item to the pool it came from and empties the variable, so the caller cannot go on
  // using a parked item.
  StaticPool::ReturnFieldToPool(field);
  EXPECT_FALSE(field);
  EXPECT_EQ(pool->Count(), 1);
}

}  // namespace
}  // namespace Quarn::RuntimeTests
