/*
 * Checks the EngineUtil helpers against a small object tree and a headless engine whose frames are
 * advanced by hand. Destruction, cloning, tree walks, component lookup, range checks, angles and
 * bounds are covered in turn. Time matters in many of them: destroying and pausing input take
 * effect across a frame, so the checks stand on both sides of a Step. The clone tests rely on
 * components that change their own values or write to the journal in Awake, which shows when
 * start-up code ran. Tests that need the tree get it fresh from the fixture.
 */
#include "framework/engine/EngineUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/framework/engine/EngineKitTest.h"

namespace Quarn::Engine {
namespace {

using EngineTests::Fidget;
using EngineTests::Journal;
using EngineTests::Marker;
using EngineTests::Other;
using Platform::GameObject;
using Platform::Ref;
using Platform::Transform;
using Platform::Vector2;
using Platform::Vector3;

// The names and their order matter: the expected lists of the walks are written in terms of this
// tree, so adding or renaming a node changes many results below.
class EngineUtilTest : public EngineTests::EngineKitTest {
 protected:
  // root ─ a ─ a1
  //      │   └ a2 (inactive) ─ a21
  //      └ b
  void SetUp() override {
    EngineKitTest::SetUp();
    root = CreateObject("root");
    a = CreateObject("a", root->Transform());
    a1 = CreateObject("a1", a->Transform());
    a2 = CreateObject("a2", a->Transform());
    a21 = CreateObject("a21", a2->Transform());
    b = CreateObject("b", root->Transform());
    // Switched off after the tree is complete. a21 keeps its own active flag but is inactive
    // through its parent, which separates walks that skip inactive branches from those that
    // include them.
    a2->SetActive(false);
  }

  // Comparing names instead of references makes a failed order check readable.
  static std::vector<std::string> Names(const std::vector<Ref<GameObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& o : objects) names.push_back(o->Name());
    return names;
  }

  Ref<GameObject> root, a, a1, a2, a21, b;
};

// ---- destruction ------------------------------------------------------------------------------

TEST_F(EngineUtilTest, DestroyObjectTakesEffectAtTheEndOfTheFrame) {
  Ref<GameObject> parent = CreateObject("parent");
  Ref<GameObject> child = CreateObject("child", parent->Transform());
  // Destroying is deferred: until the frame ends, the handle still tests true and a search by name
  // still finds the child. Step(1) ends the frame, after which the handles of parent and child
  // both turn false.
  EngineUtil::DestroyObject(parent);
  EXPECT_TRUE(parent);
  EXPECT_EQ(GameObject::Find("child"), child);  // still found this frame
  Step(1);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EngineUtil::DestroyObject(parent);  // a destroyed object is ignored
  EngineUtil::DestroyObject(nullptr);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(EngineUtilTest, DestroyObjectOnAComponentKeepsItsSceneObject) {
  Ref<Marker> marker = CreateWith<Marker>("holder");
  Ref<GameObject> holder = marker->GameObject();
  // Given a component, DestroyObject removes that component alone. To remove its object too, a
  // caller needs DestroyWithGameObject, as the next test shows.
  EngineUtil::DestroyObject(marker);
  Step(1);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(holder);
}

TEST_F(EngineUtilTest, DestroyWithGameObjectRemovesTheWholeObjectOfALiveComponent) {
  Ref<Marker> marker = CreateWith<Marker>("holder");
  // The object's handle is taken beforehand, because a destroyed marker can no longer be asked for
  // its object.
  Ref<GameObject> holder = marker->GameObject();
  Ref<GameObject> child = CreateObject("child", holder->Transform());
  EngineUtil::DestroyWithGameObject(marker);
  EXPECT_TRUE(holder);
  Step(1);
  EXPECT_FALSE(holder);
  EXPECT_FALSE(child);

  EngineUtil::DestroyWithGameObject(marker);  // destroyed: nothing
  EngineUtil::DestroyWithGameObject(Ref<Marker>());
  Step(1);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(EngineUtilTest, ADestroyedObjectIsStillSearchedAndCountedUntilTheFrameEnds) {
  // a1 is marked for destruction but remains in the tree, so the search below finds it and
  // DestroyAllChildren collects it a second time. Asking twice must do no harm.
  EngineUtil::DestroyObject(a1);
  EXPECT_EQ(EngineUtil::FindChildInChildren(
                root, [](const Ref<GameObject>& o) { return o->Name() == "a1"; }),
            a1);
  EngineUtil::DestroyAllChildren(a);  // collects a1 (pending) and a2
  EXPECT_TRUE(a1);
  EXPECT_TRUE(a2);
  EXPECT_TRUE(a);
  Step(1);
  EXPECT_FALSE(a1);
  EXPECT_FALSE(a2);
  // a21 is not a direct child of a and is inactive; it goes because its parent a2 goes.
  EXPECT_FALSE(a21);
  EXPECT_TRUE(a);  // the object itself stays
  EXPECT_EQ(a->Transform()->ChildCount(), 0);
  EngineUtil::DestroyAllChildren(a);  // no children: nothing
  Step(1);
  EXPECT_TRUE(a);
}

TEST_F(EngineUtilTest, DestroyAllChildrenWithATestDestroysOnlyThosePassing) {
  // The test is applied to the children of root: a fails it and stays, b passes and is destroyed.
  EngineUtil::DestroyAllChildren(root->Transform(),
                                 [](const Ref<Transform>& t) { return t->Name() == "b"; });
  Step(1);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}

TEST_F(EngineUtilTest, ClearAndDestroyEmptiesListsAndNullsArrays) {
  Ref<Marker> live = CreateWith<Marker>("live");
  Ref<Marker> dead = CreateWith<Marker>("dead");
  // Destroyed at once rather than at the end of the frame, so the list below holds the three kinds
  // of entry the helper must cope with: a live one, a null one and one whose object is already
  // gone.
  Platform::Object::DestroyImmediate(dead->GameObject());
  std::vector<Ref<Marker>> list{live, nullptr, dead};
  EngineUtil::ClearAndDestroyGameObjects(list);
  EXPECT_TRUE(list.empty());
  Step(1);
  // The list held components, yet their whole objects are destroyed, and the marker goes with its
  // object.
  EXPECT_FALSE(live);

  Ref<GameObject> x = CreateObject("x");
  Ref<GameObject> y = CreateObject("y");
  std::vector<Ref<GameObject>> array{x, y};
  // A span cannot change the length of what it views, so this form sets the entries to null where
  // the list form above empties the list. The entries are null at once, while the objects x and y
  // last until the frame ends.
  EngineUtil::ClearAndDestroy(std::span<Ref<GameObject>>(array));
  ASSERT_EQ(array.size(), 2u);
  EXPECT_EQ(array[0], nullptr);
  EXPECT_EQ(array[1], nullptr);
  Step(1);
  EXPECT_FALSE(x);
  EXPECT_FALSE(y);
  EXPECT_TRUE(ExpectNoErrors());
}

// ---- clones -----------------------------------------------------------------------------------

struct CloneCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold letters,
  // digits or underscores only.
  const char* name;
  bool componentTemplate;
  bool parentIsObject;
  // True for one row of the table, the component cloned under a transform.
  bool rectValuesExpected;
};

// Stands on EngineKitTest directly because the object tree of EngineUtilTest is not needed here;
// each case makes its own parent and template.
class CloneRectValues : public EngineTests::EngineKitTest,
                        public ::testing::WithParamInterface<CloneCase> {};

// The clone table: only a component cloned under a transform gets the template's rect values
// back after its start-up code changed them.
TEST_P(CloneRectValues, AreReappliedOnlyForAComponentUnderATransform) {
  const CloneCase c = GetParam();
  Ref<GameObject> parent = CreateObject("parent", {}, true);
  Ref<GameObject> templateObject = CreateObject("template", {}, true);
  templateObject->SetActive(false);  // its own Fidget must not run on the template
  const auto rect = templateObject->Transform().As<Platform::RectTransform>();
  rect->SetSizeDelta({40, 20});
  rect->SetPivot({0.25f, 0.75f});
  rect->SetAnchorMin({0.1f, 0.2f});
  rect->SetAnchorMax({0.3f, 0.4f});
  Ref<Fidget> fidget = templateObject->AddComponent<Fidget>();
  // Activating runs Fidget's Awake, which overwrites the four values just set. The template must
  // nevertheless be active when it is cloned: then the clone's own Awake runs during Clone and
  // spoils the copied values, which is the condition this test needs.
  templateObject->SetActive(true);
  // Now the template has been changed by its own Awake; put the values back.
  rect->SetSizeDelta({40, 20});
  rect->SetPivot({0.25f, 0.75f});
  rect->SetAnchorMin({0.1f, 0.2f});
  rect->SetAnchorMax({0.3f, 0.4f});

  Ref<Platform::RectTransform> cloneRect;
  if (c.componentTemplate) {
    // The two calls differ just in how the parent is named, as an object or as its transform, yet
    // they choose different overloads, and the overloads treat the rect values differently.
    Ref<Fidget> clone = c.parentIsObject ? EngineUtil::Clone(fidget, parent)
                                         : EngineUtil::Clone(fidget, parent->Transform());
    cloneRect = clone->Transform().As<Platform::RectTransform>();
  } else {
    Ref<GameObject> clone = c.parentIsObject
                                ? EngineUtil::Clone(templateObject, parent)
                                : EngineUtil::Clone(templateObject, parent->Transform());
    cloneRect = clone->Transform().As<Platform::RectTransform>();
  }
  // Stops the test when the clone has no rect transform, since every check below reads through
  // this reference.
  ASSERT_TRUE(cloneRect);
  EXPECT_EQ(cloneRect->Parent(), parent->Transform());
  if (c.rectValuesExpected) {
    // Fidget set the size to (1, 1) in the clone's Awake, so reading (40, 20) proves that the
    // values were written again after start-up and not merely copied.
    EXPECT_EQ(cloneRect->SizeDelta(), Vector2(40, 20));
    EXPECT_EQ(cloneRect->Pivot(), Vector2(0.25f, 0.75f));
    EXPECT_EQ(cloneRect->AnchorMin(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(cloneRect->AnchorMax(), Vector2(0.3f, 0.4f));
  } else {
    EXPECT_EQ(cloneRect->SizeDelta(), Vector2(1, 1));  // as the clone's start-up left it
    EXPECT_EQ(cloneRect->Pivot(), Vector2(0, 0));
  }
}

// The four rows cover each pairing of component or object template with transform or object
// parent. The function at the end takes the test name from the row.
INSTANTIATE_TEST_SUITE_P(Table, CloneRectValues,
                         ::testing::Values(CloneCase{"ComponentUnderTransform", true, false, true},
                                           CloneCase{"ComponentUnderObject", true, true, false},
                                           CloneCase{"ObjectUnderTransform", false, false, false},
                                           CloneCase{"ObjectUnderObject", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineUtilTest, TheFlagPutsTheTemplatesLocalValuesBackAfterStartUp) {
  Ref<GameObject> templateObject = CreateObject("template");
  // Switched off before Fidget is added, so that its Awake does not run on the template yet and
  // the values set below stay.
  templateObject->SetActive(false);
  templateObject->AddComponent<Fidget>();
  templateObject->Transform()->SetLocalPosition({1, 2, 3});
  templateObject->Transform()->SetLocalScale({2, 2, 2});

  // Passing false is the same as the default used for the next clone. A clone of an inactive
  // template is inactive too, so its Awake waits for SetActive.
  Ref<GameObject> kept = EngineUtil::Clone(templateObject, root->Transform(), false);
  kept->SetActive(true);
  Ref<GameObject> plain = EngineUtil::Clone(templateObject, root->Transform());
  plain->SetActive(true);  // start-up runs now and moves it
  EXPECT_EQ(plain->Transform()->LocalPosition(), Vector3(9, 9, 9));

  // This activation runs the template's own Awake, which moves it to (9, 9, 9) and scales it to 3.
  // Position and scale are therefore set again before cloning.
  templateObject->SetActive(true);
  templateObject->Transform()->SetLocalPosition({1, 2, 3});
  templateObject->Transform()->SetLocalScale({2, 2, 2});
  // With an active template the clone's Awake runs inside Clone and moves it to (9, 9, 9). The
  // flag then writes the template's local values back, so (1, 2, 3) is what remains.
  Ref<GameObject> flagged = EngineUtil::Clone(templateObject, root->Transform(), true);
  EXPECT_EQ(flagged->Transform()->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(flagged->Transform()->LocalScale(), Vector3(2, 2, 2));
}

// The template stands at (1, 1, 0) and the requested position is (10, 0, 0). Where the two are
// added the clone lands at (11, 1, 0), otherwise at (10, 0, 0). The default differs between object
// and component templates, so changing the type of the template in a call can move the clone.
TEST_F(EngineUtilTest, LocalPositionFormsAddTheTemplatesPositionForObjectsOnly) {
  Ref<Marker> marker = CreateWith<Marker>("template");
  marker->Transform()->SetLocalPosition({1, 1, 0});
  marker->Transform()->SetLocalScale({2, 2, 2});
  const Vector3 at{10, 0, 0};

  EXPECT_EQ(
      EngineUtil::Clone(marker->GameObject(), root->Transform(), at)->Transform()->LocalPosition(),
      Vector3(11, 1, 0));
  EXPECT_EQ(EngineUtil::Clone(marker->GameObject(), root, at)->Transform()->LocalPosition(),
            Vector3(11, 1, 0));
  // The last argument turns the addition off, and the requested position is taken as it is.
  EXPECT_EQ(EngineUtil::Clone(marker->GameObject(), root, at, false)->Transform()->LocalPosition(),
            Vector3(10, 0, 0));
  // Components: not additive by default.
  EXPECT_EQ(EngineUtil::Clone(marker, root, at)->Transform()->LocalPosition(), Vector3(10, 0, 0));
  // A component can name the parent as well; Other is used so that the parent is of a different
  // type than the template.
  const Ref<Other> parentComponent = root->AddComponent<Other>();
  EXPECT_EQ(EngineUtil::Clone(marker, parentComponent, at)->Transform()->LocalPosition(),
            Vector3(10, 0, 0));
  EXPECT_EQ(EngineUtil::Clone(marker, parentComponent, at, true)->Transform()->LocalPosition(),
            Vector3(11, 1, 0));
  // Under a transform the component form's flag: set, the shift is added.
  EXPECT_EQ(EngineUtil::Clone(marker, root->Transform(), at)->Transform()->LocalPosition(),
            Vector3(10, 0, 0));
  const Ref<Marker> shifted = EngineUtil::Clone(marker, root->Transform(), at, true);
  EXPECT_EQ(shifted->Transform()->LocalPosition(), Vector3(11, 1, 0));
  // The position argument leaves the scale alone; it still comes from the template.
  EXPECT_EQ(shifted->Transform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(EngineUtilTest, CloneAsNotActiveRunsNoStartUpAndLeavesTheTemplateAsItWas) {
  Ref<Marker> marker = CreateWith<Marker>("template");
  // Creating the template ran its Awake and wrote a line. Clearing it makes sure that later lines
  // come from the clone.
  Journal().clear();

  Ref<GameObject> clone = EngineUtil::CloneAsNotActive(marker->GameObject());
  EXPECT_FALSE(clone->ActiveSelf());
  // The template must be active again, or still active, once the call returns, although its clone
  // is not.
  EXPECT_TRUE(marker->GameObject()->ActiveSelf());
  EXPECT_TRUE(Journal().empty());  // no Awake on the clone
  clone->SetActive(true);
  // Exactly one line appears, so Awake was held back until now and ran once. It reads "template"
  // because the clone keeps the template's name without a suffix.
  EXPECT_EQ(Journal(), std::vector<std::string>{"awake template"});

  Ref<Marker> underParent = EngineUtil::CloneAsNotActive(marker, root->Transform());
  EXPECT_FALSE(underParent->GameObject()->ActiveSelf());
  EXPECT_EQ(underParent->Transform()->Parent(), root->Transform());
  EXPECT_TRUE(marker->GameObject()->ActiveSelf());

  // This form takes a position and a rotation in place of a parent; the position is checked in
  // world space.
  const Ref<GameObject> placed = EngineUtil::CloneAsNotActive(
      marker->GameObject(), Vector3(5, 0, 0), Platform::Quaternion::Identity());
  EXPECT_EQ(placed->Transform()->Position(), Vector3(5, 0, 0));
  EXPECT_FALSE(placed->ActiveSelf());

  // An inactive template is the case where simply switching it on after cloning would be wrong:
  // its earlier state has to be kept, not replaced by active.
  marker->GameObject()->SetActive(false);
  Ref<GameObject> fromInactive = EngineUtil::CloneAsNotActive(marker->GameObject());
  EXPECT_FALSE(fromInactive->ActiveSelf());
  EXPECT_FALSE(marker->GameObject()->ActiveSelf());
}

TEST_F(EngineUtilTest, CloneUIAndUnitTransform) {
  Ref<GameObject> canvas = CreateObject("canvas", {}, true);
  Ref<GameObject> item = CreateObject("item", {}, true);
  auto rect = item->Transform().As<Platform::RectTransform>();
  rect->SetAnchoredPosition({7, 8});
  rect->SetSizeDelta({30, 40});
  rect->SetPivot({0, 1});
  rect->SetAnchorMin({0.2f, 0.2f});
  rect->SetAnchorMax({0.2f, 0.2f});
  item->Transform()->SetLocalScale({2, 2, 1});
  // Anchored position, size, pivot and scale must all match the template under the new parent.
  const auto clone =
      EngineUtil::CloneUI(item, canvas->Transform())->Transform().As<Platform::RectTransform>();
  EXPECT_EQ(clone->AnchoredPosition(), Vector2(7, 8));
  EXPECT_EQ(clone->SizeDelta(), Vector2(30, 40));
  EXPECT_EQ(clone->Pivot(), Vector2(0, 1));
  EXPECT_EQ(clone->LocalScale(), Vector3(2, 2, 1));

  const Ref<Marker> marker = CreateWith<Marker>("m");
  marker->Transform()->SetLocalPosition({3, 3, 3});
  marker->Transform()->SetLocalScale({4, 4, 4});
  // Ignores the template's position (3, 3, 3) and scale (4, 4, 4): the clone sits at its parent's
  // origin at scale one.
  const Ref<Marker> unit = EngineUtil::CloneWithUnitTransform(marker, root->Transform());
  EXPECT_EQ(unit->Transform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(unit->Transform()->LocalScale(), Vector3::One());
  EXPECT_EQ(EngineUtil::CloneAndGetComponent<Marker>(marker->GameObject())->Name(), "m");
  // The template carries no Other, so the result is an empty reference and not an error.
  EXPECT_FALSE(EngineUtil::CloneAndGetComponent<Other>(marker->GameObject()));
}

// ---- walks and searches -----------------------------------------------------------------------

TEST_F(EngineUtilTest, WalksVisitInTheirOrders) {
  std::vector<Ref<GameObject>> seen;
  // Leaves out the starting object but includes inactive ones, so a2 and a21 appear without any
  // flag. Each object comes before its children.
  EngineUtil::ProcessChildren(root, [&](const Ref<GameObject>& o) { seen.push_back(o); });
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"a", "a1", "a2", "a21", "b"}));

  seen.clear();
  // Includes the starting object and by default skips inactive ones. Skipping a2 also skips a21
  // below it; the flag in the next call brings both back.
  EngineUtil::ForAllObjects(root, [&](const Ref<GameObject>& o) { seen.push_back(o); });
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"root", "a", "a1", "b"}));
  seen.clear();
  EngineUtil::ForAllObjects(
      root, [&](const Ref<GameObject>& o) { seen.push_back(o); }, true);
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"root", "a", "a1", "a2", "a21", "b"}));

  std::vector<std::string> transforms;
  EngineUtil::ForAllChildTransforms(
      root->Transform(), [&](const Ref<Transform>& t) { transforms.push_back(t->Name()); }, true);
  EXPECT_EQ(transforms, (std::vector<std::string>{"a", "a1", "a2", "a21", "b"}));
  transforms.clear();
  // The second argument is handed to the callback on every visit, which spares the callback a
  // capture. The starting transform is included and inactive branches are skipped.
  EngineUtil::ForAllTransforms<int>(root->Transform(), 7,
                                    [&](const Ref<Transform>& t, const int& context) {
                                      transforms.push_back(t->Name() + std::to_string(context));
                                    });
  // The 7 is appended to the name, so "a17" is a1 with context 7.
  EXPECT_EQ(transforms, (std::vector<std::string>{"root7", "a7", "a17", "b7"}));
}

TEST_F(EngineUtilTest, ProcessWithChildrenStopsAtTheFirstMatch) {
  std::vector<Ref<GameObject>> seen;
  // The callback's true ends the whole walk, not just the current branch: a2, a21 and b are not
  // visited after a1 matches. The return value says whether any object matched.
  EXPECT_TRUE(EngineUtil::ProcessWithChildren(root, [&](const Ref<GameObject>& o) {
    seen.push_back(o);
    return o == a1;
  }));
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"root", "a", "a1"}));
  EXPECT_FALSE(EngineUtil::ProcessWithChildren(root, [](const Ref<GameObject>&) { return false; }));
}

TEST_F(EngineUtilTest, SearchesReturnTheFirstMatchInTheirOrder) {
  // The markers are added in another order than the tree's, with a's last. The list expected below
  // begins with a's marker, so results follow the tree and not the order of adding.
  const auto m1 = a1->AddComponent<Marker>();
  const auto m21 = a21->AddComponent<Marker>();
  const auto mb = b->AddComponent<Marker>();
  const auto ma = a->AddComponent<Marker>();
  m1->Value = 1;
  m21->Value = 1;
  mb->Value = 1;
  // The marker of a is the first one a search meets, and its 0 makes it fail the test; the search
  // has to go on past it.
  ma->Value = 0;

  // Pre-order, inactive included: a (0) fails, a1 is first.
  EXPECT_EQ(EngineUtil::GetComponentInChildren<Marker>(
                root, [](const Ref<Marker>& m) { return m->Value == 1; }),
            m1);
  EXPECT_EQ(EngineUtil::GetListOfComponentsInChildren<Marker>(root),
            (std::vector<Ref<Marker>>{ma, m1, m21, mb}));
  // Direct children only: b's marker, not a1's grandchild one.
  EXPECT_EQ(EngineUtil::FindChildComponent<Marker>(
                root, [](const Ref<Marker>& m) { return m->Value == 1; }),
            mb);
  // Unlike FindChildComponent, this goes down through all levels, and through the inactive a2 as
  // well.
  EXPECT_EQ(EngineUtil::FindChildTransform(
                root, [](const Ref<Transform>& t) { return t->Name() == "a21"; }),
            a21->Transform());
  EXPECT_EQ(EngineUtil::FindChildInChildren(root, [](const Ref<GameObject>&) { return false; }),
            nullptr);
  std::vector<std::string> children;
  // Only direct children are offered to the test. Even a test that accepts everything yields a and
  // b, with nothing from below them.
  for (const auto& child : EngineUtil::FindChildren(root, [](const auto&) { return true; })) {
    children.push_back(child->Name());
  }
  EXPECT_EQ(children, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EngineUtilTest, ParentsAndRoots) {
  const auto rootMarker = root->AddComponent<Marker>();
  const auto ownMarker = a1->AddComponent<Marker>();
  EXPECT_EQ(EngineUtil::FindParent<Marker>(a1), rootMarker);  // its own is not tested
  // With a test function the search begins at the object itself, so one that accepts everything
  // returns a1. The component form above begins at the parent instead, and the two are not
  // interchangeable.
  EXPECT_EQ(EngineUtil::FindParent(a1, [](const Ref<GameObject>&) { return true; }), a1);
  EXPECT_EQ(EngineUtil::FindParent(ownMarker,
                                   [](const Ref<GameObject>& o) { return o->Name() == "root"; }),
            root);
  // When the search passes the root without a match, the result is null.
  EXPECT_EQ(EngineUtil::FindParent(a1, [](const Ref<GameObject>&) { return false; }), nullptr);
  EXPECT_EQ(EngineUtil::GetRoot(a21), root);
  EXPECT_EQ(EngineUtil::GetRoot(root), root);
  // Given a component, Parent returns the parent of the object it sits on: the marker is on a1, so
  // the answer is a.
  EXPECT_EQ(EngineUtil::Parent(ownMarker), a);
  EXPECT_EQ(EngineUtil::GetParentComponent<Marker>(a->Transform()), rootMarker);
}

// A search started from a walk's callback used to refill and empty the one shared list under
// the running walk; now it gets a list of its own and the walk goes on.
TEST_F(EngineUtilTest, ASearchInsideAWalksCallbackLeavesTheWalkWhole) {
  std::vector<std::string> seen;
  std::vector<std::string> found;
  EngineUtil::ForAllObjects(
      root,
      [&](const Ref<GameObject>& o) {
        seen.push_back(o->Name());
        // The test for three letters matches a21 alone, since "root" has four and the others
        // fewer. The search also tests its starting object, so root, a, a2 and a21 itself find it,
        // while a1 and b yield "-".
        const auto t = EngineUtil::FindChildTransform(
            o, [](const Ref<Transform>& c) { return c->Name().size() == 3; });
        found.push_back(t ? t->Name() : "-");
        // And a walk inside a walk.
        int inner = 0;
        EngineUtil::ForAllObjects(
            o, [&](const Ref<GameObject>&) { ++inner; }, true);
        // The inner walk includes its starting object, so even a leaf such as b counts one.
        EXPECT_GE(inner, 1);
      },
      true);
  // Had an inner search disturbed the list of the running walk, names would be missing here after
  // the first callback.
  EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1", "a2", "a21", "b"}));
  EXPECT_EQ(found, (std::vector<std::string>{"a21", "a21", "-", "a21", "a21", "-"}));
  // Afterwards the shared list is empty again and serves the next search.
  EXPECT_EQ(EngineUtil::FindChildInChildren(
                root, [](const Ref<GameObject>& o) { return o->Name() == "b"; }),
            b);
}

TEST_F(EngineUtilTest, GetOrAddComponentFillsACacheOnce) {
  Ref<Marker> cache;
  EngineUtil::GetOrAddComponent<Marker>(root->Transform(), cache);
  ASSERT_TRUE(cache);
  const Ref<Marker> first = cache;
  // The transform of a is passed on purpose. Because the cache already holds a live component, the
  // argument is not consulted and the cache keeps root's marker. A caller that switches to another
  // object has to empty its cache first.
  EngineUtil::GetOrAddComponent<Marker>(a->Transform(), cache);  // live: not looked up again
  EXPECT_EQ(cache, first);
  EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
  EXPECT_EQ(EngineUtil::GetOrAddComponent<Marker>(root), first);
  EXPECT_EQ(EngineUtil::GetOrAddComponent<Marker>(root, Base::Reflection::TypeOf<Marker>()), first);
  // b has no Other yet, so one is added. The component type is given at run time, while the
  // template argument fixes the type of the returned reference.
  const Ref<Other> added =
      EngineUtil::GetOrAddComponent<Other>(b, Base::Reflection::TypeOf<Other>());
  EXPECT_TRUE(added);
  // Here the two types disagree: a Marker cannot be returned as an Other, and that raises an
  // exception instead of giving an empty reference.
  EXPECT_THROW(EngineUtil::GetOrAddComponent<Other>(root, Base::Reflection::TypeOf<Marker>()),
               Base::InvalidCastException);
  EXPECT_EQ(EngineUtil::CreateGameObjectWithComponent<Marker>()->Name(), "New Game Object");

  // The null entry must be skipped. For the live one it is the object carrying the component that
  // is switched off.
  std::vector<Ref<Marker>> markers{first, nullptr};
  EngineUtil::SetActive(markers, false);
  EXPECT_FALSE(root->ActiveSelf());
}

// ---- checks and angles ------------------------------------------------------------------------

TEST_F(EngineUtilTest, RangeChecksLogTheirExactTexts) {
  // The form with two numbers checks that the minimum does not exceed the maximum; here 1 is above
  // 0. The numbers are printed without decimals and run into the words around them, so the
  // expected text has to match character by character.
  EngineUtil::CheckRange(1.0f, 0.0f, "speed");
  EXPECT_TRUE(ExpectLog("Error in min:1max:0 - speed", Platform::LogType::Error));
  EngineUtil::CheckRange(5.0f, 0.0f, 1.0f, "alpha");
  EXPECT_TRUE(ExpectLog("5is out of range (0 - 1) - alpha", Platform::LogType::Error));
  // Drops the two errors provoked above, so that the final check judges the following calls alone.
  ClearLog();
  EngineUtil::CheckRange(0.0f, 1.0f, "fine");
  // A value equal to the maximum is within range.
  EngineUtil::CheckRange(1.0f, 0.0f, 1.0f, "edge");
  EXPECT_TRUE(ExpectNoErrors());
  EXPECT_EQ(EngineUtil::PlatformName(), "Android");
}

// The result is the position of the highest set bit: (1 << 2) | (1 << 4) gives 4, and the lower
// bit is ignored. An empty mask gives 31, the same as a mask with just the top bit set, so the
// result cannot tell these two apart.
TEST(EngineUtilValues, ToLayer) {
  EXPECT_EQ(EngineUtil::ToLayer(1 << 5), 5);
  EXPECT_EQ(EngineUtil::ToLayer(0), 31);
  EXPECT_EQ(EngineUtil::ToLayer((1 << 2) | (1 << 4)), 4);
  EXPECT_EQ(EngineUtil::ToLayer(1), 0);
  EXPECT_EQ(EngineUtil::ToLayer(static_cast<std::int32_t>(0x80000000u)), 31);
}

// Differences are brought into the half turn either side of zero. From 0 to 1.5π the plain
// difference of 1.5π becomes -0.5π, the shorter way back. Exactly π stays positive. RadNormalize
// does the same for one angle: 4 is more than π, so 2π is taken off, leaving about -2.28.
TEST(EngineUtilValues, AnglesInRadians) {
  constexpr float pi = Platform::Mathf::PI;
  EXPECT_NEAR(EngineUtil::DeltaAngle(0, 1.5f * pi), -0.5f * pi, 1e-5f);
  EXPECT_NEAR(EngineUtil::DeltaAngle(0, pi), pi, 1e-5f);
  EXPECT_NEAR(EngineUtil::DeltaAngle(0.1f, -0.1f), -0.2f, 1e-5f);
  EXPECT_NEAR(EngineUtil::RadNormalize(4.0f), 4.0f - 2.0f * pi, 1e-5f);
  EXPECT_NEAR(EngineUtil::RadNormalize(-4.0f), 2.0f * pi - 4.0f, 1e-5f);
  // Passed by reference and updated by the call, so a caller has to keep it from one frame to the
  // next.
  float velocity = 0;
  // From just below 2π towards 0.1 the short way is forwards, through 2π.
  const float next = EngineUtil::SmoothDampAngle(2.0f * pi - 0.1f, 0.1f, velocity, 0.1f,
                                                 Platform::Mathf::Infinity, 0.02f);
  // The start is about 6.18 and the target 0.1, which in plain numbers lies below. The result
  // grows all the same, and it is not wrapped back to a small angle.
  EXPECT_GT(next, 2.0f * pi - 0.1f);
  EXPECT_GT(velocity, 0.0f);
}

TEST_F(EngineUtilTest, UIInputPausesForOneFrame) {
  const auto events = CreateObject("EventSystem")->AddComponent<Platform::EventSystem>();
  // The event system is disabled at once, within the call, and comes back after one frame.
  EngineUtil::TurnOffGameInputForOneFrame();
  EXPECT_FALSE(events->Enabled());
  EngineUtil::TurnOffGameInputForOneFrame();  // already off: nothing more
  Step(1);
  EXPECT_TRUE(events->Enabled());
  // A further frame shows that the second call left nothing pending that would switch the event
  // system off later.
  Step(1);
  EXPECT_TRUE(events->Enabled());
}

TEST_F(EngineUtilTest, RenderBoundsWithoutRenderers) {
  root->Transform()->SetPosition({2, 3, 0});
  // Filled with values that differ from the expected ones, so the checks prove that the call
  // overwrites them.
  Platform::Bounds bounds({9, 9, 9}, {1, 1, 1});
  // With no renderer in the tree the call still returns true and gives a box of zero size at the
  // object's position. A caller cannot take true to mean that something is drawn.
  EXPECT_TRUE(EngineUtil::CalculateRenderBounds(root, bounds));
  EXPECT_EQ(bounds.Center(), Vector3(2, 3, 0));
  EXPECT_EQ(bounds.Size(), Vector3::Zero());
  // An empty list is accepted too and yields a box of zero size.
  EXPECT_EQ(EngineUtil::CombineRenderBounds(std::vector<Ref<Platform::Renderer>>{}).Size(),
            Vector3::Zero());
}

}  // namespace
}  // namespace Quarn::Engine
