/*
 * Checks that batches built again after a change equal those of a full build, and that no more
 * canvases are built than the change calls for. SetUp lays out the canvases and steps one frame,
 * so each test starts from finished batches. The change tests read the last batches and the build
 * counter, apply a change, step a frame, then compare the resulting text with that of a forced
 * full build. A forced build moves the counter too, so the counter is checked before it. The last
 * two tests cover clones: one made between frames, and one made while a scene wakes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/ChangeCounters.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/detail/UiWorld.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "tests/platform/engine/ScriptLog.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

// Two root canvases: "A" with a panel of two images under a rect mask and one more image, "B"
// with one image. Each frame builds the batches; a canvas builds again only when something it
// draws changed, and then gives what a build from nothing gives.
class CanvasBatchesTest : public UiTest {
 public:
  // Ends with a Step, so that the last batches and the depths are filled in before a test body
  // reads them.
  void SetUp() override {
    UiTest::SetUp();
    a = MakeCanvas("A");
    b = MakeCanvas("B");
    // Sorts B after A, which is why the clone test finds B at batches[1].
    b->SetSortingOrder(1);
    panel = MakeRect("Panel", a->Transform(), {400, 400});
    panel->GameObject()->AddComponent<RectMask2D>();
    first = MakeWith<Image>("First", panel, {50, 50});
    second = MakeWith<Image>("Second", panel, {60, 60});
    second->RectTransform()->SetAnchoredPosition({100, 0});
    third = MakeWith<Image>("Third", a->Transform(), {70, 70});
    other = MakeWith<Image>("Other", b->Transform(), {80, 80});
    Step();
  }

  // A running total, so tests take the difference around a Step. Canvases nested in a root count
  // together with that root.
  static std::uint64_t Builds() { return detail::UiWorld::Current().segmentBuilds; }

  // The batches as drawing sees them, with each graphic's depth.
  static std::string Describe(const std::vector<CanvasBatch>& batches) {
    std::ostringstream out;
    for (const CanvasBatch& batch : batches) {
      out << batch.canvas->GameObject()->Name() << " order " << batch.sortingOrder << ":";
      for (const CanvasBatchEntry& entry : batch.entries) {
        // Depth is printed both from the entry and from its graphic, so a build that updates one
        // without the other shows as a difference. An entry with no graphic prints "-" and -1.
        out << " [" << (entry.graphic ? entry.graphic->GameObject()->Name() : "-") << " depth "
            << entry.depth << "/" << (entry.graphic ? entry.graphic->Depth() : -1) << " tex "
            << entry.texture->GetInstanceID() << " mat " << entry.material->GetInstanceID()
            << " clip " << entry.hasClipRect << " " << entry.clipRect.X() << ","
            << entry.clipRect.Y() << "," << entry.clipRect.Width() << ","
            << entry.clipRect.Height();
        // firstVertex is an offset into the vertices shared by the whole batch. Of the colour just
        // red and alpha are printed, so a colour change in a test must alter one of them to be
        // noticed.
        for (std::uint32_t i = 0; i < entry.vertexCount; ++i) {
          const RenderVertex& v = batch.vertices[entry.firstVertex + i];
          out << " (" << v.position.x << "," << v.position.y << " #" << static_cast<int>(v.color.r)
              << static_cast<int>(v.color.a) << ")";
        }
        out << "]";
      }
      out << "\n";
    }
    return out.str();
  }
  // What a build from nothing gives now.
  static std::string Fresh() {
    // Reports a hierarchy change although there was none, which makes Build walk everything again.
    // That Build also uses the report up, so the next Step counts just the changes made after it.
    ChangeCounters::StructureChanged();
    return Describe(CanvasBatchBuilder::Build());
  }

  // Public because the tests' lambdas reach them through a CanvasBatchesTest&. A TEST_F body is a
  // derived class, and C++ would refuse it protected members through a reference to the base.
  Ref<Canvas> a, b;
  Ref<RectTransform> panel;
  Ref<Image> first, second, third, other;
};

TEST_F(CanvasBatchesTest, AnIdleFrameBuildsNothingAndKeepsTheDepths) {
  const std::string before = Describe(CanvasBatchBuilder::LastBatches());
  const std::uint64_t builds = Builds();
  Step(3);
  // Compared before Fresh, whose forced build would raise the counter.
  EXPECT_EQ(Builds(), builds);
  EXPECT_EQ(Describe(CanvasBatchBuilder::LastBatches()), before);
  EXPECT_EQ(Fresh(), before);
  // Depths number the graphics of one canvas from 0 in drawing order: First 0, Second 1, Third 2,
  // then Other starts again at 0 in B. Panel has a mask but no graphic, so it takes no number.
  EXPECT_EQ(first->Depth(), 0);
  EXPECT_EQ(third->Depth(), 2);
  EXPECT_EQ(other->Depth(), 0);
}

// One row of a change table. The name labels a failure, and apply runs after the old state is read
// and before the Step that should pick the change up.
struct Change {
  std::string name;
  std::function<void(CanvasBatchesTest&)> apply;
  int builds;  // canvases built again: 1 is "A" alone, 2 is both
};

// The rows run in order on one scene and nothing is undone, so each starts from what the earlier
// ones left. Changes to a graphic's own look or place rebuild one canvas. Changes to the
// hierarchy, to what is active or enabled, or to the canvas order rebuild both, even where one
// canvas is affected. A new row must still have a visible target: Second, for instance, is gone
// after "active".
TEST_F(CanvasBatchesTest, EachKindOfChangeBuildsWhatItTouchesAndMatchesAFreshBuild) {
  const std::vector<Change> changes = {
      {"position",
       [](CanvasBatchesTest& t) {
         t.first->RectTransform()->SetAnchoredPosition({-30, 20});
       },
       1},
      {"size",
       [](CanvasBatchesTest& t) {
         t.first->RectTransform()->SetSizeDelta({90, 20});
       },
       1},
      {"parent's position",
       [](CanvasBatchesTest& t) {
         // Moves First and Second along with the panel, without touching either image directly.
         t.panel->SetAnchoredPosition({200, 100});
       },
       1},
      {"rotation",
       [](CanvasBatchesTest& t) {
         t.third->Transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
       },
       1},
      {"colour", [](CanvasBatchesTest& t) { t.second->SetColor(Color(1, 0, 0, 0.5f)); }, 1},
      {"material",
       [](CanvasBatchesTest& t) {
         // The copy has an instance ID of its own, which is what makes the description differ.
         t.second->SetMaterial(Material::Create(Canvas::GetDefaultCanvasMaterial()));
       },
       1},
      {"sprite",
       [](CanvasBatchesTest& t) { t.third->SetSprite(CanvasBatchesTest::MakeSprite(8, 8)); }, 1},
      {"renderer colour",
       [](CanvasBatchesTest& t) { t.third->CanvasRenderer()->SetColor(Color(0, 1, 0, 1)); }, 1},
      {"sibling order", [](CanvasBatchesTest& t) { t.third->Transform()->SetAsFirstSibling(); }, 2},
      {"active", [](CanvasBatchesTest& t) { t.second->GameObject()->SetActive(false); }, 2},
      {"enabled", [](CanvasBatchesTest& t) { t.first->SetEnabled(false); }, 2},
      {"parent",
       [](CanvasBatchesTest& t) { t.third->Transform()->SetParent(t.b->Transform(), false); }, 2},
      {"component added",
       [](CanvasBatchesTest& t) {
         // By this row First is disabled, Second inactive and Third under B, so the added image is
         // the one A has to draw.
         Ref<GameObject> added = GameObject::Create("Added", true);
         added->Transform()->SetParent(t.panel, false);
         added->AddComponent<Image>();
       },
       2},
      {"component removed", [](CanvasBatchesTest& t) { Object::DestroyImmediate(t.other); }, 2},
      {"canvas order", [](CanvasBatchesTest& t) { t.b->SetSortingOrder(-1); }, 2},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // Both baselines are taken anew each round, after the previous round's Fresh, so its forced
    // build is not counted here.
    const std::string before = Describe(CanvasBatchBuilder::LastBatches());
    const std::uint64_t builds = Builds();
    change.apply(*this);
    Step();
    EXPECT_EQ(Builds() - builds, static_cast<std::uint64_t>(change.builds));
    const std::string after = Describe(CanvasBatchBuilder::LastBatches());
    // Catches a row that changes nothing Describe prints. Without it such a row would pass by
    // comparing two unchanged texts.
    EXPECT_NE(after, before);
    EXPECT_EQ(Fresh(), after);
  }
}

// A build after changes that left the hierarchy as it was repeats the last walk's decisions:
// masks and their closing stencil draws, a nested canvas's own batch, a group's alpha and a
// culled graphic come out as a build from nothing makes them.
TEST_F(CanvasBatchesTest, ABuildWithoutAHierarchyChangeMatchesAFreshOneOverMasksGroupsAndCanvases) {
  // Adds what Describe leaves out: each entry's stencil state and the alpha its graphic inherits
  // from groups, or -1 where the entry has no graphic.
  const auto withStencils = [](const std::vector<CanvasBatch>& batches) {
    std::ostringstream out;
    out << Describe(batches);
    for (const CanvasBatch& batch : batches)
      for (const CanvasBatchEntry& entry : batch.entries)
        out << " " << entry.stencil.test << entry.stencil.reference
            << static_cast<int>(entry.stencil.operation) << entry.stencil.colorWrite << "/"
            << (entry.graphic ? entry.graphic->CanvasRenderer()->GetInheritedAlpha() : -1.0f);
    return out.str();
  };
  // Window is both a mask and a half-transparent group. Inside it are a plain image, a second mask
  // with a child of its own, and a popup canvas, so stencils nest two deep. After lies outside the
  // mask and follows it in drawing order.
  Ref<Image> window = MakeWith<Image>("Window", a->Transform(), {300, 300});
  window->GameObject()->AddComponent<Mask>();
  window->GameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Ref<Image> inside = MakeWith<Image>("Inside", window->Transform(), {40, 40});
  Ref<Image> inner = MakeWith<Image>("Inner mask", window->Transform(), {100, 100});
  inner->GameObject()->AddComponent<Mask>();
  Ref<Image> deepest = MakeWith<Image>("Deepest", inner->Transform(), {20, 20});
  Ref<RectTransform> popup = MakeRect("Popup", window->Transform(), {50, 50});
  Ref<Canvas> nested = popup->GameObject()->AddComponent<Canvas>();
  // Without the override the nested canvas would take its root's order. With it, 5 also sorts the
  // popup above B, which has 1.
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(5);
  Ref<Image> onTop = MakeWith<Image>("On top", popup, {30, 30});
  Ref<Image> after = MakeWith<Image>("After", a->Transform(), {10, 10});
  Step();
  const std::string built = withStencils(CanvasBatchBuilder::LastBatches());
  ChangeCounters::StructureChanged();
  // Stops here if the two builds already disagree, since every later comparison would fail too.
  // The build also settles the reported change, so the first row can expect a count of 1.
  ASSERT_EQ(withStencils(CanvasBatchBuilder::Build()), built);

  const std::vector<Change> changes = {
      {"masked child moved",
       [&](CanvasBatchesTest&) {
         deepest->RectTransform()->SetAnchoredPosition({5, 5});
       },
       1},
      {"mask moved",
       [&](CanvasBatchesTest&) {
         // The popup canvas moves with Window, yet the count stays at 1 because a nested canvas is
         // built as part of its root.
         window->RectTransform()->SetAnchoredPosition({9, 0});
       },
       1},
      {"nested image recoloured",
       [&](CanvasBatchesTest&) { onTop->CanvasRenderer()->SetColor(Color(0.5f, 1, 1, 0.5f)); }, 1},
      {"mask graphic culled", [&](CanvasBatchesTest&) { inner->CanvasRenderer()->SetCull(true); },
       1},
      {"mask graphic shown again",
       [&](CanvasBatchesTest&) { inner->CanvasRenderer()->SetCull(false); }, 1},
      {"last image recoloured", [&](CanvasBatchesTest&) { after->SetColor(Color(0, 0, 1, 1)); }, 1},
  };
  // The rows build on each other here too: "shown again" makes a difference just because the row
  // before it culled the same graphic.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const std::string before = withStencils(CanvasBatchBuilder::LastBatches());
    const std::uint64_t builds = Builds();
    change.apply(*this);
    Step();
    EXPECT_EQ(Builds() - builds, static_cast<std::uint64_t>(change.builds));
    // Hides the image of the same name inside the loop. The table's lambda captured the image
    // before this, so it is unaffected.
    const std::string after = withStencils(CanvasBatchBuilder::LastBatches());
    EXPECT_NE(after, before);
    // Fresh is not used because its text lacks the stencils and the inherited alpha.
    ChangeCounters::StructureChanged();
    EXPECT_EQ(withStencils(CanvasBatchBuilder::Build()), after);
  }
  // Inside and Inner mask are neighbouring children of Window, so their depths follow directly.
  // Inner mask is no longer culled at this point.
  EXPECT_EQ(inside->Depth() + 1, inner->Depth());
}

// A clone made between frames is found at once and drawn and hit in the next frame.
TEST_F(CanvasBatchesTest, ACloneIsFoundAtOnceAndDrawnAndHitInTheNextFrame) {
  Ref<Image> copy = Object::Instantiate(other, b->Transform());
  copy->RectTransform()->SetAnchoredPosition({300, 0});
  // Counts Other and its copy before any Step: the lookup does not wait for a frame.
  EXPECT_EQ(b->GetComponentsInChildren<Image>().size(), 2u);
  Step();
  const std::vector<CanvasBatch>& batches = CanvasBatchBuilder::LastBatches();
  // The size checks are asserts because the lines below index into the vectors.
  ASSERT_EQ(batches.size(), 2u);
  ASSERT_EQ(batches[1].entries.size(), 2u);
  EXPECT_EQ(batches[1].entries[1].graphic, Ref<Graphic>(copy));
  EXPECT_EQ(copy->Depth(), 1);
  // At this screen size the canvas centre is (960, 540). The copy is 80 wide and centred at x
  // 1260, so it spans 1220 to 1300, clear of Other at 920 to 1000.
  EXPECT_TRUE(copy->Raycast({960 + 300, 540}, {}));
  EXPECT_EQ(Fresh(), Describe(batches));
}

// A panel with a canvas of its own, cloned into the UI by a script of the scene that holds both
// while that scene wakes, is a nested canvas: it keeps its anchors and fills its parent.
TEST_F(CanvasBatchesTest, ANestedCanvasClonedWhileItsSceneWakesStaysNested) {
  const auto stretch = [](RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
  };
  Ref<GameObject> shelf = CreateObject("Templates", {}, true);
  // Deactivated before Overlay is made beneath it, so the template is inactive in the hierarchy
  // when it gets its Canvas.
  shelf->SetActive(false);
  Ref<RectTransform> overlay = MakeRect("Overlay", shelf->Transform());
  stretch(*overlay);
  overlay->GameObject()->AddComponent<Canvas>();
  Ref<Canvas> copy;
  SceneManager::RegisterScene("Assets/Scenes/Hud.unity", [&](Scene) {
    Ref<GameObject> loader = GameObject::Create("Loader");
    Ref<GameObject> ui = GameObject::Create("UI", true);
    ui->AddComponent<Canvas>();
    Ref<GameObject> front = GameObject::Create("Front", true);
    front->Transform()->SetParent(ui->Transform(), false);
    stretch(*front->Transform().As<RectTransform>());
    // The callback outlives the scene function, so it holds front by value. It takes copy by
    // reference because that variable belongs to the test, which is still running when the scene
    // wakes.
    loader->AddComponent<QuietScript>()->onAwake = [&copy, overlay, front](LoggingScript&) {
      copy = Object::Instantiate(overlay, front->Transform())->GetComponent<Canvas>();
    };
  });
  // Additive keeps the current scene loaded, and with it the template that the script clones.
  SceneManager::LoadScene("Hud", LoadSceneMode::Additive);
  Step();
  // Empty if the script's Awake did not run, in which case the checks below would have nothing to
  // read.
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsRootCanvas());
  Ref<RectTransform> rect = copy->Transform().As<RectTransform>();
  EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
  // Front fills UI and the copy fills Front, so the full screen size comes down through two
  // stretched rects. A root canvas would have this size as well, hence the separate checks on
  // nesting and anchors.
  EXPECT_EQ(rect->Rect().Width(), 1920.0f);
  EXPECT_EQ(rect->Rect().Height(), 1080.0f);
}

}  // namespace
}  // namespace Platform::Testing
