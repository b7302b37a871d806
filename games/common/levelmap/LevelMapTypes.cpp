/*
 * Registers the level map's state enum and four component classes with the reflection builder,
 * tying name strings to member pointers. Those members are private or protected, and the function
 * reaches them because each class that declares them names it a friend, so its signature must
 * match those friend declarations.
 */
#include "games/common/levelmap/LevelMapTypes.h"

#include "base/reflection/Builder.h"
#include "games/common/levelmap/ArtgameLevelSelectItemInformer.h"
#include "games/common/levelmap/NumbersLevelSelectItemInformer.h"
#include "games/common/levelmap/NumbersLevelSelectItemMarker.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Common {

void RegisterLevelMapTypes(Base::Reflection::ModuleBuilder& m) {
  using State = MapLevelSelectItemIconState;
  // These texts repeat the ones ToString returns, so a new state needs an entry here as well as a
  // case there.
  m.Enum<State>("Velmoor.App.Common.MapLevelSelectItemIconState")
      .Value(State::Unknown, "Unknown")
      .Value(State::Locked, "Locked")
      .Value(State::ComingSoon, "ComingSoon")
      .Value(State::New, "New")
      .Value(State::Available, "Available")
      .Value(State::Completed, "Completed");
  using Item = NumbersLevelSelectItemInformer;
  // _button goes by "Button" while the other three keep their underscore, so a registered name
  // can't be derived from its member.
  m.Class<Item>("Velmoor.App.Common.NumbersLevelSelectItemInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("Button", &Item::_button)
      .Field("_downloadingIcon", &Item::_downloadingIcon)
      .Field("_body", &Item::_body)
      .Field("_skeletonGraphic", &Item::_skeletonGraphic);
  // Names only its base, as the class adds no fields to Item's.
  m.Class<ArtgameLevelSelectItemInformer>("Velmoor.App.Common.ArtgameLevelSelectItemInformer")
      .Base<Item>()
      .DefaultConstructor();
  m.Class<NumbersLevelSelectItemMarker>("Velmoor.App.Common.NumbersLevelSelectItemMarker")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("LevelId", &NumbersLevelSelectItemMarker::_levelId);
  m.Class<NumbersLevelSelectPointer>("Velmoor.App.Common.NumbersLevelSelectPointer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("Body", &NumbersLevelSelectPointer::_body)
      .Field("Head", &NumbersLevelSelectPointer::_head)
      .Field("Hands", &NumbersLevelSelectPointer::_hands);
}

}  // namespace Velmoor::App::Common
