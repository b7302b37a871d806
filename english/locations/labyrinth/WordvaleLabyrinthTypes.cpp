/*
 * Describes the labyrinth's data and scene classes to the reflection module builder: for each a
 * full type name, a base class, a default constructor and a list of named fields. Each Field call
 * belongs to the Class call that opened its chain. The names are plain strings, separate from the
 * C++ identifiers, so renaming a member leaves its registered name as it was.
 */
#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/locations/labyrinth/LabyrinthDescription.h"
#include "english/locations/labyrinth/LabyrinthHierarchies.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Wordvale::detail {

// Only adds to the given builder and keeps nothing itself. A removed member breaks the build
// through its member pointer, but a misspelt string compiles, so a new field needs both checked by
// hand.
void RegisterWordvaleLabyrinthTypes(Base::Reflection::ModuleBuilder& m) {
  // A ScriptableObject is a data asset that lives outside the scene, unlike the MonoBehaviour
  // classes below, which are components on game objects.
  m.Class<LabyrinthLevelDescription>("Velmoor.App.Wordvale.LabyrinthLevelDescription")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("Id", &LabyrinthLevelDescription::Id)
      .Field("AvatarLevelOffset", &LabyrinthLevelDescription::AvatarLevelOffset)
      .Field("Size", &LabyrinthLevelDescription::Size)
      .Field("ItemsCount", &LabyrinthLevelDescription::ItemsCount)
      .Field("MaxItemsCount", &LabyrinthLevelDescription::MaxItemsCount)
      .Field("Results", &LabyrinthLevelDescription::Results);
  using D = LabyrinthDescription;
  // The base is MiniGameDescription, so only the fields the labyrinth names itself are listed.
  // Player and Trail are the references that LabyrinthPlayerController and
  // LabyrinthSwipeController resolve through AssetProvider. Without a player template the first
  // logs an error and moves nothing; without a trail template the second still steers.
  m.Class<D>("Velmoor.App.Wordvale.LabyrinthDescription")
      .Base<MiniGameDescription>()
      .DefaultConstructor()
      .Field("LabyrinthWindow", &D::LabyrinthWindow)
      .Field("Trail", &D::Trail)
      .Field("Player", &D::Player)
      .Field("Cell", &D::Cell)
      .Field("Item", &D::Item)
      .Field("LabyrinthLocation", &D::LabyrinthLocation)
      .Field("HintSwipe4Sides", &D::HintSwipe4Sides)
      .Field("HintRay", &D::HintRay)
      .Field("Levels", &D::Levels)
      .Field("TidIntro", &D::TidIntro)
      .Field("TidPickFirst", &D::TidPickFirst)
      .Field("TidPickSecond", &D::TidPickSecond)
      .Field("CollectTimeSec", &D::CollectTimeSec)
      .Field("SwipeHintDelay", &D::SwipeHintDelay)
      .Field("RayHintDelay", &D::RayHintDelay)
      .Field("DecorationProbability", &D::DecorationProbability);
  // SwipePanel is registered here and again on LabyrinthLocationHierarchy; the two entries do not
  // clash, as each belongs to its own class.
  m.Class<LabyrinthWindowHierarchy>("Velmoor.App.Wordvale.LabyrinthWindowHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("BackButton", &LabyrinthWindowHierarchy::BackButton)
      .Field("SwipePanel", &LabyrinthWindowHierarchy::SwipePanel)
      .Field("CollectProgressImage", &LabyrinthWindowHierarchy::CollectProgressImage);
  using Slot = LabyrinthLocationCollectItemHierarchy;
  // The alias only shortens the member pointers. The registered name spells out the whole class
  // name, so changing the alias has no effect on it.
  m.Class<Slot>("Velmoor.App.Wordvale.LabyrinthLocationCollectItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpriteRenderer", &Slot::SpriteRenderer)
      .Field("CheckMark", &Slot::CheckMark)
      .Field("Button", &Slot::Button);
  using L = LabyrinthLocationHierarchy;
  m.Class<L>("Velmoor.App.Wordvale.LabyrinthLocationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Background", &L::Background)
      .Field("ThirdPlan", &L::ThirdPlan)
      .Field("SecondPlan", &L::SecondPlan)
      .Field("CollectItems", &L::CollectItems)
      .Field("SwipePanel", &L::SwipePanel);
  using C = LabyrinthCellHierarchy;
  // Walls are named for the left and bottom sides only. The last six fields cover each pair of the
  // four directions once, so a cell with exactly two directions matches one of them.
  m.Class<C>("Velmoor.App.Wordvale.LabyrinthCellHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("WallLeft", &C::WallLeft)
      .Field("StandardLeftWallVariants", &C::StandardLeftWallVariants)
      .Field("NoConnectionUpLeftWallVariants", &C::NoConnectionUpLeftWallVariants)
      .Field("NoConnectionDownLeftWallVariants", &C::NoConnectionDownLeftWallVariants)
      .Field("WallBottom", &C::WallBottom)
      .Field("StandardBottomWallVariants", &C::StandardBottomWallVariants)
      .Field("BottomWallDecorVariants", &C::BottomWallDecorVariants)
      .Field("NoConnectionLeftBottomWallVariants", &C::NoConnectionLeftBottomWallVariants)
      .Field("NoConnectionRightBottomWallVariants", &C::NoConnectionRightBottomWallVariants)
      .Field("LeftAndUp", &C::LeftAndUp)
      .Field("RightAndUp", &C::RightAndUp)
      .Field("LeftAndDown", &C::LeftAndDown)
      .Field("RightAndDown", &C::RightAndDown)
      .Field("LeftAndRight", &C::LeftAndRight)
      .Field("UpAndDown", &C::UpAndDown);
  // The leading underscore is part of the registered names and must stay in the strings. Both
  // members also have to be accessible from this function, because their addresses are taken here.
  m.Class<LabyrinthDecorationHierarchy>("Velmoor.App.Wordvale.LabyrinthDecorationHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_minX", &LabyrinthDecorationHierarchy::_minX)
      .Field("_maxX", &LabyrinthDecorationHierarchy::_maxX);
  // Collider2d is spelt with a small d, like the member and unlike the type Collider2D.
  m.Class<LabyrinthItemHierarchy>("Velmoor.App.Wordvale.LabyrinthItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpriteRenderer", &LabyrinthItemHierarchy::SpriteRenderer)
      .Field("Fx", &LabyrinthItemHierarchy::Fx)
      .Field("Collider2d", &LabyrinthItemHierarchy::Collider2d)
      .Field("Button", &LabyrinthItemHierarchy::Button);
}

}  // namespace Velmoor::App::Wordvale::detail
