// Putting items on a live avatar and taking them off: the material and attachment changers, the
// records kept per part kind, saving through the model and the child's saved set.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "tests/english/avatar/AvatarFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Registers one material and one prefab with the provider by path. The changers' references
// resolve to these same objects, so the tests can compare by identity.
class AvatarCustomizerTest : public AvatarFixture {
 protected:
  void SetUp() override {
    AvatarFixture::SetUp();
    MakeLayer();
    red = DetailMaterial("Red");
    // The key must equal the path written in MaterialChanger(), or the lookup gives null; the same
    // goes for the cap's path in CapChanger().
    assets->Assets["Materials/Red.mat"] = red;
    cap = CreateObject("Cap");
    // An offset other than zero, so the test can tell a clone that keeps the prefab's placement
    // from one reset to the slot's origin.
    cap->Transform()->SetLocalPosition({0, 0.5f, 0});
    assets->Assets["Items/Cap.prefab"] = cap;
  }
  void TearDown() override {
    controller.reset();
    AvatarFixture::TearDown();
  }

  Platform::Ref<Platform::ScriptableObject> MaterialChanger() {
    auto changer = Platform::ScriptableObject::CreateInstance<AvatarPartMaterialChanger>();
    changer->_material = Quarn::Engine::AssetReference<Platform::Material>("Materials/Red.mat");
    // The body's material has no main texture, as the replaced one: it matches.
    changer->_materialToReplace =
        Quarn::Engine::AssetReference<Platform::Material>("Materials/Red.mat");
    return changer;
  }
  Platform::Ref<Platform::ScriptableObject> CapChanger(AvatarPart hide) {
    auto changer = Platform::ScriptableObject::CreateInstance<AvatarPartPrefabChanger>();
    // This is the slot component's _slotName, not the name of its object, which is "HatSlot".
    changer->_slotName = "Hat";
    // The part kind whose mesh is switched off while the item is worn; None hides nothing.
    changer->_partRenderToTurnOff = hide;
    changer->_prefab = Quarn::Engine::AssetReference<Platform::GameObject>("Items/Cap.prefab");
    return changer;
  }
  void MakeController(bool apply) {
    // With apply set, the set saved in the model is put on during construction, so a test that
    // wants it must fill the model first.
    controller = std::make_unique<AvatarController>(MakeAvatar(false), apply);
  }
  Platform::Ref<Platform::SpriteRenderer> Renderer(const std::string& part) {
    return controller->ModelRoot()
        ->Find(part)
        ->GameObject()
        ->GetComponent<Platform::SpriteRenderer>();
  }
  // Counts the attachments now in the slot. One just taken off may still be counted until a frame
  // has been stepped.
  int SlotChildren() { return controller->GetBone("HatSlot")->ChildCount(); }

  Platform::Ref<Platform::Material> red;
  Platform::Ref<Platform::GameObject> cap;
  std::unique_ptr<AvatarController> controller;
};

TEST_F(AvatarCustomizerTest, TheMaterialChangerSwapsAndRevertsTheBodysMaterial) {
  const auto scarf = Item("Scarf", AvatarPart::Body, {MaterialChanger()});
  MakeController(false);
  // Taken before the item goes on. The comparisons below are between references, so reverting must
  // bring back the very same materials and not equal-looking copies.
  const auto before = Renderer("cat_body")->Materials();
  auto& customizer = controller->Customizer();

  customizer.ApplyCustomization(scarf, false);
  EXPECT_EQ(Renderer("cat_body")->Materials().at(0), red);
  std::vector<std::shared_ptr<IAvatarPartChangeInfo>> records;
  for (const auto& record : customizer.GetCustomPartChangeInfos(AvatarPart::Body))
    records.push_back(record);
  ASSERT_EQ(records.size(), 1u);
  // The records share an interface; the cast gives null for a record of another kind, and the
  // fatal check after it stops the test before its fields are read.
  const auto material = std::dynamic_pointer_cast<AvatarPartMaterialChangeInfo>(records[0]);
  ASSERT_TRUE(material);
  EXPECT_EQ(material->OriginalMaterials, before);
  EXPECT_EQ(material->SettedMaterials.at(0), red);
  EXPECT_EQ(Renderer("cat_head")->Materials().at(0)->Name(), "cat_head (Instance)")
      << "another part kind's mesh is left alone";

  customizer.ClearCustomization(AvatarPart::Body, false);
  EXPECT_EQ(Renderer("cat_body")->Materials(), before);
  // begin() equal to end() means that no record is left for the part kind.
  EXPECT_TRUE(customizer.GetCustomPartChangeInfos(AvatarPart::Body).begin() ==
              customizer.GetCustomPartChangeInfos(AvatarPart::Body).end());
}

TEST_F(AvatarCustomizerTest, TheAttachmentChangerHidesTheMeshUntilReverted) {
  const auto cap1 = Item("Cap", AvatarPart::Hat, {CapChanger(AvatarPart::Head)});
  const auto cap2 = Item("Crown", AvatarPart::Hat, {CapChanger(AvatarPart::None)});
  const auto lost = Item("Lost", AvatarPart::Items, {});
  MakeController(false);
  auto& customizer = controller->Customizer();

  customizer.ApplyCustomization(cap1, false);
  ASSERT_EQ(SlotChildren(), 1);
  const auto clone = controller->GetBone("HatSlot")->GetChild(0);
  EXPECT_EQ(clone->LocalPosition(), Platform::Vector3(0, 0.5f, 0)) << "the template's placement";
  EXPECT_FALSE(Renderer("cat_head")->Enabled());

  // Both items are hats, so the first is reverted before the second goes on: its clone leaves the
  // slot and the head it had hidden is shown again. The second hides None, so the head stays
  // visible.
  customizer.ApplyCustomization(cap2, false);
  // Lets the removal of the first clone take effect before the children are counted.
  Step();
  EXPECT_EQ(SlotChildren(), 1) << "the part kind's first item was taken off first";
  EXPECT_TRUE(Renderer("cat_head")->Enabled());

  // The avatar has no slot called "Pocket", so this changer finds nowhere to attach. The item is
  // of another part kind, which leaves the worn hat out of it.
  auto slotless = Platform::ScriptableObject::CreateInstance<AvatarPartPrefabChanger>();
  slotless->_slotName = "Pocket";
  lost->_logic.SetItems(std::vector<Platform::Ref<Platform::ScriptableObject>>{slotless});
  customizer.ApplyCustomization(lost, false);
  EXPECT_TRUE(customizer.GetCustomPartChangeInfos(AvatarPart::Items).begin() ==
              customizer.GetCustomPartChangeInfos(AvatarPart::Items).end())
      << "no slot: no change, no record";
}

TEST_F(AvatarCustomizerTest, SavingGoesThroughTheModelAndTheSavedSetIsPutOnAtStart) {
  const auto cap1 = Item("Cap", AvatarPart::Hat, {CapChanger(AvatarPart::None)});
  const auto scarf = Item("Scarf", AvatarPart::Body, {MaterialChanger()});
  // The model refuses to save an item that is not opened, so both are opened first. Cap starts as
  // OpenedNew, and wearing it with saving must turn that into Opened.
  model->OpenedParts().AssignAndSave({{"Cap", PartState::OpenedNew}, {"Scarf", PartState::Opened}});
  MakeController(false);
  auto& customizer = controller->Customizer();

  customizer.ApplyCustomization(cap1, true);
  customizer.ApplyCustomization(scarf, true);
  EXPECT_EQ(model->AssignedParts().Value(), (AssignedPartsMap{{"Body", "Scarf"}, {"Hat", "Cap"}}));
  EXPECT_EQ(model->GetPartState("Cap"), PartState::Opened);

  // The scarf comes off the avatar while the model still lists it, so it would return with the
  // next controller. The second call, with saving, removes the entry although nothing is worn
  // there any more.
  customizer.ClearCustomization(AvatarPart::Body, false);
  EXPECT_TRUE(model->AssignedParts().Value().contains("Body")) << "without saving it stays";
  customizer.ClearCustomization(AvatarPart::Body, true);
  EXPECT_FALSE(model->AssignedParts().Value().contains("Body"));

  // Written straight into the map, past the model's checks, to pair items with the wrong kinds:
  // Cap is a Hat and Scarf a Body. Of the three pairs just Hat and Cap fit, so the slot must hold
  // one cap, not two, and the scarf's material must not appear.
  model->AssignedParts().AssignAndSave({{"Hat", "Cap"}, {"Body", "Cap"}, {"Items", "Scarf"}});
  // The old avatar goes away, with a frame for its destruction, before a second one is built.
  controller.reset();
  Step();
  MakeController(true);
  EXPECT_EQ(SlotChildren(), 1) << "the worn cap is put on again";
  EXPECT_NE(Renderer("cat_body")->Materials().at(0), red)
      << "an item is applied only under its own part kind";
  // Loading no set must leave the worn items as they are.
  controller->Customizer().LoadCustomizationSet(nullptr);
  EXPECT_EQ(SlotChildren(), 1);
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
