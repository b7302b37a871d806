/*
 * Connects the screen's buttons to the four actions given to Initialize and runs the hints, the
 * help loop and the end panel on the view. The help overlay and the drag tutorial both store their
 * parameters in _params and share one endless tween sequence, whose steps read the transforms
 * again every time and so follow a moving world. The overlay ends through an update subscription,
 * the tutorial through the cargo's DragBegan event. Either end destroys the silhouette it was
 * given, so each showing needs a new one. The callbacks that reach the controller hold weak
 * pointers, so a shared_ptr must own it before Initialize.
 */
#include "games/river_boat/ui/BambooViewController.h"

#include <utility>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "games/common/cargo/ICargoController.h"
#include "games/river_boat/BambooGameState.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::Bamboo {

namespace {

using Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Platform::Ref;
using Platform::Vector3;

// Multiplies the template's scale for both the go hand and the drag hand: a template of scale 2 is
// shown at 1.4.
constexpr float kHandScale = 0.7f;
// Added to the drag hand's local position when it is cloned. MoveStep then sets the world position
// outright, so the offset lasts only until its first step, or longer if the cargo or container
// transform is missing.
const Vector3 kDragHandOffset{-40.0f, 150.0f, 0.0f};

// The screen point of `point` seen by the world camera, back into the world of the UI camera.
Vector3 WorldToUiPoint(const Vector3& point, const Ref<Platform::Transform>& uiCamera,
                       const Ref<Platform::Transform>& worldCamera) {
  const Ref<Platform::Camera> ui =
      uiCamera ? uiCamera->GetComponent<Platform::Camera>() : Ref<Platform::Camera>();
  const Ref<Platform::Camera> world =
      worldCamera ? worldCamera->GetComponent<Platform::Camera>() : Ref<Platform::Camera>();
  // Without both cameras the world point is returned unprojected, so the callers still get a
  // position to use.
  if (!ui || !world) return point;
  // The depth measured from the world camera travels along as z and means little in the UI. Follow
  // therefore keeps the target's own z, and MoveStep sets one from the UI camera.
  return ui->ScreenToWorldPoint(world->WorldToScreenPoint(point));
}

// Moves a frame and its mask cut-out together in x and y and leaves their z alone, which keeps
// their depth order. Either may be null and is then skipped.
void Follow(const Ref<Platform::RectTransform>& frame, const Ref<Platform::RectTransform>& mask,
            const Vector3& uiPoint) {
  for (const Ref<Platform::RectTransform>& target : {frame, mask}) {
    if (!target) continue;
    const Vector3 own = target->Position();
    target->SetPosition({uiPoint.x, uiPoint.y, own.z});
  }
}

// Overwrites the alpha of the sprites below the root, inactive ones included, and keeps their
// colour. It does not scale: a sprite drawn at 0.5 becomes 0.8 when 0.8 is passed.
void SetAlpha(const Ref<Platform::GameObject>& root, float alpha) {
  if (!root) return;
  for (const Ref<Platform::SpriteRenderer>& renderer :
       root->GetComponentsInChildren<Platform::SpriteRenderer>(true)) {
    Platform::Color colour = renderer->Color();
    colour.a = alpha;
    renderer->SetColor(colour);
  }
}

// Takes the slot by reference and empties it, so a second call does nothing and a later test of
// the slot tells whether an object is there.
void DestroyObject(Ref<Platform::GameObject>& object) {
  if (object) Quarn::Engine::EngineUtil::DestroyObject(object);
  object = {};
}

}  // namespace

BambooViewController::BambooViewController(Ref<BambooViewInformer> informer)
    : ControllerBase(std::move(informer)) {}

// The help loop repeats without end, so it would go on running after the controller if it were not
// killed here.
BambooViewController::~BambooViewController() {
  _helpLoop.Kill();
  _goHintDelay.Kill();
}

// Settings given through SetHelpSettings win, then those of the running game state, then the
// defaults. The defaults are static because a reference to them is returned.
const BambooHelpSettings& BambooViewController::Settings() const {
  static const BambooHelpSettings defaults;
  if (_settings) return *_settings;
  if (const BambooGameState* state = BambooGameState::Running(); state && state->GameConfig())
    return state->GameConfig()->HelpSettings;
  return defaults;
}

void BambooViewController::Initialize(Base::Action<> onBack, Base::Action<> onHelp,
                                      Base::Action<bool> onGo, Base::Action<> onReset) {
  _onBack = std::move(onBack);
  _onHelp = std::move(onHelp);
  _onGo = std::move(onGo);
  _onReset = std::move(onReset);
  const Ref<BambooViewInformer>& view = informer_;
  if (!view) return;
  // shared_from_this comes from the base class, hence the cast.
  const std::weak_ptr<BambooViewController> weak =
      std::dynamic_pointer_cast<BambooViewController>(shared_from_this());
  // Wraps a handler so that it does nothing once the controller is gone. The lock is held during
  // the call, so the controller outlives an action that drops its last owner, and the lines after
  // the action can still run.
  const auto call = [weak](auto member) {
    return [weak, member] {
      if (const auto self = weak.lock()) member(*self);
    };
  };
  if (view->BackButton)
    view->BackButton->OnClick().AddListener(call([](BambooViewController& self) {
      if (self._onBack) self._onBack();
    }));
  // Runs the same action as the back button, then also reports the end of the game to analytics.
  if (view->ExitButton)
    view->ExitButton->OnClick().AddListener(call([](BambooViewController& self) {
      if (self._onBack) self._onBack();
      FunvaleAnalyticTracker::TrackBambooEnd("[Quit]");
    }));
  if (view->ResetButton)
    view->ResetButton->OnClick().AddListener(call([](BambooViewController& self) {
      if (self._onReset) self._onReset();
      FunvaleAnalyticTracker::TrackBambooEnd("[Restart]");
    }));
  using Velmoor::Lib::Extensions::Extensions;
  // Press and release are separate events here, because a click would come only after the button
  // is let go. The press removes the hint first, then raises the event, then calls the action with
  // true.
  Extensions::AssignEventHandler<Platform::PointerEventData>(
      view->GoButtonTrigger, Platform::EventTriggerType::PointerDown,
      [weak](const std::shared_ptr<Platform::PointerEventData>&) {
        const auto self = weak.lock();
        if (!self) return;
        self->HideGoButtonHint();
        self->_goButtonClicked.Raise(*self);
        if (self->_onGo) self->_onGo(true);
      });
  Extensions::AssignEventHandler<Platform::PointerEventData>(
      view->GoButtonTrigger, Platform::EventTriggerType::PointerUp,
      [weak](const std::shared_ptr<Platform::PointerEventData>&) {
        const auto self = weak.lock();
        if (self && self->_onGo) self->_onGo(false);
      });
  // The panels and the help button are switched off before the view is switched on, so the view
  // first appears in its starting state. The help button stays hidden until
  // SetHelpButtonVisible(true).
  if (view->OutlinePanel) view->OutlinePanel->SetActive(false);
  SetHelpButtonVisible(false);
  if (view->HelpButton)
    view->HelpButton->OnClick().AddListener(call([](BambooViewController& self) {
      if (self._onHelp) self._onHelp();
    }));
  if (view->EndGamePanel) view->EndGamePanel->GameObject()->SetActive(false);
  view->GameObject()->SetActive(true);
}

// Keeps a copy. A loop already running goes on with its old values, since StartHelpLoop reads the
// settings only when it builds the sequence.
void BambooViewController::SetHelpSettings(const BambooHelpSettings& settings) {
  _settings = settings;
}

void BambooViewController::SetAllowGoing(bool enabled) {
  if (informer_ && informer_->GoButton) informer_->GoButton->SetInteractable(enabled);
}

void BambooViewController::SetHelpButtonVisible(bool visible) {
  if (informer_ && informer_->HelpButton) informer_->HelpButton->GameObject()->SetActive(visible);
}

// A new call replaces a delay still pending: after a call with 5 and, one second later, a call
// with 2, the hand appears at second 3.
void BambooViewController::ShowGoButtonHint(float delay) {
  if (_goHintDelay) HideGoButtonHint();
  const std::weak_ptr<BambooViewController> weak =
      std::dynamic_pointer_cast<BambooViewController>(shared_from_this());
  _goHintDelay = Platform::Tweens::DelayedCall(
      delay,
      [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // The delay has fired, so the field is emptied and no longer counts as pending for the
        // next ShowGoButtonHint.
        self->_goHintDelay = nullptr;
        const Ref<BambooViewInformer>& view = self->informer_;
        if (!view || !view->HandHint || !view->GoButton) return;
        // The slot may still hold an earlier go hand or the drag hand, and overwriting it would
        // leave that clone on the screen.
        DestroyObject(self->_hand);
        self->_hand =
            Platform::Object::Instantiate(view->HandHint, view->GoButton->Transform(), false);
        const Ref<Platform::Transform> hand = self->_hand->Transform();
        hand->SetLocalScale(hand->LocalScale() * kHandScale);
      },
      false);
}

// Covers both stages of the hint, the pending delay and the hand already shown.
void BambooViewController::HideGoButtonHint() {
  _goHintDelay.Kill();
  _goHintDelay = nullptr;
  DestroyObject(_hand);
}

// Places each pair of frame and mask on its own, so a missing cargo or container transform leaves
// just that pair where it was.
void BambooViewController::RedrawOutlines() {
  if (!informer_) return;
  if (_params.CargoWorldPosition)
    Follow(informer_->CargoOutline, informer_->CargoOutlineMask,
           WorldToUiPoint(_params.CargoWorldPosition->Position(), _params.UICameraTransform,
                          _params.WorldCameraTransform));
  if (_params.ContainerWorldPosition)
    Follow(informer_->ContainerOutline, informer_->ContainerOutlineMask,
           WorldToUiPoint(_params.ContainerWorldPosition->Position(), _params.UICameraTransform,
                          _params.WorldCameraTransform));
}

// One round has three overlapping parts. With FadeDuration 0.5, FlyDuration 2 and MaxAlpha 0.8,
// alpha rises to 0.8 in seconds 0 to 0.5, the flight takes 0 to 2, and alpha falls back to 0 from
// 1.5 to 2. FadeDuration should be at most half of FlyDuration, or the two fades overlap and both
// write alpha.
void BambooViewController::StartHelpLoop(bool withHand) {
  _helpLoop.Kill();
  const BambooHelpSettings& settings = Settings();
  const std::weak_ptr<BambooViewController> weak =
      std::dynamic_pointer_cast<BambooViewController>(shared_from_this());
  const auto fade = [weak, withHand](float alpha) {
    if (const auto self = weak.lock()) self->FadeStep(alpha, withHand);
  };
  const auto move = [weak, withHand](float t) {
    if (const auto self = weak.lock()) self->MoveStep(t, withHand);
  };
  namespace T = Platform::Tweens;
  Platform::Sequence loop = T::Sequence();
  loop.Insert(0.0f, T::To(fade, 0.0f, settings.MaxAlpha, settings.FadeDuration));
  loop.Insert(0.0f,
              T::To(move, 0.0f, 1.0f, settings.FlyDuration).SetEase(Platform::Ease::InOutCubic));
  loop.Insert(settings.FlyDuration - settings.FadeDuration,
              T::To(fade, settings.MaxAlpha, 0.0f, settings.FadeDuration));
  loop.SetLoops(-1, Platform::LoopType::Restart);
  _helpLoop = loop;
}

// Interpolates in the world and projects afterwards, so the path stays right while the camera
// moves. With the cargo at x 2 and the container at x 10, t 0.25 gives world x 4.
void BambooViewController::MoveStep(float t, bool withHand) {
  if (!_params.CargoWorldPosition || !_params.ContainerWorldPosition) return;
  const Vector3 from = _params.CargoWorldPosition->Position();
  const Vector3 to = _params.ContainerWorldPosition->Position();
  Vector3 point = WorldToUiPoint(from + (to - from) * t, _params.UICameraTransform,
                                 _params.WorldCameraTransform);
  // Puts the point five units along z from the UI camera: a camera at z -10 gives -5.
  if (_params.UICameraTransform) point.z = _params.UICameraTransform->Position().z + 5.0f;
  if (_params.CargoSilhouette) _params.CargoSilhouette->Transform()->SetPosition(point);
  if (withHand && _hand) _hand->Transform()->SetPosition(point);
}

// The hand is faded only in the tutorial, because in the overlay the shared slot may hold the go
// hand, which this loop must leave alone.
void BambooViewController::FadeStep(float alpha, bool withHand) {
  SetAlpha(_params.CargoSilhouette, alpha);
  if (withHand) SetAlpha(_hand, alpha);
}

void BambooViewController::ShowHelpPanel(const HelpPanelParams& parameters) {
  if (_helpActive) {
    EndOverlay();
    return;
  }
  if (!informer_) return;
  if (informer_->OutlinePanel) informer_->OutlinePanel->SetActive(true);
  // The tap that closes the overlay may land on this button, which must not react to it.
  // CloseOverlay enables it again.
  if (informer_->HelpButton) informer_->HelpButton->SetEnabled(false);
  _params = parameters;
  // Drawn at once, so the frames do not wait at their previous place for the first update.
  RedrawOutlines();
  _helpActive = true;
  const std::weak_ptr<BambooViewController> weak =
      std::dynamic_pointer_cast<BambooViewController>(shared_from_this());
  _overlayCheck = informer_->SubscribeUpdate([weak] {
    if (const auto self = weak.lock()) self->OverlayCheck();
  });
  StartHelpLoop(false);
}

// Runs at each update of the view while the overlay is shown. Only the start of a press counts, so
// a finger already held down does not close the overlay.
void BambooViewController::OverlayCheck() {
  const bool tapped = Platform::Input::GetMouseButtonDown(0) ||
                      (Platform::Input::TouchCount() > 0 &&
                       Platform::Input::GetTouch(0).phase == Platform::TouchPhase::Began);
  if (tapped) {
    CloseOverlay();
    return;
  }
  RedrawOutlines();
}

void BambooViewController::CloseOverlay() {
  if (informer_ && informer_->OutlinePanel) informer_->OutlinePanel->SetActive(false);
  if (informer_ && informer_->HelpButton) informer_->HelpButton->SetEnabled(true);
  if (_helpActive) EndOverlay();
}

// Close also calls this when no overlay is running. The silhouette is switched off before it is
// destroyed, so it leaves the screen even if the destruction takes effect later.
void BambooViewController::EndOverlay() {
  _overlayCheck.Dispose();
  _helpActive = false;
  _helpLoop.Kill();
  _helpLoop = nullptr;
  if (_params.CargoSilhouette) _params.CargoSilhouette->SetActive(false);
  DestroyObject(_params.CargoSilhouette);
}

// Leaves _helpActive false, so taps do not end the tutorial; only the start of a drag or Close
// does. A go hand in the shared slot is removed to make room.
void BambooViewController::ShowDragHelp(const std::shared_ptr<Common::ICargoController>& cargo,
                                        const HelpPanelParams& parameters) {
  if (_helpActive) {
    EndOverlay();
    return;
  }
  if (!informer_) return;
  _params = parameters;
  DestroyObject(_hand);
  if (informer_->DragHandHint) {
    _hand = Platform::Object::Instantiate(informer_->DragHandHint, informer_->Transform(), false);
    const Ref<Platform::Transform> hand = _hand->Transform();
    hand->SetLocalPosition(hand->LocalPosition() + kDragHandOffset);
    // The hand is a sprite the UI camera draws in its own world units, where the silhouette
    // flies: the view's canvas scale (its pixels per reference unit) would blow it up to fill
    // the screen, so its world scale is the template's by 0.7 whatever the screen.
    Vector3 scale = hand->LocalScale() * kHandScale;
    if (const Ref<Platform::Transform> parent = hand->Parent()) {
      const Vector3 canvas = parent->LossyScale();
      // With a canvas scale of 2 and a template scale of 1, the local scale is 0.35 and the world
      // scale 0.7. A zero on any axis skips the division.
      if (canvas.x != 0.0f && canvas.y != 0.0f && canvas.z != 0.0f)
        scale = {scale.x / canvas.x, scale.y / canvas.y, scale.z / canvas.z};
    }
    hand->SetLocalScale(scale);
  }
  RedrawOutlines();
  // The earlier subscription goes first, or dragging the previous cargo would end the new
  // tutorial.
  _dragBegan.Dispose();
  _dragCargo = cargo;
  if (cargo) {
    const std::weak_ptr<BambooViewController> weak =
        std::dynamic_pointer_cast<BambooViewController>(shared_from_this());
    _dragBegan = cargo->DragBegan().Subscribe([weak](Common::ICargoController&) {
      if (const auto self = weak.lock()) self->EndDragTutorial();
    });
  }
  StartHelpLoop(true);
}

void BambooViewController::EndDragTutorial() {
  _dragBegan.Dispose();
  _dragCargo = nullptr;
  DestroyObject(_hand);
  _helpLoop.Kill();
  _helpLoop = nullptr;
  if (_params.CargoSilhouette) {
    _params.CargoSilhouette->SetActive(false);
    DestroyObject(_params.CargoSilhouette);
  }
}

// Without a canvas group the end panel appears at once, with neither delay nor fade.
void BambooViewController::OnGameEnd() {
  if (!informer_) return;
  const Ref<BambooViewInformer>& view = informer_;
  if (view->EndGamePanel) {
    const Ref<Platform::CanvasGroup> group =
        view->EndGamePanel->GetComponent<Platform::CanvasGroup>();
    // Set before the panel is switched on, so it does not flash at full alpha.
    if (group) group->SetAlpha(0.0f);
    view->EndGamePanel->GameObject()->SetActive(true);
    if (group) {
      const Ref<Platform::CanvasGroup> target = group;
      // The callbacks hold the group and not the controller. If the group is gone, the getter
      // returns the end value, which leaves nothing to fade. With the default delay of 4 the panel
      // fades in from second 4 to 4.5.
      Platform::Tweens::ToTarget(
          target, [target] { return target ? target->Alpha() : 1.0f; },
          [target](float alpha) {
            if (target) target->SetAlpha(alpha);
          },
          1.0f, 0.5f)
          .SetDelay(view->EndGamePanelShowDelay)
          .SetUpdate(true);
    }
  }
  // Starts without a delay and changes only alpha; the object stays active.
  if (const Ref<Platform::CanvasGroup> standard = view->StandartPanelAlphaGroup)
    Platform::Tweens::ToTarget(
        standard, [standard] { return standard ? standard->Alpha() : 0.0f; },
        [standard](float alpha) {
          if (standard) standard->SetAlpha(alpha);
        },
        0.0f, 0.5f);
}

// The hints and the loop end first, while the view still exists, since the hand clones are its
// children. The hand may be either kind.
void BambooViewController::Close() {
  if (_hand) EndDragTutorial();
  EndOverlay();
  _goHintDelay.Kill();
  if (informer_) {
    const Ref<Platform::GameObject> object = informer_->GameObject();
    object->SetActive(false);
    Quarn::Engine::EngineUtil::DestroyObject(object);
  }
}

}  // namespace Velmoor::App::Bamboo
