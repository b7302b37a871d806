/*
 * Drives the drop-down controls through pointer taps and canvas raycasts: one tap opens the list,
 * a tap on an item picks it, a tap elsewhere closes it. The fixture builds the object tree by
 * hand, gives its parts to the control and collects the notified values in a shared vector. Canvas
 * batches are rebuilt in the render phase, so tests that tap step a frame after building the
 * control.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "tests/platform/ui/controls/ControlsFixture.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;

// A drop-down at (500, 500) on an overlay canvas, its list template hanging below it: a
// content row holding one item (a toggle with an image and a label).
class DropdownTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    RegisterControlTypes(Base::Reflection::Registry::Global());  // the list is a copy
    // The box raycaster sees only HitBox objects; these tests need hits on the graphics, which the
    // canvas's GraphicRaycaster finds.
    raycaster->SetEnabled(false);
    draw = World().AddPhaseHook(Phase::Render, "draw", [] { CanvasBatchBuilder::Build(); });
    Ref<GameObject> canvasObject = CreateObject("Canvas", {}, true);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    root = canvasObject->Transform();
  }
  void TearDown() override {
    draw.Dispose();
    ControlsTest::TearDown();
  }
  Ref<RectTransform> Child(std::string name, Ref<Transform> parent, Vector2 anchorMin,
                           Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 position = {}) {
    Ref<RectTransform> rect =
        CreateObject(std::move(name), parent, true)->Transform().As<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }
  // Builds the control; L is the label type (Label or RichTextUI).
  template <class D, class L>
  Ref<D> MakeDropdown() {
    // Both anchors sit on the canvas's lower-left corner, so the position is in screen pixels: the
    // control covers x 400..600 and y 480..520, and a tap at (500, 500) hits its centre.
    Ref<RectTransform> rect =
        Child("Dropdown", root, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 40}, {500, 500});
    rect->GameObject()->AddComponent<Image>();
    Ref<L> caption = Child("Label", rect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})
                         ->GameObject()
                         ->template AddComponent<L>();
    // Anchored to the bottom edge with the pivot at its own top, the list hangs from y 480 down to
    // 330 at the control's full width.
    Ref<RectTransform> templ = Child("Template", rect, {0, 0}, {1, 0}, {0.5f, 1}, {0, 150});
    templ->GameObject()->AddComponent<Image>();
    Ref<RectTransform> content = Child("Content", templ, {0, 1}, {1, 1}, {0.5f, 1}, {0, 28});
    Ref<RectTransform> item = Child("Item", content, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 20});
    item->GameObject()->AddComponent<Image>();
    Ref<Toggle> toggle = item->GameObject()->AddComponent<Toggle>();
    Ref<Image> check = Child("Checkmark", item, {0, 0}, {0, 1}, {0, 0.5f}, {20, 0})
                           ->GameObject()
                           ->AddComponent<Image>();
    toggle->SetGraphic(check);
    Ref<L> itemLabel = Child("Item Label", item, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0})
                           ->GameObject()
                           ->template AddComponent<L>();
    templ->GameObject()->SetActive(false);  // as templates are stored
    Ref<D> dropdown = rect->GameObject()->template AddComponent<D>();
    dropdown->SetTemplate(templ);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemText(itemLabel);
    dropdown->AddOptions(std::vector<std::string>{"A", "B", "C"});
    // The listener comes last, so changes raised while building do not reach `values`.
    dropdown->OnValueChanged().AddListener([this](int v) { values.push_back(v); });
    return dropdown;
  }
  // The screen centre of the open list's item `index`.
  Vector2 ItemCenter(const Ref<DropdownBase>& dropdown, int index) {
    // Child 0 of the content is the hidden item template, so option `index` is child index + 1.
    Ref<Transform> content = dropdown->DropdownList()->Transform()->Find("Content");
    auto corners = content->GetChild(index + 1).As<RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. On an overlay canvas
    // world units are screen pixels, so TapAt can use the result directly.
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  Base::Subscription draw;
  Ref<Transform> root;
  std::vector<int> values;
};

TEST_F(DropdownTest, ATapOpensTheListAndChoosingAnItemSetsTheValue) {
  Ref<Dropdown> dropdown = MakeDropdown<Dropdown, Label>();
  Step();
  EXPECT_EQ(dropdown->CaptionText()->Text(), "A");

  TapAt({500, 500});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Kept to check later that the list object itself is destroyed: the Ref then tests false.
  Ref<GameObject> list = dropdown->DropdownList();
  EXPECT_EQ(list->Name(), "Dropdown List");
  Ref<Transform> content = list->Transform()->Find("Content");
  ASSERT_EQ(content->ChildCount(), 4);  // the hidden item template and one item per option
  EXPECT_EQ(content->GetChild(2)->Name(), "Item 1: B");
  EXPECT_EQ(content->GetChild(2)->GetComponentInChildren<Label>()->Text(), "B");
  EXPECT_TRUE(content->GetChild(1)->GetComponent<Toggle>()->IsOn());
  EXPECT_TRUE(GameObject::Find("Blocker"));
  // Items stack from the top, one item height apart.
  EXPECT_FLOAT_EQ(ItemCenter(dropdown, 0).y - ItemCenter(dropdown, 1).y, 20.0f);

  StepSeconds(0.3f);
  TapAt(ItemCenter(dropdown, 1));
  // Value, event and caption must be right straight after the tap; the closing of the list is
  // checked 0.3 s later, since it need not happen in the same frame.
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_THAT(values, ElementsAre(1));
  EXPECT_EQ(dropdown->CaptionText()->Text(), "B");
  StepSeconds(0.3f);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_FALSE(list);
  EXPECT_FALSE(GameObject::Find("Blocker"));
  EXPECT_FALSE(dropdown->Template()->GameObject()->ActiveSelf());
}

TEST_F(DropdownTest, TappingBesideTheListClosesItUnchanged) {
  Ref<Dropdown> dropdown = MakeDropdown<Dropdown, Label>();
  Step();
  TapAt({500, 500});
  ASSERT_TRUE(dropdown->IsExpanded());
  TapAt({1500, 900});
  StepSeconds(0.3f);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ValuesAndOptions) {
  Ref<Dropdown> dropdown = MakeDropdown<Dropdown, Label>();
  // An index past the end is clamped to the last option: 7 with three options gives 2, and the
  // listener gets the 2, not the 7.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->Value(), 2);
  // The silent setter still updates the caption but adds nothing to `values`.
  dropdown->SetValueWithoutNotify(0);
  EXPECT_THAT(values, ElementsAre(2));
  EXPECT_EQ(dropdown->CaptionText()->Text(), "A");
  dropdown->Options()[0].text = "Apple";
  dropdown->RefreshShownValue();
  EXPECT_EQ(dropdown->CaptionText()->Text(), "Apple");
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(dropdown->CaptionText()->Text(), "");
  dropdown->SetValue(1);  // nothing to choose
  EXPECT_EQ(dropdown->Value(), 0);
}

TEST_F(DropdownTest, AMissingTemplateIsReported) {
  Ref<Dropdown> dropdown = MakeDropdown<Dropdown, Label>();
  // Takes away the template the builder assigned; the tap must then log an error and leave the
  // control closed.
  dropdown->SetTemplate(nullptr);
  Step();
  TapAt({500, 500});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(ExpectLog("The dropdown template is not assigned.", LogType::Error));
}

// The value holds one bit per option: A is 1, B is 2, C is 4. So 6 selects B and C, tapping A
// gives 6 + 1 = 7, and tapping C, already on, takes 4 away and leaves 3, shown as "A, B".
TEST_F(DropdownTest, AMultiSelectDropdownKeepsABitMask) {
  Ref<RichTextDropdown> dropdown = MakeDropdown<RichTextDropdown, RichTextUI>();
  dropdown->SetMultiSelect(true);
  dropdown->SetValue(6);
  EXPECT_EQ(dropdown->CaptionText()->Text(), "B, C");
  Step();
  TapAt({500, 500});
  ASSERT_TRUE(dropdown->IsExpanded());
  Ref<Transform> content = dropdown->DropdownList()->Transform()->Find("Content");
  EXPECT_FALSE(content->GetChild(1)->GetComponent<Toggle>()->IsOn());
  EXPECT_TRUE(content->GetChild(2)->GetComponent<Toggle>()->IsOn());
  StepSeconds(0.3f);
  TapAt(ItemCenter(dropdown, 0));
  TapAt(ItemCenter(dropdown, 2));
  EXPECT_THAT(values, ElementsAre(6, 7, 3));
  // Unlike a single choice, a choice here leaves the list open, so the second tap needs no
  // reopening.
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->CaptionText()->Text(), "A, B");
}

}  // namespace
}  // namespace Platform::Testing
