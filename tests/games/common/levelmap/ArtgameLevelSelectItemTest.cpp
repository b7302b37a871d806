// The colouring game's level-map item: the numbers item under its own name, loaded from a
// template with the base's fields and acting as the base does.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "games/common/GamesCommonTypes.h"
#include "games/common/levelmap/ArtgameLevelSelectItemInformer.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Common {
namespace {

using Platform::Ref;

// The fields are those of the base informer, given under the derived type's name. The downloading
// icon starts inactive, so the test can tell whether the item turns it on.
constexpr const char* kItem = R"({
  "name": "Room2", "rectTransform": {},
  "components": [{"type": "Velmoor.App.Common.ArtgameLevelSelectItemInformer", "fields": {
    "_skeletonGraphic": {"ref": "Skeleton", "component": "Platform.SkeletonGraphic"},
    "_downloadingIcon": {"ref": "Downloading", "component": "Platform.Image"}}}],
  "children": [
    {"name": "Skeleton", "rectTransform": {}, "components": [{"type": "Platform.SkeletonGraphic"}]},
    {"name": "Downloading", "rectTransform": {}, "active": false,
     "components": [{"type": "Platform.Image"}]}]})";

class ArtgameLevelSelectItemTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { RegisterGamesCommonTypes(Base::Reflection::Registry::Global()); }
};

// Checks first the registration, then the loading, then the behaviour, since each depends on the
// one before.
TEST_F(ArtgameLevelSelectItemTest, ItLoadsWithTheNumbersItemsFieldsAndPlaysItsStates) {
  const Base::Reflection::Type* type =
      Base::Reflection::Registry::Global().TypeOf(typeid(ArtgameLevelSelectItemInformer));
  ASSERT_TRUE(type->IsRegistered());
  // The registered base is what carries the inherited fields to the derived type and lets the item
  // be found as its base.
  EXPECT_EQ(type->BaseType(),
            Base::Reflection::Registry::Global().TypeOf(typeid(NumbersLevelSelectItemInformer)));

  const Ref<Platform::GameObject> templ =
      Platform::DocumentLoader::LoadTemplate(kItem, "Room2.prefab.json", "Room2");
  ASSERT_TRUE(templ);
  // The skeleton data goes on the template, so the copy has its animations from the moment it is
  // instantiated.
  templ->Transform()
      ->Find("Skeleton")
      ->GetComponent<Platform::SkeletonGraphic>()
      ->SetSkeletonDataAsset(Platform::SkeletonDataAsset::Create(Platform::SkeletonData::FromJson(
          nlohmann::json::parse(R"({"bones": [{"name": "root"}], "animations": [
            {"name": "CompletedLoading", "duration": 1}, {"name": "Completed", "duration": 1}]})"),
          "Item")));
  const Ref<Platform::GameObject> room = Platform::Object::Instantiate(templ);
  // The component is asked for by its base type, as code written for the numbers item would do;
  // the cast below then shows that the object really is the derived one.
  const Ref<NumbersLevelSelectItemInformer> item =
      room->GetComponent<NumbersLevelSelectItemInformer>();
  ASSERT_TRUE(item.As<ArtgameLevelSelectItemInformer>());

  // Both flags are on at the end, so the item has to choose a combined state and not the one set
  // last.
  item->SetDownloading(true);
  item->SetCompleted(true);
  const Ref<Platform::SkeletonGraphic> graphic =
      room->Transform()->Find("Skeleton")->GetComponent<Platform::SkeletonGraphic>();
  // Stops here if the graphic has built no animation state, since the next line dereferences it.
  ASSERT_NE(graphic->AnimationState(), nullptr);
  // The data also holds a plain "Completed" animation, so a choice that ignored the download would
  // be seen.
  EXPECT_EQ(graphic->AnimationState()->GetCurrent(0)->Animation()->Name(), "CompletedLoading");
  // The icon stays hidden although a download is on; here the skeleton's animation shows it
  // instead.
  EXPECT_FALSE(room->Transform()->Find("Downloading")->GameObject()->ActiveSelf());
  // Being completed does not open the item while its download is still running.
  EXPECT_FALSE(item->IsEnterable());
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Common
