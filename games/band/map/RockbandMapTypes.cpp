/*
 * Describes the band map's types to the reflection builder by pairing text names with C++ members.
 * The layer structure is registered alongside the view that holds a list of it, and the parallax
 * interface alongside the class that implements it. What is listed is the configurable data;
 * running state such as the view angle, the marker state and the drag velocity is left out.
 */
#include "base/reflection/Builder.h"
#include "games/band/detail/RockbandTypeParts.h"
#include "games/band/map/IParallaxComponent.h"
#include "games/band/map/MaterialOffseter.h"
#include "games/band/map/NavigationPanelRockband.h"
#include "games/band/map/RockbandLevelSelectItemInformer.h"
#include "games/band/map/RockbandLevelSelectViewInformer.h"
#include "games/band/map/RoundDragCamera.h"
#include "shell/app/levels/NavigationPanelRegistration.h"

namespace Velmoor::App::Rockband::detail {

// The text names are independent of the C++ identifiers: renaming a member leaves its registered
// name as it was, and a new field stays unknown to the builder until it is added here. Unusual
// spellings such as "intertiaFalloff" and "_backroundRectangles" are part of those names.
void RegisterRockbandMapTypes(Base::Reflection::ModuleBuilder& m) {
  m.Interface<IParallaxComponent>("Velmoor.App.Rockband.IParallaxComponent");
  m.Class<MaterialOffseter>("Velmoor.App.Rockband.MaterialOffseter")
      .Base<Platform::MonoBehaviour>()
      .Interface<IParallaxComponent>()
      .DefaultConstructor()
      .Field("_parallaxCoef", &MaterialOffseter::_parallaxCoef)
      .Field("_materials", &MaterialOffseter::_materials);
  m.Class<RoundDragCamera>("Velmoor.App.Rockband.RoundDragCamera")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("isAllowXAxisDrag", &RoundDragCamera::isAllowXAxisDrag)
      .Field("isAllowYAxisDrag", &RoundDragCamera::isAllowYAxisDrag)
      .Field("intertiaFalloff", &RoundDragCamera::intertiaFalloff);
  RegisterNavigationPanelMembers(
      m.Class<NavigationPanelRockband>("Velmoor.App.Rockband.NavigationPanelRockband"));
  using Item = RockbandLevelSelectItemInformer;
  // The marker's state is not among the fields, so a marker created through reflection begins as
  // Unknown.
  m.Class<Item>("Velmoor.App.Rockband.RockbandLevelSelectItemInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_sceneName", &Item::_sceneName)
      .Field("_sprites", &Item::_sprites)
      .Field("_disabledColor", &Item::_disabledColor)
      .Field("_button", &Item::_button)
      .Field("_skeletonGraphic", &Item::_skeletonGraphic)
      .Field("_onSceneAvailable", &Item::_onSceneAvailable);
  m.Struct<WorldLayer>("Velmoor.App.Rockband.WorldLayer")
      .DefaultConstructor()
      .Field("ParallaxCoef", &WorldLayer::ParallaxCoef)
      .Field("Objects", &WorldLayer::Objects);
  using View = RockbandLevelSelectViewInformer;
  // The registered base is MonoInformerBase, although the class derives directly from a
  // controller-typed template. OnBackButtonClicked is the one method exposed by name.
  m.Class<View>("Velmoor.App.Rockband.RockbandLevelSelectViewInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_helpHand", &View::_helpHand)
      .Field("_showCompletedMarkerDuration", &View::_showCompletedMarkerDuration)
      .Field("_worldCenter", &View::_worldCenter)
      .Field("_worldLayers", &View::_worldLayers)
      .Field("_worldViewAngleMin", &View::_worldViewAngleMin)
      .Field("_worldViewAngleMax", &View::_worldViewAngleMax)
      .Field("_camera", &View::_camera)
      .Field("_levelInformers", &View::_levelInformers)
      .Field("_backroundRectangles", &View::_backroundRectangles)
      .Method("OnBackButtonClicked", &View::OnBackButtonClicked);
}

}  // namespace Velmoor::App::Rockband::detail
