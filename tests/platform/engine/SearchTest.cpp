/*
 * Builds one small object tree before each test and checks component, name, tag and type searches
 * against it. The tree mixes an inactive branch, a derived component class and two objects with
 * the same tag, so a wrong rule about activity, inheritance or order changes a result. A test may
 * alter the tree freely, since the fixture is built anew for the next one.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

class Marker : public MonoBehaviour {};
class Special : public Marker {};

// Root
// ├── A          (Marker)
// │   ├── A1     (Marker, inactive)
// │   │   └── A1a  (Marker)
// │   └── A2     (Special)
// └── B          (Marker)
class SearchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = CreateWith<Marker>("Root")->GameObject();
    a = CreateObject("A", root->Transform());
    a1 = CreateObject("A1", a->Transform());
    a1a = CreateObject("A1a", a1->Transform());
    a2 = CreateObject("A2", a->Transform());
    b = CreateObject("B", root->Transform());
    // A2 is left out because the Special it gets below already counts as a Marker, and Root got
    // its own from CreateWith. Each object thus carries one Marker and shows up once in a full
    // listing.
    for (auto& o : {a, a1, a1a, b}) o->AddComponent<Marker>();
    a2->AddComponent<Special>();
    // A1a stays active itself but is inactive through A1, so the tests can tell an object's own
    // state from its state in the tree.
    a1->SetActive(false);
    a2->SetTag("Player");
    b->SetTag("Player");
  }
  static std::vector<std::string> Names(const std::vector<Ref<Marker>>& markers) {
    std::vector<std::string> names;
    for (auto& m : markers) names.push_back(m->Name());
    return names;
  }
  Ref<GameObject> root, a, a1, a1a, a2, b;
};

TEST_F(SearchTest, ComponentsInChildrenListTheObjectThenDepthFirstInSiblingOrder) {
  using Names_ = std::vector<std::string>;
  EXPECT_EQ(Names(root->GetComponentsInChildren<Marker>()), (Names_{"Root", "A", "A2", "B"}));
  EXPECT_EQ(Names(root->GetComponentsInChildren<Marker>(true)),
            (Names_{"Root", "A", "A1", "A1a", "A2", "B"}));
  EXPECT_EQ(a->GetComponentInChildren<Special>()->Name(), "A2");
  EXPECT_FALSE(a1->GetComponentInChildren<Marker>());  // the object itself is inactive
  EXPECT_EQ(a1->GetComponentInChildren<Marker>(true)->Name(), "A1");
  EXPECT_EQ(a->GetComponent<Marker>()->GetComponentInChildren<Special>()->Name(), "A2");
}

TEST_F(SearchTest, ComponentsInParentWalkUpAndSkipInactiveObjects) {
  using Names_ = std::vector<std::string>;
  EXPECT_EQ(Names(a1a->GetComponentsInParent<Marker>(true)), (Names_{"A1a", "A1", "A", "Root"}));
  // A1a and A1 are both skipped, yet the walk goes on to the active A and Root.
  EXPECT_EQ(Names(a1a->GetComponentsInParent<Marker>()), (Names_{"A", "Root"}));
  EXPECT_EQ(a2->GetComponentInParent<Marker>()->Name(), "A2");
  EXPECT_EQ(a2->GetComponentInParent<Transform>(), a2->Transform());
}

TEST_F(SearchTest, GetComponentTryGetAndGetComponents) {
  Ref<Marker> found;
  EXPECT_TRUE(a2->TryGetComponent(found));
  EXPECT_EQ(found, a2->GetComponent<Special>());
  Ref<Special> none;
  EXPECT_FALSE(a->TryGetComponent(none));
  a->AddComponent<Special>();
  // The Marker from SetUp plus the Special just added, which also matches its base type.
  EXPECT_EQ(a->GetComponents<Marker>().size(), 2u);
  EXPECT_EQ(a->GetComponents<Component>().size(), 3u);  // with the transform
}

TEST_F(SearchTest, FindByNameAndPathOverActiveObjects) {
  EXPECT_EQ(GameObject::Find("A2"), a2);
  EXPECT_EQ(GameObject::Find("A/A2"), a2);
  EXPECT_EQ(GameObject::Find("/Root/A/A2"), a2);
  // A leading slash anchors the path at a root object, and A is a child of Root.
  EXPECT_FALSE(GameObject::Find("/A/A2"));
  EXPECT_FALSE(GameObject::Find("A1a"));  // below an inactive object
  EXPECT_FALSE(GameObject::Find("Nothing"));
  EXPECT_EQ(root->Transform()->Find("A/A1/A1a"), a1a->Transform());  // inactive included
  // A search from a Transform takes one child level per path part, so a bare name does not reach a
  // deeper descendant.
  EXPECT_FALSE(root->Transform()->Find("A1a"));
}

TEST_F(SearchTest, TagsAndFindObjectsOfType) {
  EXPECT_TRUE(a2->CompareTag("Player"));
  EXPECT_TRUE(a->CompareTag("Untagged"));
  EXPECT_EQ(GameObject::FindWithTag("Player"), a2);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
  EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 4u);
  EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 6u);
  EXPECT_EQ(Object::FindObjectOfType<Special>()->Name(), "A2");
}

}  // namespace
}  // namespace Platform::Testing
