/*
 * Checks the counters and versions that tell whether anything derived from the object tree is out
 * of date. Structure and Placement are global counts, while each transform has its own
 * WorldVersion and each object its own ComponentsVersion. The table tests build a small tree, note
 * the values, make one change and compare; what counts is whether a value differs, not by how
 * much. The last two tests follow how scripts stop and wake while a scene loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ChangeCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/engine/ScriptLog.h"

namespace Platform::Testing {
namespace {

// A panel with two children, the first of which holds a script and a grandchild.
struct Tree {
  Ref<GameObject> panel, first, second, grandchild;
  Ref<QuietScript> script;
  // The result of the cast is dereferenced unchecked, so this may be called only for objects that
  // have a RectTransform, as those from MakeTree do.
  RectTransform& Rect(const Ref<GameObject>& object) const {
    return *object->Transform().As<RectTransform>();
  }
};

class ChangeCountersTest : public EngineTest {
 protected:
  Tree MakeTree() {
    Tree t;
    t.panel = CreateObject("Panel", {}, true);
    t.first = CreateObject("First", t.panel->Transform(), true);
    t.second = CreateObject("Second", t.panel->Transform(), true);
    t.grandchild = CreateObject("Grandchild", t.first->Transform(), true);
    t.script = t.first->AddComponent<QuietScript>();
    return t;
  }
};

// One row of the table: a change and the values that must move because of it. A false is checked
// as strictly as a true, so a counter that moves without need also fails.
struct Change {
  std::string name;
  std::function<void(Tree&)> apply;
  bool structure;
  bool placement;
  bool grandchildMoves;  // its world placement is new
};

TEST_F(ChangeCountersTest, EachKindOfChangeMovesItsCounterAndTheVersionsBelow) {
  const std::vector<Change> changes = {
      {"position",
       [](Tree& t) {
         // Moving First carries its child along, so the grandchild's version moves although the
         // grandchild itself is not touched.
         t.first->Transform()->SetLocalPosition({5, 0, 0});
       },
       false, true, true},
      {"anchored position",
       [](Tree& t) {
         t.Rect(t.first).SetAnchoredPosition({3, 4});
       },
       false, true, true},
      {"rotation",
       [](Tree& t) { t.first->Transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }, false,
       true, true},
      {"scale",
       [](Tree& t) {
         t.first->Transform()->SetLocalScale({2, 2, 2});
       },
       false, true, true},
      {"size",
       [](Tree& t) {
         t.Rect(t.first).SetSizeDelta({40, 40});
       },
       false, true, true},
      {"parent's size",
       [](Tree& t) {
         // The panel's size reaches the grandchild two levels down, because a RectTransform is
         // laid out against its parent's rect.
         t.Rect(t.panel).SetSizeDelta({300, 300});
       },
       false, true, true},
      {"a sibling's position",
       [](Tree& t) {
         // Placement is one count for all objects, so it moves here too. The grandchild's own
         // version stays, as Second is not above it; that lets a reader tell a change elsewhere
         // from one that concerns it.
         t.second->Transform()->SetLocalPosition({1, 1, 1});
       },
       false, true, false},
      {"active", [](Tree& t) { t.second->SetActive(false); }, true, false, false},
      {"enabled", [](Tree& t) { t.script->SetEnabled(false); }, true, false, false},
      {"sibling order", [](Tree& t) { t.second->Transform()->SetAsFirstSibling(); }, true, false,
       false},
      {"parent", [](Tree& t) { t.first->Transform()->SetParent(t.second->Transform(), false); },
       true, true, true},
      {"component added", [](Tree& t) { t.second->AddComponent<QuietScript>(); }, true, false,
       false},
      {"component removed", [](Tree& t) { Object::DestroyImmediate(t.script); }, true, false,
       false},
      {"object destroyed", [](Tree& t) { Object::DestroyImmediate(t.second); }, true, false, false},
      {"layer", [](Tree& t) { t.second->SetLayer(5); }, true, false, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Tree tree = MakeTree();
    // The values are noted only once the tree is built, because adding objects and components
    // moves the counters too.
    const std::uint64_t grandchildVersion = tree.grandchild->Transform()->WorldVersion();
    const std::uint64_t structure = ChangeCounters::Structure();
    const std::uint64_t placement = ChangeCounters::Placement();
    change.apply(tree);
    // The parent row is the one that moves all three values: First now hangs under Second, which
    // alters the tree and also places First and its child anew.
    EXPECT_EQ(ChangeCounters::Structure() != structure, change.structure);
    EXPECT_EQ(ChangeCounters::Placement() != placement, change.placement);
    EXPECT_EQ(tree.grandchild->Transform()->WorldVersion() != grandchildVersion,
              change.grandchildMoves);
  }
}

// What is derived from an object's enabled components is kept until that object's own version
// moves: adding, removing, enabling or disabling one of its components, or switching the object
// (or one above it) on or off. Placement and changes elsewhere leave it.
TEST_F(ChangeCountersTest, EachKindOfChangeMovesTheComponentsVersionOfTheObjectsItTouches) {
  struct Case {
    std::string name;
    std::function<void(Tree&)> apply;
    // Whether the components version of each of these three objects must move.
    bool first, second, grandchild;
  };
  const std::vector<Case> cases = {
      {"position",
       [](Tree& t) {
         t.first->Transform()->SetLocalPosition({5, 0, 0});
       },
       false, false, false},
      {"size",
       [](Tree& t) {
         t.Rect(t.first).SetSizeDelta({40, 40});
       },
       false, false, false},
      {"sibling order", [](Tree& t) { t.second->Transform()->SetAsFirstSibling(); }, false, false,
       false},
      {"component added", [](Tree& t) { t.second->AddComponent<QuietScript>(); }, false, true,
       false},
      {"component removed", [](Tree& t) { Object::DestroyImmediate(t.script); }, true, false,
       false},
      {"disabled", [](Tree& t) { t.script->SetEnabled(false); }, true, false, false},
      {"enabled again",
       [](Tree& t) {
         // The script ends as enabled as it began, yet the version must differ. A version that
         // went back to its old value would hide the change from a reader that looks only before
         // and after.
         t.script->SetEnabled(false);
         t.script->SetEnabled(true);
       },
       true, false, false},
      {"object switched off", [](Tree& t) { t.first->SetActive(false); }, true, false, true},
      {"another object switched off", [](Tree& t) { t.second->SetActive(false); }, false, true,
       false},
      {"moved under an inactive parent",
       [](Tree& t) {
         // Switching Second off moves its own version. The grandchild is still switched on itself,
         // but under Second it becomes inactive, so its version moves as well. First merely loses
         // a child and keeps its version.
         t.second->SetActive(false);
         t.grandchild->Transform()->SetParent(t.second->Transform(), false);
       },
       false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree = MakeTree();
    const std::uint64_t first = tree.first->ComponentsVersion();
    const std::uint64_t second = tree.second->ComponentsVersion();
    const std::uint64_t grandchild = tree.grandchild->ComponentsVersion();
    c.apply(tree);
    EXPECT_EQ(tree.first->ComponentsVersion() != first, c.first);
    EXPECT_EQ(tree.second->ComponentsVersion() != second, c.second);
    EXPECT_EQ(tree.grandchild->ComponentsVersion() != grandchild, c.grandchild);
  }
}

TEST_F(ChangeCountersTest, ReadingAndSettingTheSameValuesChangeNothing) {
  Tree t = MakeTree();
  // The position and size are set before the versions are noted, so that the same calls further
  // down repeat values already in place.
  t.Rect(t.first).SetAnchoredPosition({3, 4});
  t.Rect(t.first).SetSizeDelta({40, 40});
  const std::uint64_t version = t.grandchild->Transform()->WorldVersion();
  const std::uint64_t structure = ChangeCounters::Structure();
  const std::uint64_t placement = ChangeCounters::Placement();
  (void)t.grandchild->Transform()->Position();
  (void)t.Rect(t.grandchild).GetWorldCorners();
  // From here each call asks for what the tree already has: First is active, belongs to the panel
  // and comes first among its siblings. The setters must notice this, or data derived from the
  // tree would be rebuilt for nothing.
  t.Rect(t.first).SetAnchoredPosition({3, 4});
  t.Rect(t.first).SetSizeDelta({40, 40});
  t.first->SetActive(true);
  t.script->SetEnabled(true);
  t.first->Transform()->SetParent(t.panel->Transform());
  t.first->Transform()->SetAsFirstSibling();
  // An engine step in which nothing changes must leave the counters alone too.
  Step();
  EXPECT_EQ(t.grandchild->Transform()->WorldVersion(), version);
  EXPECT_EQ(ChangeCounters::Structure(), structure);
  EXPECT_EQ(ChangeCounters::Placement(), placement);
}

// An object switched off while a scene loads stops its scripts, even under a parent that stays.
TEST_F(ChangeCountersTest, AnObjectSwitchedOffDuringASceneLoadIsDisabled) {
  Tree t = MakeTree();
  // Forgets the events from building the tree, so that the count below covers the load alone.
  ScriptEvents().clear();
  // Keeps the panel, and with it First and its script, through the scene change. OnDisable must
  // then come from the switching off and not from the old scene being destroyed.
  Object::DontDestroyOnLoad(t.panel);
  SceneManager::RegisterScene("Assets/Scenes/Next.unity",
                              [&t](Scene) { t.first->SetActive(false); });
  // The scene is registered under its path but loaded by its file name without folder or
  // extension.
  SceneManager::LoadScene("Next");
  Step();
  EXPECT_FALSE(t.script->IsActiveAndEnabled());
  // None would mean that the script was not told, and two that the load told it again.
  EXPECT_EQ(std::count(ScriptEvents().begin(), ScriptEvents().end(), "First.OnDisable"), 1);
}

// A script waking with its scene clones into another tree of that scene whose turn has not come:
// that tree wakes during the call, before the copy, as a whole-scene wake would have it.
TEST_F(ChangeCountersTest, ACloneMadeWhileItsSceneWakesWakesTheTreeItJoinsFirst) {
  Ref<GameObject> item = CreateObject("Item");
  // The item has to outlive the old scene, because it is cloned while the new one wakes.
  Object::DontDestroyOnLoad(item);
  SceneManager::RegisterScene("Assets/Scenes/Filled.unity", [item](Scene) {
    Ref<GameObject> loader = GameObject::Create("Loader");
    Ref<GameObject> ui = GameObject::Create("UI");
    Ref<GameObject> panel = GameObject::Create("Panel");
    panel->Transform()->SetParent(ui->Transform(), false);
    // Loader is created first and wakes first, so UI and Panel are still waiting when its Awake
    // clones the item under Panel.
    loader->AddComponent<QuietScript>()->onAwake = [item, panel](LoggingScript&) {
      Object::Instantiate(item, panel->Transform());
      // Marks the moment Instantiate returns, which shows in the list whether the tree woke before
      // or after it.
      ScriptEvents().push_back("cloned");
    };
    ui->AddComponent<QuietScript>();
    panel->AddComponent<QuietScript>();
  });
  ScriptEvents().clear();
  SceneManager::LoadScene("Filled");
  Step();
  // Stops the test when there are too few events, since begin() + 7 would then run past the end.
  ASSERT_GE(ScriptEvents().size(), 7u);
  // Loader.OnEnable comes last because Loader's Awake is still running while the clone wakes the
  // UI tree. UI goes before its child Panel, each with Awake and then OnEnable, and only after
  // that does Loader's Awake finish.
  EXPECT_EQ(std::vector<std::string>(ScriptEvents().begin(), ScriptEvents().begin() + 7),
            (std::vector<std::string>{"Loader.Awake", "UI.Awake", "UI.OnEnable", "Panel.Awake",
                                      "Panel.OnEnable", "cloned", "Loader.OnEnable"}));
}

}  // namespace
}  // namespace Platform::Testing
