/*
 * Checks that components attached to a rectangle, a layout group, a rich text label or a camera
 * anchor mirror it under Arabic and put it back under English, and that a switcher reorders two
 * siblings by language. The tests set the components' underscore-named fields by name through
 * reflection, change the language and read the objects after activation or a frame run by Step.
 * The current language is held by Localizator rather than by a component, so the fixture registers
 * the sample table and loads its headers before it selects a language by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Any.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRtlAnchorToCameraChanger.h"
#include "framework/storage/localization/LocalizedRtlHorizontalLayoutGroupChanger.h"
#include "framework/storage/localization/LocalizedRtlRectTransformChanger.h"
#include "framework/storage/localization/LocalizedRtlRichTextChanger.h"
#include "framework/storage/localization/LocalizedSiblingOrderSwitcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/framework/storage/localization/LocalizationTestSupport.h"

namespace Quarn::Engine::Localization {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// English and Arabic known, English current; the components' flags are set as authors set them.
class LocalizedRtlTest : public Testing::LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    AddStreamingTable("Local", "Local.csv", Testing::kSampleTable);
    Localizator::LoadLanguageHeaders(false);
    Use("English");
  }
  static void Use(const char* language) {
    Localizator::SetCurrentLanguage(std::string_view(language));
  }
  template <class C, class V>
  static void Set(const Ref<C>& component, const char* field, V value) {
    // An unknown field name ends only this helper, because ASSERT_NE returns from the function it
    // stands in. The test goes on with the field unset, so later mismatches may follow from this
    // first failure.
    const Base::Reflection::FieldInfo* info = Base::Reflection::TypeOf<C>()->GetField(field);
    ASSERT_NE(info, nullptr) << field;
    info->SetValue(Base::Reflection::ObjectRef::Of(component.Get()), Base::Any::From(value));
  }
  static std::vector<std::string> Names(const Ref<Platform::Transform>& parent) {
    std::vector<std::string> names;
    // Children are read by index, so the result is the sibling order that the reordering tests
    // compare.
    for (int i = 0; i < parent->ChildCount(); ++i) names.push_back(parent->GetChild(i)->Name());
    return names;
  }
};

TEST_F(LocalizedRtlTest, ARectangleMirrorsFromItsSavedValuesWithoutDrift) {
  Ref<Platform::GameObject> object = CreateObject("Panel", {}, true);
  Ref<Platform::RectTransform> rect = object->Transform().As<Platform::RectTransform>();
  rect->SetAnchorMin({0.1f, 0.2f});
  rect->SetAnchorMax({0.3f, 0.4f});
  rect->SetPivot({0.2f, 0.5f});
  rect->SetAnchoredPosition({15.0f, 5.0f});
  rect->SetLocalScale({2.0f, 3.0f, 1.0f});
  rect->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  Ref<LocalizedRtlRectTransformChanger> changer =
      object->AddComponent<LocalizedRtlRectTransformChanger>();
  for (const char* flag : {"_flipHorizontalScale", "_flipHorizontalAnchors", "_flipHorizontalPivot",
                           "_flipHorizontalAnchoredPosition", "_flipZRotation"}) {
    Set(changer, flag, true);
  }
  Step();  // a left-to-right language at start changes nothing
  EXPECT_EQ(rect->AnchorMin(), Vector2(0.1f, 0.2f));

  // The second round starts from the values the first one restored. English is compared exactly
  // for anchors, pivot, position and scale, so a restore that mirrored the mirrored floats again
  // could already fail by rounding.
  for (int round = 0; round < 2; ++round) {
    Use("Arabic");
    Step();
    // The horizontal anchors trade places as they mirror: the new minimum is 1 - 0.3 = 0.7 and the
    // new maximum is 1 - 0.1 = 0.9. Mirroring each in its own place would leave the minimum above
    // the maximum.
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.7f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 0.9f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0.2f);
    // The pivot mirrors within the unit range, 1 - 0.2 = 0.8, while position and scale below only
    // change sign, 15 to -15 and 2 to -2.
    EXPECT_FLOAT_EQ(rect->Pivot().x, 0.8f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -15.0f);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, -2.0f);
    // The mirrored angle of -30 degrees is read back as 360 - 30 = 330. The tolerance allows for
    // rounding in the angle conversion.
    EXPECT_NEAR(rect->LocalEulerAngles().z, 330.0f, 1e-3f);
    Use("English");
    Step();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.3f, 0.4f));
    EXPECT_EQ(rect->Pivot(), Vector2(0.2f, 0.5f));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(15.0f, 5.0f));
    EXPECT_EQ(rect->LocalScale(), Vector3(2.0f, 3.0f, 1.0f));
    EXPECT_NEAR(rect->LocalEulerAngles().z, 30.0f, 1e-3f);
  }
}

TEST_F(LocalizedRtlTest, ALayoutGroupReversesItsChildrenAndSwapsPaddingAndAlignment) {
  Ref<Platform::GameObject> row = CreateObject("Row", {}, true);
  Ref<Platform::HorizontalLayoutGroup> group = row->AddComponent<Platform::HorizontalLayoutGroup>();
  group->SetPadding({10, 20, 1, 2});
  group->SetChildAlignment(Platform::TextAnchor::MiddleLeft);
  for (const char* name : {"A", "B", "C"}) CreateObject(name, row->Transform(), true);
  // B is taken out of the layout but stays a child. As the middle one of three it has index 1 in
  // both orders, so the names below show A and C changing ends around it.
  row->Transform()
      ->Find("B")
      ->GameObject()
      ->AddComponent<Platform::LayoutElement>()
      ->SetIgnoreLayout(true);
  Ref<LocalizedRtlHorizontalLayoutGroupChanger> changer =
      row->AddComponent<LocalizedRtlHorizontalLayoutGroupChanger>();
  Set(changer, "_flipHorizontalChildren", true);
  Set(changer, "_flipHorizontalPadding", true);
  Set(changer, "_flipHorizontalChildAligment", true);
  // A frame passes in English first, so the switch to Arabic meets a changer that is already
  // running with its flags set.
  Step();

  Use("Arabic");
  Step();
  EXPECT_EQ(Names(row->Transform()), (std::vector<std::string>{"C", "B", "A"}));
  // Only the horizontal pair of the padding changes places, 10 and 20 becoming 20 and 10. The
  // vertical values 1 and 2 stay.
  EXPECT_EQ(group->Padding(), Platform::RectOffset(20, 10, 1, 2));
  EXPECT_EQ(group->ChildAlignment(), Platform::TextAnchor::MiddleRight);
  // Called directly for cases the group does not go through: a centred anchor maps to itself, and
  // LowerRight goes to LowerLeft with its vertical part kept.
  EXPECT_EQ(changer->FlipTextAnchor(Platform::TextAnchor::MiddleCenter),
            Platform::TextAnchor::MiddleCenter);
  EXPECT_EQ(changer->FlipTextAnchor(Platform::TextAnchor::LowerRight),
            Platform::TextAnchor::LowerLeft);
  Use("English");
  Step();
  EXPECT_EQ(Names(row->Transform()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(group->Padding(), Platform::RectOffset(10, 20, 1, 2));
  EXPECT_EQ(group->ChildAlignment(), Platform::TextAnchor::MiddleLeft);
}

TEST_F(LocalizedRtlTest, ARichTextLabelSwapsLeftAndRightAlignments) {
  Ref<Platform::GameObject> object = CreateObject("Title", {}, true);
  Ref<Platform::RichTextUI> label = object->AddComponent<Platform::RichTextUI>();
  label->SetAlignment(Platform::TextAlignmentOptions::BaselineLeft);
  Ref<LocalizedRtlRichTextChanger> changer = object->AddComponent<LocalizedRtlRichTextChanger>();
  Set(changer, "_flipHorizontalTextAllignment", true);
  Set(changer, "_forceSetRtl", true);
  Step();
  Use("Arabic");
  Step();
  EXPECT_EQ(label->Alignment(), Platform::TextAlignmentOptions::BaselineRight);
  // The flag comes from _forceSetRtl, not from the text, as this label is never given any. English
  // clears it again below.
  EXPECT_TRUE(label->IsRightToLeftText());
  using Align = Platform::TextAlignmentOptions;
  // Values with a left or right side map to their opposite on the same line, here the top and the
  // capline. Centred and justified values have no side to swap and come back unchanged.
  for (const auto& [from, to] :
       {std::pair{Align::TopLeft, Align::TopRight},
        std::pair{Align::CaplineRight, Align::CaplineLeft}, std::pair{Align::Center, Align::Center},
        std::pair{Align::MidlineJustified, Align::MidlineJustified}}) {
    EXPECT_EQ(changer->FlipTextAnchor(from), to);
  }
  Use("English");
  Step();
  EXPECT_EQ(label->Alignment(), Platform::TextAlignmentOptions::BaselineLeft);
  EXPECT_FALSE(label->IsRightToLeftText());
}

TEST_F(LocalizedRtlTest, ACameraAnchorMovesToTheOtherSide) {
  Ref<Velmoor::Lib::Cameras::Anchor2Camera> anchor =
      CreateWith<Velmoor::Lib::Cameras::Anchor2Camera>("Pinned");
  anchor->SetOffset({2.0f, 3.0f, 0.0f});
  Ref<LocalizedRtlAnchorToCameraChanger> changer =
      anchor->GameObject()->AddComponent<LocalizedRtlAnchorToCameraChanger>();
  Set(changer, "_flipHorizontalAnchors", true);
  Step();
  Use("Arabic");
  Step();
  // Only x changes sign, 2 to -2. The side flag has to turn with it, or the offset would be
  // applied from the wrong edge.
  EXPECT_EQ(anchor->Offset(), Vector3(-2.0f, 3.0f, 0.0f));
  EXPECT_TRUE(anchor->Left());
  Use("English");
  Step();
  EXPECT_EQ(anchor->Offset(), Vector3(2.0f, 3.0f, 0.0f));
  EXPECT_FALSE(anchor->Left());
}

TEST_F(LocalizedRtlTest, TheSiblingSwitcherPutsTheListedLanguagesSiblingFirst) {
  Ref<Platform::GameObject> parent = CreateObject("Buttons");
  Ref<Platform::GameObject> ok = CreateObject("Ok", parent->Transform());
  Ref<Platform::GameObject> cancel = CreateObject("Cancel", parent->Transform());
  Ref<Platform::GameObject> holder = CreateObject("Switcher");
  // The holder stays inactive until both siblings and the language list are set, so the switcher
  // does not start with empty fields. Activating it under Arabic is enough to reorder: the check
  // follows without a Step.
  holder->SetActive(false);
  Ref<LocalizedSiblingOrderSwitcher> switcher =
      holder->AddComponent<LocalizedSiblingOrderSwitcher>();
  Set(switcher, "_sibling1", ok);
  Set(switcher, "_sibling2", cancel);
  Set(switcher, "_languages", std::vector<std::string>{"Arabic"});
  Use("Arabic");
  holder->SetActive(true);
  EXPECT_EQ(Names(parent->Transform()), (std::vector<std::string>{"Cancel", "Ok"}));
  // Nothing more while the language stays.
  ok->Transform()->SetAsFirstSibling();
  // Ok was moved to the front by hand. A switcher that reordered on each frame would put Cancel
  // back, while one that waits for a language change leaves Ok first.
  Step();
  EXPECT_EQ(Names(parent->Transform()), (std::vector<std::string>{"Ok", "Cancel"}));
  // Cancel goes to the front again so that the next switch has something to change. English is not
  // in the list, so _sibling1 must come first and the order turns from Cancel, Ok to Ok, Cancel.
  cancel->Transform()->SetAsFirstSibling();
  Use("English");
  Step();
  EXPECT_EQ(Names(parent->Transform()), (std::vector<std::string>{"Ok", "Cancel"}));
}

}  // namespace
}  // namespace Quarn::Engine::Localization
