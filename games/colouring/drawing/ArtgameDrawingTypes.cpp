/*
 * Describes the drawing screen's classes to the reflection module: for each one the qualified
 * name, the base, a default constructor and the members that can be reached by a string name.
 * Plain data members go in through Field, handlers through Method, and the view's observable
 * properties through PropertyField. Every name is a string beside a member pointer, so renaming a
 * C++ member makes the compiler reject the pointer but leaves the string as it was, and whatever
 * looks the member up by name depends on that string.
 */
#include "base/reflection/Builder.h"
#include "framework/binding/IBindit.h"
#include "framework/binding/PropertyField.h"
#include "framework/widgets/ui/ButtonWithEvents.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/drawing/ArtgameDrawingView.h"
#include "games/colouring/drawing/EyeFingerFollower.h"
#include "games/colouring/drawing/ModalButton.h"
#include "games/colouring/drawing/PencilPanel.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Artgame::detail {

// The informer's header befriends this exact function, which is what lets it take the addresses of
// private fields; a change of name, namespace or parameter has to be made in both places.
void RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module) {
  using Informer = ArtgameDrawingInformer;
  // The list matches the header's "Serialized" block field by field. Runtime members such as
  // _currentLayerIndex and the tweens stay out, so a new serialized field needs a line here as
  // well as its declaration.
  module.Class<Informer>("Velmoor.App.Artgame.ArtgameDrawingInformer")
      .Base<MonoInformerBase>()
      .Interface<UIBinding::Base::IBindingContext>()
      .DefaultConstructor()
      .Field("_skeletonAnimator", &Informer::_skeletonAnimator)
      .Field("_startDelay", &Informer::_startDelay)
      .Field("_startSound", &Informer::_startSound)
      .Field("_drawSound", &Informer::_drawSound)
      .Field("_completeSound", &Informer::_completeSound)
      .Field("_thumbnailBackground", &Informer::_thumbnailBackground)
      .Field("_completedBackground", &Informer::_completedBackground)
      .Field("_boundsCollider", &Informer::_boundsCollider)
      .Field("_completeBounds", &Informer::_completeBounds)
      .Field("_onStartState", &Informer::_onStartState)
      .Field("_onCompletedState", &Informer::_onCompletedState)
      .Field("_onThumbnailState", &Informer::_onThumbnailState)
      .Field("_onThumbnailCompletedState", &Informer::_onThumbnailCompletedState)
      .Field("_drawingToPictureDuration", &Informer::_drawingToPictureDuration)
      .Field("_completionAnimationDuration", &Informer::_completionAnimationDuration)
      .Field("_layerOrder", &Informer::_layerOrder)
      .Field("_index", &Informer::_index);

  using View = ArtgameDrawingView;
  using UIBinding::Base::PropertyField;
  // The builder is kept in a variable because PropertyField is a free function that takes it as
  // its first argument, so the properties cannot join the chain.
  auto view = module.Class<View>("Velmoor.App.Artgame.ArtgameDrawingView");
  view.Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_eraserButton", &View::_eraserButton)
      .Field("_colors", &View::_colors)
      .Method("OnClicked", &View::OnClicked)
      .Method("Pencil_PointerEnter", &View::Pencil_PointerEnter)
      .Method("OnEraserButtonClicked", &View::OnEraserButtonClicked)
      .Method("OnBackButtonClicked", &View::OnBackButtonClicked)
      .Method("OnForwardButtonClicked", &View::OnForwardButtonClicked)
      .Method("OnExitButtonClicked", &View::OnExitButtonClicked);
  PropertyField(view, "IsBackEnabled", &View::IsBackEnabled);
  PropertyField(view, "IsForwardEnabled", &View::IsForwardEnabled);
  PropertyField(view, "IsBackAllowed", &View::IsBackAllowed);
  PropertyField(view, "IsForwardAllowed", &View::IsForwardAllowed);
  PropertyField(view, "IsExitEnabled", &View::IsExitEnabled);
  PropertyField(view, "IsPencilsHidden", &View::IsPencilsHidden);
  PropertyField(view, "Pencils", &View::Pencils);

  using Pencil = View::PencilBindit;
  // The plus sign in the name goes with NestedIn: the pencil is described as a type nested in the
  // view. It is registered with a default constructor although the view itself creates pencils
  // from a colour.
  auto pencil = module.Class<Pencil>("Velmoor.App.Artgame.ArtgameDrawingView+PencilBindit");
  pencil.NestedIn<View>().Base<UIBinding::Base::Bindit>().DefaultConstructor();
  PropertyField(pencil, "IsSelected", &Pencil::IsSelected);
  PropertyField(pencil, "Color", &Pencil::Color);

  // _isModeActive is registered under the button's own type, apart from what comes with the
  // Platform::Button base.
  module.Class<ModalButton>("Velmoor.App.Artgame.ModalButton")
      .Base<Platform::Button>()
      .DefaultConstructor()
      .Field("_isModeActive", &ModalButton::_isModeActive);

  module.Class<PencilPanel>("Velmoor.App.Artgame.PencilPanel")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_colors", &PencilPanel::_colors);

  module.Class<EyeFingerFollower>("Velmoor.App.Artgame.EyeFingerFollower")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_eyeRadius", &EyeFingerFollower::_eyeRadius)
      .Field("_focusSpeed", &EyeFingerFollower::_focusSpeed)
      .Field("_pupil", &EyeFingerFollower::_pupil);
}

}  // namespace Velmoor::App::Artgame::detail
