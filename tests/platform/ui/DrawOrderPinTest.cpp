// The canvases' draw order as it stands, pinned step by step through a scene that changes: the
// batches (canvas, sorting, entries with their graphic, depth, material, texture, rectangle and
// alpha) and the overlay's draw list after each change. A rebuild that skips work it believes
// clean shows up here as a stale rectangle, a missing or misplaced entry or a batch out of order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/render/Material.h"
#include "platform/render/RenderList.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

// Copies `original` under `parent` in its Update, once, and notes what a search finds right
// after.
class Cloner : public MonoBehaviour {
 public:
  // The test fills in `original` and `parent` after adding the component. Update() does nothing
  // while `original` is null, so the copy is made in the first step after that.
  Ref<Platform::GameObject> original;
  Ref<Platform::Transform> parent;
  Ref<Platform::GameObject> copy;
  // Names in the order the search returned them, written once in the frame that made the copy, so
  // a test can compare it after the step.
  std::vector<std::string> found;

 protected:
  void Update() override {
    // A set `copy` ends the work for good: without this check each further frame would add another
    // panel and change the depths and the draw list.
    if (copy || !original) return;
    copy = Object::Instantiate(original, parent);
    // Only the root of the copy is renamed. Its children keep their names, so "Star" or "Leaf1"
    // turns up twice in a search or a batch line once the copy exists.
    copy->SetName("Clone");
    // The search runs in the same Update as the copy, before any batch is built, so it shows
    // whether the new children are reachable at once and not just from the next frame on.
    for (const Ref<Platform::Image>& image :
         parent->GameObject()->GetComponentsInChildren<Platform::Image>())
      found.push_back(image->GameObject()->Name());
  }
};

// Builds one scene in SetUp() and turns the results of a frame into text: Batches() reads what the
// builder produced and DrawList() what the overlay gathers. Both go through Label() and Bounds(),
// so a mismatch shows names and whole pixels instead of addresses and floats.
class DrawOrderPinTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The layers' places in this list are the numbers in the batch lines: "Default" prints as 0
    // and "UI" as 1.
    SortingLayer::Define({"Default", "UI"});
    // Batches() only reads the last result, so a build has to happen within every step. This hook
    // does it in the Render phase, after the Update in which Cloner makes its copy.
    draw = World().AddPhaseHook(Phase::Render, "draw", [] { CanvasBatchBuilder::Build(); });

    star = MakeSprite(8, 8);
    circle = MakeSprite(16, 16);
    // A second material made from the default one. Being another object, it gets its own label,
    // and so the lines can tell "tinted" from "ui".
    tinted = Material::Create(Canvas::GetDefaultCanvasMaterial());
    labels[Canvas::GetDefaultCanvasMaterial().Get()] = "ui";
    labels[tinted.Get()] = "tinted";
    labels[Graphic::WhiteTexture().Get()] = "white";
    labels[star->Texture().Get()] = "star";
    labels[circle->Texture().Get()] = "circle";

    main = MakeCanvas("Main");
    under = MakeCanvas("Under");
    // Created after Main but sorted below it, so Under can come first only by its order, not by
    // creation.
    under->SetSortingOrder(-1);
    hud = MakeCanvas("Hud");
    // Hud keeps order 0 yet draws after Popup with order 2, because the layer is compared before
    // the order.
    hud->SetSortingLayerName("UI");

    Image("Back", main->Transform(), {800, 600}, {0, 0});
    panel = MakeRect("Panel", main->Transform(), {400, 300});
    // Half alpha gives 0.5 x 255 = 127.5, which the lines show as a128 for everything under the
    // panel. Back, Front and PopupImage lie outside it and stay at a255.
    panel->GameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image("Star", panel, {100, 100}, {-100, 0})->SetSprite(star);
    Ref<Platform::Image> round = Image("Circle", panel, {100, 100}, {0, 0});
    round->SetSprite(circle);
    round->SetMaterial(tinted);
    inner = MakeRect("Inner", panel, {200, 100});
    // The leaves sit two levels below the panel, so their positions add up: for Leaf1, x = 960 + 0
    // - 50 = 910 and y = 540 + 100 = 640, hence [900,630 920,650].
    inner->SetAnchoredPosition({0, 100});
    Image("Leaf1", inner, {20, 20}, {-50, 0})->SetSprite(star);
    Image("Leaf2", inner, {20, 20}, {50, 0})->SetSprite(star);
    // Popup stands between the panel and Front in the hierarchy but sorts on its own. That makes
    // it a separate batch whose graphic still uses up a depth of the Main tree.
    popup = MakeWith<Canvas>("Popup", main->Transform(), {300, 200});
    popup->SetOverrideSorting(true);
    popup->SetSortingOrder(2);
    Image("PopupImage", popup->Transform(), {50, 50}, {0, 0});
    Image("Front", main->Transform(), {60, 60}, {300, 200})->SetMaterial(tinted);
    Image("UnderImage", under->Transform(), {1920, 1080}, {0, 0});
    Image("HudImage", hud->Transform(), {40, 40}, {-900, 500})->SetSprite(circle);
  }
  void TearDown() override {
    // The hook is taken out before the base class clears up, in the reverse order of SetUp().
    draw.Dispose();
    UiTest::TearDown();
  }

  // Adds an image whose position is relative to its parent. This function hides the class of the
  // same name inside the fixture, which is why the type is written Platform::Image here.
  Ref<Platform::Image> Image(std::string name, const Ref<Transform>& parent, Vector2 size,
                             Vector2 at) {
    Ref<Platform::Image> image = MakeWith<Platform::Image>(std::move(name), parent, size);
    image->RectTransform()->SetAnchoredPosition(at);
    return image;
  }
  // Gives the first image of that name, or an empty Ref that callers must not dereference. Names
  // are unique only until the panel is copied, so the test makes all its lookups before that.
  // Inactive objects are searched too.
  Ref<Platform::Image> Find(const std::string& name) {
    for (const Ref<Platform::Image>& image : Object::FindObjectsOfType<Platform::Image>(true))
      if (image->GameObject()->Name() == name) return image;
    return {};
  }
  // Tells a missing object ("none") from one that SetUp() did not register ("other"), so an
  // unexpected texture or material shows up as a word of its own.
  std::string Label(const Object* object) const {
    if (object == nullptr) return "none";
    auto it = labels.find(object);
    return it == labels.end() ? "other" : it->second;
  }
  // Finds the box around vertices first to first + count - 1. The vertex list is shared by all
  // entries of a batch, so the range picks out one entry's part and must lie within the list.
  static std::string Bounds(const std::vector<RenderVertex>& vertices, std::uint32_t first,
                            std::uint32_t count) {
    // An empty range has no box. Without this exit the starting values of 1e9 and -1e9 would be
    // printed as if they were a rectangle.
    if (count == 0) return "[]";
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::uint32_t i = first; i < first + count; ++i) {
      x0 = std::min(x0, vertices[i].position.x);
      y0 = std::min(y0, vertices[i].position.y);
      x1 = std::max(x1, vertices[i].position.x);
      y1 = std::max(y1, vertices[i].position.y);
    }
    std::ostringstream out;
    // Rounding to whole pixels keeps small float errors out of the expected text. It also means
    // that a shift of less than half a pixel may go unnoticed.
    out << "[" << std::lround(x0) << "," << std::lround(y0) << " " << std::lround(x1) << ","
        << std::lround(y1) << "]";
    return out.str();
  }

  // One line per batch: "<canvas> <layer>/<order>: <entry> | <entry> ...", each entry
  // "<graphic> d<depth> <material> <texture> [x0,y0 x1,y1] a<alpha>".
  std::vector<std::string> Batches() {
    std::vector<std::string> lines;
    // These are the batches of the build made during the last step, so a change made after that
    // step is not in them yet.
    for (const CanvasBatch& batch : CanvasBatchBuilder::LastBatches()) {
      std::ostringstream line;
      line << batch.canvas->GameObject()->Name() << " " << batch.sortingLayerValue << "/"
           << batch.sortingOrder << ":";
      // The separator goes before each entry and starts as a space. A batch without entries
      // therefore ends right at the colon, as in "Popup 0/2:".
      const char* separator = " ";
      for (const CanvasBatchEntry& entry : batch.entries) {
        // An entry may have no graphic, as when a script fills a canvas renderer itself; it then
        // prints "-".
        line << separator << (entry.graphic ? entry.graphic->GameObject()->Name() : "-") << " d"
             << entry.depth << " " << Label(entry.material.Get()) << " "
             << Label(entry.texture.Get()) << " "
             << Bounds(batch.vertices, entry.firstVertex, entry.vertexCount) << " a"
             << (entry.vertexCount > 0 ? int(batch.vertices[entry.firstVertex].color.a) : -1);
        separator = " | ";
      }
      lines.push_back(line.str());
    }
    return lines;
  }
  // The overlay's draw list: "<material> <texture> [x0,y0 x1,y1]" per item, in drawing order.
  std::vector<std::string> DrawList() {
    // A new list is gathered on each call, so nothing carries over from the stage before.
    RenderList list;
    list.GatherOverlay();
    std::vector<std::string> items;
    for (const RenderItem& item : list.Items()) {
      // Item ranges refer to the list's own vertices, not to those of a batch, so Bounds() has to
      // be given list.Vertices().
      items.push_back(Label(item.material.Get()) + " " + Label(item.texture.Get()) + " " +
                      Bounds(list.Vertices(), item.firstVertex, item.vertexCount));
    }
    return items;
  }
  // Held as a member so that the hook lasts through the whole test and TearDown() can remove it.
  Base::Subscription draw;
  Ref<Sprite> star, circle;
  Ref<Material> tinted;
  // Keyed by address and without owning anything. The sprites and `tinted` stay referenced by the
  // fixture, so their addresses remain valid while the labels are in use.
  std::map<const Object*, std::string> labels;
  Ref<Canvas> main, under, hud, popup;
  Ref<RectTransform> panel, inner;
};

// One scene goes through all stages, and each stage starts from what the one before left behind.
// Moving or dropping a stage changes the expected text of those after it.
TEST_F(DrawOrderPinTest, BatchesAndTheDrawListFollowEveryChange) {
  // Batches by sorting layer and order; in a batch, the graphics in hierarchy order, the group's
  // alpha multiplied in; depths count through the whole root canvas, the nested canvas's
  // graphic included. The draw list holds the batches' entries in the same order.
  Step();
  // Back is 800 x 600 around the centre (960,540), hence [560,240 1360,840]. Front is d6 although
  // Main's line has no d5: that depth belongs to PopupImage, which stands before it in the
  // hierarchy but is listed under Popup. Under and Hud are roots of their own and count from 0.
  EXPECT_THAT(Batches(), ElementsAre("Under 0/-1: UnderImage d0 ui white [0,0 1920,1080] a255",
                                     "Main 0/0: Back d0 ui white [560,240 1360,840] a255"
                                     " | Star d1 ui star [810,490 910,590] a128"
                                     " | Circle d2 tinted circle [910,490 1010,590] a128"
                                     " | Leaf1 d3 ui star [900,630 920,650] a128"
                                     " | Leaf2 d4 ui star [1000,630 1020,650] a128"
                                     " | Front d6 tinted white [1230,710 1290,770] a255",
                                     "Popup 0/2: PopupImage d5 ui white [935,515 985,565] a255",
                                     "Hud 1/0: HudImage d0 ui circle [40,1020 80,1060] a255"));
  EXPECT_THAT(DrawList(),
              ElementsAre("ui white [0,0 1920,1080]", "ui white [560,240 1360,840]",
                          "ui star [810,490 910,590]", "tinted circle [910,490 1010,590]",
                          "ui star [900,630 920,650]", "ui star [1000,630 1020,650]",
                          "tinted white [1230,710 1290,770]", "ui white [935,515 985,565]",
                          "ui circle [40,1020 80,1060]"));

  // Siblings moved: the front image first in its canvas, the leaves swapped.
  Find("Front")->Transform()->SetAsFirstSibling();
  // The swap stays within Inner, so the leaves exchange depths with each other while Front's move
  // pushes everything behind it back by one.
  Find("Leaf2")->Transform()->SetSiblingIndex(0);
  Step();
  // Only order and depth change here, every rectangle stays as it was. PopupImage goes from d5 to
  // d6 although nothing in its own canvas was touched, so a rebuild limited to the changed
  // canvas's batch would leave it stale.
  EXPECT_THAT(Batches(), ElementsAre("Under 0/-1: UnderImage d0 ui white [0,0 1920,1080] a255",
                                     "Main 0/0: Front d0 tinted white [1230,710 1290,770] a255"
                                     " | Back d1 ui white [560,240 1360,840] a255"
                                     " | Star d2 ui star [810,490 910,590] a128"
                                     " | Circle d3 tinted circle [910,490 1010,590] a128"
                                     " | Leaf2 d4 ui star [1000,630 1020,650] a128"
                                     " | Leaf1 d5 ui star [900,630 920,650] a128",
                                     "Popup 0/2: PopupImage d6 ui white [935,515 985,565] a255",
                                     "Hud 1/0: HudImage d0 ui circle [40,1020 80,1060] a255"));
  EXPECT_THAT(DrawList(),
              ElementsAre("ui white [0,0 1920,1080]", "tinted white [1230,710 1290,770]",
                          "ui white [560,240 1360,840]", "ui star [810,490 910,590]",
                          "tinted circle [910,490 1010,590]", "ui star [1000,630 1020,650]",
                          "ui star [900,630 920,650]", "ui white [935,515 985,565]",
                          "ui circle [40,1020 80,1060]"));

  // A group deactivated, the nested canvas's only graphic too (its batch stays, empty), an image
  // disabled.
  inner->GameObject()->SetActive(false);
  Find("PopupImage")->GameObject()->SetActive(false);
  // Circle's object stays active and only its component is switched off, while the two lines above
  // switch off whole objects. Both ways must take the graphic out of the batch.
  Find("Circle")->SetEnabled(false);
  Step();
  // Star keeps d2, since whatever dropped out came after it.
  EXPECT_THAT(Batches(),
              ElementsAre("Under 0/-1: UnderImage d0 ui white [0,0 1920,1080] a255",
                          "Main 0/0: Front d0 tinted white [1230,710 1290,770] a255"
                          " | Back d1 ui white [560,240 1360,840] a255"
                          " | Star d2 ui star [810,490 910,590] a128",
                          "Popup 0/2:", "Hud 1/0: HudImage d0 ui circle [40,1020 80,1060] a255"));
  // Five items remain for four batches: the empty Popup batch adds nothing to the list.
  EXPECT_THAT(DrawList(),
              ElementsAre("ui white [0,0 1920,1080]", "tinted white [1230,710 1290,770]",
                          "ui white [560,240 1360,840]", "ui star [810,490 910,590]",
                          "ui circle [40,1020 80,1060]"));

  // Back on, the panel moved, a sprite changed, canvases re-sorted: the back canvas now on the
  // front layer above the HUD.
  inner->GameObject()->SetActive(true);
  // PopupImage is left inactive on purpose of the later stages: Popup's line stays empty from here
  // on, and no depth is used up for it.
  Find("Circle")->SetEnabled(true);
  // Everything below the panel has to follow, the leaves under Inner included. Star's centre goes
  // from (860,540) to (960,490) and Leaf2's from (1010,640) to (1110,590), though neither was
  // moved itself.
  panel->SetAnchoredPosition({100, -50});
  // The sprite changes the texture alone. Star becomes "ui circle" and keeps its default material,
  // which still sets it apart from the tinted Circle.
  Find("Star")->SetSprite(circle);
  hud->SetSortingOrder(-3);
  under->SetSortingLayerName("UI");
  Step();
  // Main's whole line is kept in a variable because the next stage expects it again, unchanged,
  // with the copy's entries behind it.
  const char* moved =
      "Main 0/0: Front d0 tinted white [1230,710 1290,770] a255"
      " | Back d1 ui white [560,240 1360,840] a255"
      " | Star d2 ui circle [910,440 1010,540] a128"
      " | Circle d3 tinted circle [1010,440 1110,540] a128"
      " | Leaf2 d4 ui star [1100,580 1120,600] a128"
      " | Leaf1 d5 ui star [1000,580 1020,600] a128";
  // Under has the order -1, lower than Main's 0, but its layer is now 1 and so it comes last.
  // Within that layer Hud's -3 goes before it.
  EXPECT_THAT(Batches(), ElementsAre(moved, "Popup 0/2:",
                                     "Hud 1/-3: HudImage d0 ui circle [40,1020 80,1060] a255",
                                     "Under 1/-1: UnderImage d0 ui white [0,0 1920,1080] a255"));
  // The full-screen white image is now the last item and covers the others, as the list runs from
  // back to front.
  EXPECT_THAT(DrawList(),
              ElementsAre("tinted white [1230,710 1290,770]", "ui white [560,240 1360,840]",
                          "ui circle [910,440 1010,540]", "tinted circle [1010,440 1110,540]",
                          "ui star [1100,580 1120,600]", "ui star [1000,580 1020,600]",
                          "ui circle [40,1020 80,1060]", "ui white [0,0 1920,1080]"));

  // A copy of the panel made under the root canvas in an Update: a search right after finds it,
  // and the same frame draws it, last in its canvas.
  Ref<Cloner> cloner = CreateObject("Cloner")->AddComponent<Cloner>();
  cloner->original = panel->GameObject();
  // The copy becomes a child of Main rather than of the panel's own group, so its alpha is halved
  // once, by the group it brings along.
  cloner->parent = main->Transform();
  Step();
  // Stops the test here if Update did not make the copy, as all the checks below depend on it.
  ASSERT_TRUE(cloner->copy);
  // Parents come before children and siblings follow their order, so the copy's four images stand
  // at the end. PopupImage is missing because its object is inactive.
  EXPECT_THAT(cloner->found, ElementsAre("Front", "Back", "Star", "Circle", "Leaf2", "Leaf1",
                                         "Star", "Circle", "Leaf2", "Leaf1"));
  // The copy's depths go on at d6, straight after Leaf1's d5, because the inactive PopupImage
  // takes none. The rectangles equal the originals': the copy has the same parent and the same
  // local position as the panel.
  EXPECT_THAT(Batches(),
              ElementsAre(std::string(moved) + " | Star d6 ui circle [910,440 1010,540] a128"
                                               " | Circle d7 tinted circle [1010,440 1110,540] a128"
                                               " | Leaf2 d8 ui star [1100,580 1120,600] a128"
                                               " | Leaf1 d9 ui star [1000,580 1020,600] a128",
                          "Popup 0/2:", "Hud 1/-3: HudImage d0 ui circle [40,1020 80,1060] a255",
                          "Under 1/-1: UnderImage d0 ui white [0,0 1920,1080] a255"));
  // The copy's items stand before Hud's and Under's, since they belong to Main's batch. New
  // graphics added at the end of the whole list would show up here.
  EXPECT_THAT(DrawList(),
              ElementsAre("tinted white [1230,710 1290,770]", "ui white [560,240 1360,840]",
                          "ui circle [910,440 1010,540]", "tinted circle [1010,440 1110,540]",
                          "ui star [1100,580 1120,600]", "ui star [1000,580 1020,600]",
                          "ui circle [910,440 1010,540]", "tinted circle [1010,440 1110,540]",
                          "ui star [1100,580 1120,600]", "ui star [1000,580 1020,600]",
                          "ui circle [40,1020 80,1060]", "ui white [0,0 1920,1080]"));
}

}  // namespace
}  // namespace Platform::Testing
