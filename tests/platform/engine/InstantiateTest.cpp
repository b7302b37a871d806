/*
 * Clones objects, components and assets with Object::Instantiate and checks what the copy holds:
 * registered fields, references, activity flags, placement and the moment of waking. The fixture
 * registers the test types with the global reflection registry, since cloning refuses a component
 * type that is not there. The scripts record what they saw in Awake, so the tests can tell that
 * fields were filled in before a copy woke. A reference to something inside the cloned tree must
 * end at the matching copy, while one to something outside stays as it was. Remappers extend this
 * to handles held inside other value types.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/CloneRemap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

// Carries the kinds of field a clone has to treat differently: plain values, single references and
// a list of references. The awake fields are left out of the registration, so a copy starts them
// from their initialisers and counts its own wakes alone.
class Holder : public MonoBehaviour {
 public:
  int count = 0;
  std::string label;
  Ref<Platform::Transform> target;
  Ref<Holder> other;
  std::vector<Ref<Platform::GameObject>> items;
  // What Awake saw: fields are in place before the copies wake.
  int awakeCount = -1;
  Ref<Platform::Transform> awakeTarget;
  int awakes = 0;

 protected:
  void Awake() override {
    ++awakes;
    awakeCount = count;
    awakeTarget = target;
  }
};

class Unregistered : public MonoBehaviour {};

// Logs its object's label when it wakes.
class Waker : public MonoBehaviour {
 public:
  // Shared by all Wakers and not reset by the fixture, so a test clears it before the wakes it
  // wants to read.
  static inline std::vector<std::string> woken;
  std::string label;

 protected:
  void Awake() override { woken.push_back(label); }
};

// Clones `cloneOnMake` (once) while it is being made: a clone made inside a clone.
class Nester : public MonoBehaviour {
 public:
  static inline Ref<Platform::GameObject> cloneOnMake;
  static inline Ref<Platform::GameObject> made;
  Nester() {
    // Emptied before the inner clone starts. That clone makes a Nester too, and if the handle were
    // still set its constructor would clone again without end.
    if (cloneOnMake) made = Object::Instantiate(std::exchange(cloneOnMake, {}));
  }
};

// A value that keeps a handle where cloning cannot see it until a remapper is registered.
struct Anchor {
  Ref<Platform::Transform> at;
  bool operator==(const Anchor&) const = default;
};
class Anchored : public MonoBehaviour {
 public:
  // Registered as one field of type Anchor, so a clone copies the struct whole and leaves the
  // handle inside pointing at the original until a remapper for Anchor exists.
  Anchor anchor;
};

class Palette final : public Object {
 public:
  Palette() : Object("Palette") {}
  std::vector<int> colours;
};

class InstantiateTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    auto& registry = Base::Reflection::Registry::Global();
    RegisterPlatformTypes(registry);
    // The registry is global and outlives the suite, so a second run in the same process finds the
    // types and must not add them again.
    if (registry.FindType("EngineTests.Holder") != nullptr) return;
    auto m = registry.AddModule({.fullName = "EngineTests"});
    m.Class<Holder>("EngineTests.Holder")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("count", &Holder::count)
        .Field("label", &Holder::label)
        .Field("target", &Holder::target)
        .Field("other", &Holder::other)
        .Field("items", &Holder::items);
    m.Class<Nester>("EngineTests.Nester").Base<MonoBehaviour>().DefaultConstructor();
    m.Class<Waker>("EngineTests.Waker")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("label", &Waker::label);
    m.Class<Anchored>("EngineTests.Anchored")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("anchor", &Anchored::anchor);
    m.Class<Palette>("EngineTests.Palette")
        .Base<Object>()
        .DefaultConstructor()
        .Field("colours", &Palette::colours);
  }
};

TEST_F(InstantiateTest, CopiesTheTreeAndItsFieldsAndRemapsReferencesInsideIt) {
  Ref<Holder> outside = CreateWith<Holder>("Outside");
  Ref<Holder> root = CreateWith<Holder>("Template");
  Ref<Holder> child = CreateWith<Holder>("Child", root->Transform());
  Ref<GameObject> grandchild = CreateObject("Grandchild", child->Transform());
  root->GameObject()->SetTag("Player");
  root->GameObject()->SetLayer(5);
  root->count = 3;
  root->label = "seven";
  root->target = grandchild->Transform();
  root->other = outside;
  // One element of each sort: inside the tree, outside it, and null. The copy's list must keep the
  // length and order, with only the first element exchanged.
  root->items = {child->GameObject(), outside->GameObject(), nullptr};
  child->other = root;

  Ref<Holder> copy = Object::Instantiate(root);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy == root);
  Ref<GameObject> copyObject = copy->GameObject();
  EXPECT_EQ(copyObject->Name(), "Template");  // no suffix
  EXPECT_EQ(copyObject->Tag(), "Player");
  EXPECT_EQ(copyObject->Layer(), 5);
  Ref<Transform> copyChild = copy->Transform()->Find("Child");
  Ref<Transform> copyGrandchild = copy->Transform()->Find("Child/Grandchild");
  ASSERT_TRUE(copyChild && copyGrandchild);
  EXPECT_EQ(copy->count, 3);
  EXPECT_EQ(copy->label, "seven");
  EXPECT_EQ(copy->target, copyGrandchild);
  EXPECT_EQ(copy->other, outside);
  ASSERT_EQ(copy->items.size(), 3u);
  EXPECT_EQ(copy->items[0], copyChild->GameObject());
  EXPECT_EQ(copy->items[1], outside->GameObject());
  EXPECT_FALSE(copy->items[2]);
  EXPECT_EQ(copyChild->GetComponent<Holder>()->other, copy);
  // Awake and OnEnable ran during the call, with the fields in place.
  EXPECT_EQ(copy->awakes, 1);
  EXPECT_EQ(copy->awakeCount, 3);
  EXPECT_EQ(copy->awakeTarget, copyGrandchild);
  EXPECT_TRUE(copy->IsActiveAndEnabled());
  // The template is untouched.
  EXPECT_EQ(root->target, grandchild->Transform());
  EXPECT_EQ(child->other, root);
  EXPECT_EQ(root->awakes, 1);
}

// A component made during a clone may clone another tree meanwhile (here part of the same one):
// each clone still points its own references at its own copies.
TEST_F(InstantiateTest, ACloneMadeWhileCloningKeepsBothClonesReferencesApart) {
  Ref<Holder> root = CreateWith<Holder>("Template");
  Ref<Holder> child = CreateWith<Holder>("Child", root->Transform());
  // cloneOnMake is still empty here, so making the original Nester clones nothing; it is set just
  // before the outer clone.
  child->GameObject()->AddComponent<Nester>();
  Ref<GameObject> grandchild = CreateObject("Grandchild", child->Transform());
  root->target = grandchild->Transform();  // made after the inner clone ran
  child->other = root;
  child->target = grandchild->Transform();
  Nester::cloneOnMake = child->GameObject();

  // The outer clone reaches Child, makes its Nester, and that constructor clones the original
  // Child as a separate tree. Two copies of Child and Grandchild now exist, and mixing up the two
  // clones' records would make one copy point into the other.
  Ref<Holder> copy = Object::Instantiate(root);
  ASSERT_TRUE(Nester::made);
  EXPECT_EQ(copy->target, copy->Transform()->Find("Child/Grandchild"));
  Ref<Holder> copyChild = copy->Transform()->Find("Child")->GetComponent<Holder>();
  EXPECT_EQ(copyChild->other, copy);
  EXPECT_EQ(copyChild->target, copy->Transform()->Find("Child/Grandchild"));
  Ref<Holder> inner = Nester::made->GetComponent<Holder>();
  // root is being cloned by the outer call at this moment, but the inner clone covers only Child
  // and below, so its reference stays on the original.
  EXPECT_EQ(inner->other, root);  // outside the inner clone's tree
  EXPECT_EQ(inner->target, inner->Transform()->Find("Grandchild"));
  EXPECT_EQ(inner->awakes, 1);
  EXPECT_EQ(root->target, grandchild->Transform());
  Nester::made = nullptr;
}

// Which copies are active in the hierarchy, and so woke: the template's own flags, then the
// parent the copy is placed under.
TEST_F(InstantiateTest, CopiesAreActiveInTheHierarchyAsTheirFlagsAndParentSay) {
  enum class Parent { None, Active, Inactive };
  // The first three columns set up the template and its parent, the last two say what the copy
  // must be in the hierarchy. Row two, for example, has an active root and an inactive child
  // without a parent: the root wakes and the child does not.
  struct Case {
    bool rootActive, childActive;
    Parent parent;
    bool rootInHierarchy, childInHierarchy;
  };
  const Case cases[] = {
      {true, true, Parent::None, true, true},        {true, false, Parent::None, true, false},
      {false, true, Parent::None, false, false},     {true, true, Parent::Active, true, true},
      {true, false, Parent::Active, true, false},    {true, true, Parent::Inactive, false, false},
      {false, true, Parent::Inactive, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.rootActive << c.childActive << static_cast<int>(c.parent));
    Ref<Holder> root = CreateWith<Holder>("Template");
    Ref<Holder> child = CreateWith<Holder>("Child", root->Transform());
    child->GameObject()->SetActive(c.childActive);
    root->GameObject()->SetActive(c.rootActive);
    Ref<GameObject> parent = CreateObject("Parent");
    parent->SetActive(c.parent != Parent::Inactive);
    Ref<Holder> copy = c.parent == Parent::None ? Object::Instantiate(root)
                                                : Object::Instantiate(root, parent->Transform());
    Ref<Holder> copyChild = copy->Transform()->GetChild(0)->GetComponent<Holder>();
    EXPECT_EQ(copy->GameObject()->ActiveSelf(), c.rootActive);
    EXPECT_EQ(copyChild->GameObject()->ActiveSelf(), c.childActive);
    EXPECT_EQ(copy->GameObject()->ActiveInHierarchy(), c.rootInHierarchy);
    EXPECT_EQ(copyChild->GameObject()->ActiveInHierarchy(), c.childInHierarchy);
    EXPECT_EQ(copy->awakes, c.rootInHierarchy ? 1 : 0);
    EXPECT_EQ(copyChild->awakes, c.childInHierarchy ? 1 : 0);
  }
}

TEST_F(InstantiateTest, PlacementUnderAParentAtTheOriginalOrAtAGivenPlace) {
  Ref<Transform> holder = CreateObject("Holder")->Transform();
  holder->SetPosition({10, 0, 0});
  Ref<Transform> original = CreateObject("Original", holder)->Transform();
  // With the holder at x = 10, unrotated and unscaled, the original's local (1, 2, 3) is (11, 2,
  // 3) in the world.
  original->SetLocalPosition({1, 2, 3});
  original->SetLocalEulerAngles({0, 90, 0});
  original->SetLocalScale({2, 2, 2});
  Ref<Transform> parent = CreateObject("Parent")->Transform();
  parent->SetPosition({0, 100, 0});
  parent->SetLocalScale({3, 3, 3});

  // Local values are kept under the new parent, so the copy moves in the world: scaled by 3 and
  // raised by 100 it stands at (3, 106, 9).
  Ref<GameObject> local = Object::Instantiate(original->GameObject(), parent);
  EXPECT_EQ(local->Transform()->Parent(), parent);
  EXPECT_EQ(local->Transform()->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(local->Transform()->LocalRotation(), original->LocalRotation());
  EXPECT_EQ(local->Transform()->LocalScale(), Vector3(2, 2, 2));

  Ref<GameObject> world = Object::Instantiate(original->GameObject(), parent, true);
  EXPECT_EQ(world->Transform()->Position(), original->Position());

  Ref<GameObject> root = Object::Instantiate(original->GameObject());
  EXPECT_FALSE(root->Transform()->Parent());
  EXPECT_EQ(root->Transform()->Position(), Vector3(11, 2, 3));
  EXPECT_EQ(root->Scene(), SceneManager::GetActiveScene());

  // The given position is a world one even with a parent: taken as local, (5, 5, 5) would land at
  // (15, 115, 15).
  Ref<GameObject> placed =
      Object::Instantiate(original->GameObject(), Vector3(5, 5, 5), Quaternion::Identity(), parent);
  EXPECT_EQ(placed->Transform()->Position(), Vector3(5, 5, 5));
  EXPECT_EQ(placed->Transform()->Rotation(), Quaternion::Identity());
}

// Each copy wakes by itself, at once: found in order by searches of the parent, with its
// children woken in hierarchy order, the parent's other children left alone.
TEST_F(InstantiateTest, ClonesUnderOneParentWakeAtOnceAndOnlyThemselves) {
  Ref<Holder> list = CreateWith<Holder>("List");
  Ref<Holder> existing = CreateWith<Holder>("Existing", list->Transform());
  Ref<Holder> item = CreateWith<Holder>("Item");
  CreateWith<Holder>("Inner", item->Transform());
  Ref<Holder> asleep = CreateWith<Holder>("Asleep", item->Transform());
  // Inactive in the template, so each copy of it stays asleep and GetComponentsInChildren passes
  // over it, which is why no Asleep appears in the list of names.
  asleep->GameObject()->SetActive(false);

  std::vector<Ref<Holder>> copies;
  for (int i = 0; i < 3; ++i) {
    copies.push_back(Object::Instantiate(item, list->Transform()));
    // Set on the top object only and after it woke, so the names read Item0, Item1 and Item2 while
    // each Inner keeps 0.
    copies.back()->count = i;
    EXPECT_EQ(copies.back()->awakes, 1);
    EXPECT_EQ(copies.back()->Transform()->GetChild(0)->GetComponent<Holder>()->awakes, 1);
    EXPECT_EQ(copies.back()->Transform()->GetChild(1)->GetComponent<Holder>()->awakes, 0);
  }
  EXPECT_EQ(existing->awakes, 1);
  EXPECT_EQ(list->awakes, 1);
  std::vector<std::string> found;
  for (const Ref<Holder>& h : list->GetComponentsInChildren<Holder>())
    found.push_back(h->GameObject()->Name() + std::to_string(h->count));
  EXPECT_EQ(found, (std::vector<std::string>{"List0", "Existing0", "Item0", "Inner0", "Item1",
                                             "Inner0", "Item2", "Inner0"}));
}

// Clones made while a scene loads all wake when it has loaded, in hierarchy order however they
// were made and moved meanwhile.
TEST_F(InstantiateTest, ClonesMadeWhileASceneLoadsWakeInHierarchyOrder) {
  Ref<Waker> item = CreateWith<Waker>("Item");
  // The template must outlive the scene change, because the loader below clones it while the new
  // scene is being built.
  Object::DontDestroyOnLoad(item->GameObject());
  SceneManager::RegisterScene("Clones", [item](Scene) {
    Ref<GameObject> list = GameObject::Create("List");
    for (int i = 0; i < 6; ++i) {
      Ref<Waker> copy = Object::Instantiate(item, list->Transform());
      // Set after Instantiate returns, yet Awake will log it, because waking is held back until
      // the load has finished.
      copy->label = std::to_string(i);
      // Odd copies go to the front: 0, then 1 0, then 1 0 2, then 3 1 0 2, and at last 5 3 1 0 2
      // 4. The nested copy goes under 5, so it wakes right after it.
      if (i % 2 == 1) copy->Transform()->SetAsFirstSibling();
    }
    Ref<Waker> nested = Object::Instantiate(item, list->Transform()->GetChild(0));
    nested->label = "in first";
  });
  Waker::woken.clear();
  SceneManager::LoadScene("Clones");
  Step();
  EXPECT_EQ(Waker::woken,
            (std::vector<std::string>{"5", "in first", "3", "1", "0", "2", "4"}));
}

TEST_F(InstantiateTest, InactiveTemplatesGiveSleepingCopiesAndFlagsAreKept) {
  Ref<Holder> holder = CreateWith<Holder>("Sleeper");
  holder->SetEnabled(false);
  holder->GameObject()->SetActive(false);
  Ref<Holder> copy = Object::Instantiate(holder);
  EXPECT_FALSE(copy->GameObject()->ActiveSelf());
  EXPECT_EQ(copy->awakes, 0);
  // Activation brings the first Awake even though the component is disabled, and it leaves the
  // copied enabled flag off.
  copy->GameObject()->SetActive(true);
  EXPECT_EQ(copy->awakes, 1);
  EXPECT_FALSE(copy->Enabled());
}

TEST_F(InstantiateTest, RectTransformValuesAreCopied) {
  Ref<RectTransform> rect = CreateObject("Panel", {}, true)->GetComponent<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 0.5f});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({-10, 30});
  rect->SetAnchoredPosition({4, 5});
  Ref<RectTransform> copy = Object::Instantiate(rect);
  EXPECT_EQ(copy->AnchorMin(), rect->AnchorMin());
  EXPECT_EQ(copy->AnchorMax(), rect->AnchorMax());
  EXPECT_EQ(copy->Pivot(), rect->Pivot());
  EXPECT_EQ(copy->SizeDelta(), rect->SizeDelta());
  EXPECT_EQ(copy->AnchoredPosition(), rect->AnchoredPosition());
}

TEST_F(InstantiateTest, UnregisteredComponentsAreRefusedBeforeAnythingIsMade) {
  Ref<GameObject> original = CreateObject("Odd");
  original->AddComponent<Unregistered>();
  // Counted before and after, since a refusal halfway through could leave half a copy in the
  // scene.
  std::size_t before = Object::FindObjectsOfType<GameObject>().size();
  EXPECT_THROW(Object::Instantiate(original), Base::InvalidOperationException);
  EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), before);
  EXPECT_THROW(Object::Instantiate(Ref<GameObject>()), Base::NullReferenceException);
}

// What a clone knows of a type is found again after a registration: a remapper registered after
// a first clone applies to the next one.
TEST_F(InstantiateTest, ARemapperRegisteredAfterAFirstCloneAppliesToTheNext) {
  Ref<Anchored> original = CreateWith<Anchored>("Anchored");
  Ref<GameObject> inside = CreateObject("Inside", original->Transform());
  original->anchor.at = inside->Transform();
  EXPECT_EQ(Object::Instantiate(original)->anchor.at, inside->Transform());

  // Keyed by the type of the field; the callback gets the address of the Anchor in the copy and
  // changes it in place.
  detail::RegisterCloneRemapper(typeid(Anchor), [](void* field, auto map) {
    Ref<Platform::Transform>& at = static_cast<Anchor*>(field)->at;
    // A null from map means there is no copy to point at, and the handle is then left as it is.
    if (Object* copy = map(at.Get())) at = detail::KindCast<Platform::Transform>(copy);
  });
  Ref<Anchored> copy = Object::Instantiate(original);
  EXPECT_EQ(copy->anchor.at, copy->Transform()->Find("Inside"));
}

TEST_F(InstantiateTest, AssetsAreCopiedIntoTheAssetTable) {
  Ref<Palette> palette = Object::CreateAsset<Palette>();
  palette->colours = {1, 2, 3};
  Ref<Palette> copy = Object::Instantiate(palette);
  EXPECT_FALSE(copy == palette);
  EXPECT_EQ(copy->colours, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(copy->Name(), "Palette");
  EXPECT_EQ(Object::FindObjectsOfType<Palette>().size(), 2u);
}

}  // namespace
}  // namespace Platform::Testing
