/*
 * Builds a small pencil panel in code and drives a PencilPanelSlider with drags, button events and
 * stepped time. SetUp prepares the camera and the panel, but the slider exists only once a test
 * has called Make with its set sizes, so Make comes before anything that reads pencils. Drags
 * enter through the panel's event proxy, and their effect is read back as the slider's set index
 * and the pencils' heights. The index changes as soon as a drag ends, while positions need stepped
 * time to arrive.
 */
#include "english/locations/drawing/PencilPanelSlider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "english/locations/drawing/DrawingLevelPencilController.h"
#include "english/locations/drawing/DrawingPencilHierarchies.h"
#include "english/services/MainCamera.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/english/locations/drawing/DrawingFixture.h"

namespace Velmoor::App::Wordvale {
namespace {

using Platform::PointerEventData;
using Platform::Ref;
using Platform::Vector3;
using Quarn::Components::Events::PointerEventProxyComponent;
using Velmoor::Wordvale::Drawing::DrawingPencil;
using Velmoor::Wordvale::Drawing::DrawingPencilSetDescription;

class PencilPanelTest : public Testing::DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    camera->SetOrthographicSize(5);  // H = 10
    mainCamera = std::make_shared<MainCamera>(camera);
    panel = CreateWith<DrawingPencilPanelHierarchy>("PencilPanel");
    panel->DragPanel = CreateWith<PointerEventProxyComponent>("DragPanel", panel->Transform());
    panel->SlideUpButton = CreateWith<PointerEventProxyComponent>("Up", panel->Transform());
    panel->SlideDownButton = CreateWith<PointerEventProxyComponent>("Down", panel->Transform());
    panel->PencilRoot = CreateObject("Pencils", panel->Transform())->Transform();
    auto prefab = CreateWith<DrawingLevelPencilHierarchy>("Pencil", panel->PencilRoot);
    // The inner root is a child of its own, so a selected pencil can slide sideways without
    // disturbing the height held by the outer transform.
    prefab->PencilRoot = CreateObject("Inner", prefab->Transform())->Transform();
    prefab->Button = prefab->GameObject()->AddComponent<PointerEventProxyComponent>();
    // An x away from zero lets the first test see that pencils keep the template's column while
    // the slider sets their y.
    prefab->Transform()->SetPosition({7, 0, 0});
    panel->PencilPrefab = prefab;
  }
  void TearDown() override {
    // The slider holds the panel and the camera wrapper, so it goes before the fixture takes down
    // its own part.
    slider.reset();
    DrawingFixture::TearDown();
  }
  // Makes one set per entry: {3, 2} gives five pencils. Red grows by 0.1 within a set, so the
  // pencils of one set differ in colour.
  void Make(std::vector<int> setSizes) {
    PencilPanelSlider::PencilSets sets;
    for (int size : setSizes) {
      auto set = Platform::ScriptableObject::CreateInstance<DrawingPencilSetDescription>();
      for (int k = 0; k < size; ++k) {
        DrawingPencil pencil;
        pencil.Color = Platform::Color(0.1f * static_cast<float>(k), 0, 0, 1);
        set->Pencils.push_back(pencil);
      }
      sets.push_back(set);
    }
    slider = std::make_unique<PencilPanelSlider>(sets, panel, mainCamera);
  }
  // Heights come set by set in one flat list: after Make({3, 2}), entries 0 to 2 are the first set
  // and 3 and 4 the second.
  std::vector<float> Ys() const {
    std::vector<float> ys;
    for (const auto& pencil : slider->Pencils()) ys.push_back(pencil->GetPositionY());
    return ys;
  }
  Platform::Vector2 Screen(float worldY) const {
    const Vector3 s = camera->WorldToScreenPoint({0, worldY, 0});
    return {s.x, s.y};
  }
  // A drag on the panel from world y `from` to `to`.
  void DragPanel(float from, float to) {
    // Press and position start at the same point and the whole distance comes in a single OnDrag.
    PointerEventData data({});
    data.SetPosition(Screen(from));
    data.SetPressPosition(Screen(from));
    panel->DragPanel->OnBeginDrag(data);
    data.SetDelta(Screen(to) - Screen(from));
    data.SetPosition(Screen(to));
    panel->DragPanel->OnDrag(data);
    panel->DragPanel->OnEndDrag(data);
  }

  std::shared_ptr<MainCamera> mainCamera;
  Ref<DrawingPencilPanelHierarchy> panel;
  std::unique_ptr<PencilPanelSlider> slider;
};

TEST_F(PencilPanelTest, PencilsLie105ApartAndSetsOneViewHeightApart) {
  Make({3, 2});
  // Each set is centred on its own middle: three pencils lie at 1.05, 0 and -1.05, two at plus and
  // minus 0.525. The second set is then lowered by H = 10.
  const std::vector<float> expected{1.05f, 0.0f, -1.05f, 0.525f - 10.0f, -0.525f - 10.0f};
  const std::vector<float> ys = Ys();
  ASSERT_EQ(ys.size(), expected.size());
  for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-4f) << i;
  EXPECT_FLOAT_EQ(slider->Pencils()[3]->Hierarchy()->Transform()->Position().x, 7.0f);
  EXPECT_FALSE(panel->PencilPrefab->GameObject()->ActiveSelf()) << "the template is hidden";
}

TEST_F(PencilPanelTest, OnlyADragPastTheThresholdChangesSetAndThePanelWrapsEndlessly) {
  Make({3, 2});
  DragPanel(0.0f, 0.6f);  // 0.36 under 0.05 × H = 0.5: snaps back
  StepSeconds(1.0f);
  EXPECT_EQ(slider->SetIndex(), 0);
  EXPECT_NEAR(panel->PencilRoot->Position().y, 0.0f, 1e-4f);

  DragPanel(0.0f, 1.0f);  // up: the next set
  EXPECT_EQ(slider->SetIndex(), 1);
  EXPECT_EQ(CountLog("Index 1"), 1);
  StepSeconds(2.0f);
  EXPECT_NEAR(panel->PencilRoot->Position().y, 10.0f, 1e-3f);
  // Pencil 4 began at -10.525, and the root's rise of 10 brings it to -0.525.
  EXPECT_NEAR(slider->Pencils()[4]->GetPositionY(), -0.525f, 1e-3f) << "set 2 in view";

  slider->HandleSlideUpButtonPointerUp();  // past the last set: the first comes round again
  StepSeconds(2.0f);
  EXPECT_EQ(slider->SetIndex(), 2);
  EXPECT_NEAR(slider->Pencils()[0]->GetPositionY(), 1.05f, 1e-3f);

  // Three drags with no time between them take the index from 2 to -1, so a drag must count even
  // while an earlier slide is still running. The index isn't wrapped: with two sets, -1 shows the
  // second one, as 1 does.
  DragPanel(0.0f, -1.0f);  // down
  DragPanel(0.0f, -1.0f);
  DragPanel(0.0f, -1.0f);
  StepSeconds(3.0f);
  EXPECT_EQ(slider->SetIndex(), -1);
  EXPECT_NEAR(slider->Pencils()[3]->GetPositionY(), 0.525f, 1e-3f) << "below the first: set 2";
  // With one set centred at 0 and the other 10 away, offsets of at most 1.05 keep pencils well
  // inside 15. A set left 20 away would fail here.
  for (float y : Ys()) EXPECT_LE(std::abs(y), 15.0f + 1e-3f);
}

TEST_F(PencilPanelTest, APointerUpSelectsAPencilUnlessItEndsADragOrThePencilIsLocked) {
  Make({2});
  std::vector<DrawingLevelPencilController*> selected;
  slider->ColorSelected().Subscribe(
      [&](DrawingLevelPencilController& pencil) { selected.push_back(&pencil); });
  const auto& pencil = slider->Pencils()[1];
  PointerEventData data({});
  data.SetDragging(true);
  pencil->Hierarchy()->Button->OnPointerUp(data);
  EXPECT_TRUE(selected.empty());
  // The lock is set before the drag flag is cleared, so in the second try the lock alone holds the
  // selection back.
  pencil->SetLocked(true);
  data.SetDragging(false);
  pencil->Hierarchy()->Button->OnPointerUp(data);
  EXPECT_TRUE(selected.empty());
  pencil->SetLocked(false);
  pencil->Hierarchy()->Button->OnPointerUp(data);
  EXPECT_EQ(selected, std::vector<DrawingLevelPencilController*>{pencil.get()});
}

TEST_F(PencilPanelTest, TheSelectedPencilSlidesOutAndTheOthersBack) {
  Make({2});
  const auto& first = slider->Pencils()[0];
  const auto& second = slider->Pencils()[1];
  first->Move(true);
  second->Move(false);
  // Half a second covers both moves. The second pencil was never out, so moving it back must leave
  // it at 0.
  StepSeconds(0.5f);
  EXPECT_NEAR(first->Hierarchy()->PencilRoot->LocalPosition().x, -0.4f, 1e-4f);
  EXPECT_NEAR(first->Hierarchy()->PencilRoot->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(second->Hierarchy()->PencilRoot->LocalPosition().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale
