/*
 * Describes the city screen's classes to the reflection module, so that they can be found by name
 * and have their fields and handlers reached through member pointers. The strings are independent
 * of the C++ identifiers: renaming a member here leaves its registered name as it was, and data
 * that uses a name depends on the string. Only configuration fields and the handlers bound in
 * layouts are listed; runtime state stays out.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "games/city/detail/CitylifeTypeParts.h"
#include "games/city/world/CarSpawner.h"
#include "games/city/world/CityCameraBehaviour.h"
#include "games/city/world/CitylifePanelItem.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "games/city/world/FX_Surf.h"
#include "games/city/world/TransformLookAtAlignmentBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Citylife::detail {

namespace {

// Builds the registered name with dots, so "BarState" becomes "Velmoor.App.Citylife.BarState". The
// inner detail namespace is not part of it.
std::string Name(const char* type) { return std::string("Velmoor.App.Citylife.") + type; }

}  // namespace

// One function, the classes' friend, so that it reaches their serialized fields.
void RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& m) {
  using Camera = CityCameraBehaviour;
  // The last field shows that the two names may differ: _cameraZoomLevel is registered as
  // "CameraZoomLevel", without the underscore.
  m.Class<Camera>(Name("CityCameraBehaviour"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_terrainCollider", &Camera::_terrainCollider)
      .Field("_zoomLevelStep", &Camera::_zoomLevelStep)
      .Field("_cityViewUiCollisionObject", &Camera::_cityViewUiCollisionObject)
      .Field("_draggingThreshold", &Camera::_draggingThreshold)
      .Field("CameraZoomLevel", &Camera::_cameraZoomLevel);
  using Base::Reflection::TypeOf;
  // The numbers do not follow the panel's cycle: Showed is 2 and Showing is 3, though Showing
  // comes first. Compare states for equality, not by order.
  m.Enum<BarState>(Name("BarState"))
      .Value(BarState::Hidden, "Hidden")
      .Value(BarState::Hiding, "Hiding")
      .Value(BarState::Showed, "Showed")
      .Value(BarState::Showing, "Showing");
  using View = CitylifeViewInformer;
  // The buttons' handlers are bound in the view's layout.
  m.Class<View>(Name("CitylifeViewInformer"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_exitButton", &View::_exitButton)
      .Field("_backButton", &View::_backButton)
      .Field("_constructionPanel", &View::_constructionPanel)
      .Field("_itemsContainer", &View::_itemsContainer)
      .Field("_itemTemplate", &View::_itemTemplate)
      .Field("_blockStyleItemTemplate", &View::_blockStyleItemTemplate)
      .Field("_tutorHandTemplate", &View::_tutorHandTemplate)
      .Method("OnExitButtonClicked", &View::OnExitButtonClicked)
      .Method("OnExitToCityButtonClicked", &View::OnExitToCityButtonClicked);
  // Has no default constructor entry, because a controller is built around its view. The attribute
  // ties it to the view type and supplies the constructor call, which goes through
  // ControllerFactory, a friend that may use the private constructor.
  m.Class<CitylifeViewController>(Name("CitylifeViewController"))
      .Attr<ControllerForAttribute>(
          TypeOf<View>(), ControllerFactory::ConstructorOf<CitylifeViewController, View>());
  using Item = CitylifePanelItem;
  // The choice itself is not a field here, as Initialize sets it on each copy of the template.
  // OnClicked must stay registered under this name for the template's button to find it.
  m.Class<Item>(Name("CitylifePanelItem"))
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("_image", &Item::_image)
      .Field("_grayScaleMaterial", &Item::_grayScaleMaterial)
      .Method("OnClicked", &Item::OnClicked);
  m.Class<CarSpawner>(Name("CarSpawner"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_cars", &CarSpawner::_cars)
      .Field("_deltaMin", &CarSpawner::_deltaMin)
      .Field("_deltaMax", &CarSpawner::_deltaMax)
      .Field("_speed", &CarSpawner::_speed);
  // _renderer is left out because Start looks it up on the same object; a new instance begins with
  // both speeds at 0.5 on each axis.
  m.Class<FX_Surf>(Name("FX_Surf"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("scrollSpeed", &FX_Surf::scrollSpeed)
      .Field("maskScrollSpeed", &FX_Surf::maskScrollSpeed);
  using LookAt = TransformLookAtAlignmentBehaviour;
  m.Class<LookAt>(Name("TransformLookAtAlignmentBehaviour"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Target", &LookAt::Target);
}

}  // namespace Velmoor::App::Citylife::detail
