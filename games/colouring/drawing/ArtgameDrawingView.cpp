/*
 * Runs the colouring toolbar: it fills the pencil list one colour at a time, tracks which pencil
 * or the eraser is active, and hands the child's commands to the drawing controller. A tap, a
 * finger sliding over a pencil and a random pick all end in CommandSetDrawColor, which tells the
 * controller first and then updates the marks. A random colour asked for while pencils are still
 * being added is kept in _selectedRandomColor and applied by the AddPencils coroutine when it
 * finishes.
 */
#include "games/colouring/drawing/ArtgameDrawingView.h"

#include "framework/binding/BindingUtil.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/widgets/ui/BumpAppearAnima.h"
#include "framework/widgets/ui/ButtonWithEvents.h"
#include "games/colouring/drawing/ArtgameDrawingController.h"
#include "games/colouring/drawing/ModalButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Artgame {

using Quarn::Engine::TweenUtil;

namespace {

// The middle of the viewport.
constexpr float kScrollPosition = 0.5f;
// Compared with a squared distance, so it stands for a distance of 1e-5. One 8-bit step in a
// single channel is 1/255, about 0.0039, or 1.5e-5 squared, far above the limit: only rounding
// noise counts as equal.
constexpr float kSameColor = 1e-10f;

// The pencil an item view was made for; none for anything else.
ArtgameDrawingView::PencilRef PencilOf(const Base::Any& element) {
  if (!element.Is<ArtgameDrawingView::PencilBindit>()) return nullptr;
  return element.Cast<ArtgameDrawingView::PencilRef>();
}

}  // namespace

ArtgameDrawingView::PencilBindit::PencilBindit(const Platform::Color& color) {
  Color->SetValue(color);
}

ArtgameDrawingView::ArtgameDrawingView() = default;

ArtgameDrawingView::~ArtgameDrawingView() = default;

// Alpha counts like the other channels, so two colours that differ only in transparency are
// different pencils.
bool ArtgameDrawingView::SameColor(const Platform::Color& a, const Platform::Color& b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al < kSameColor;
}

// ---- life ------------------------------------------------------------------------------------

void ArtgameDrawingView::OnCreated() {
  ViewInformer::OnCreated();
  _scrollRect = GetComponentInChildren<Platform::ScrollRect>(true);
  IsExitEnabled->SetValue(true);
  if (_eraserButton) {
    // The handler captures a checked reference instead of the bare pointer, so an event that
    // arrives after the view is gone does nothing.
    Platform::Ref<ArtgameDrawingView> self(this);
    eraserEnter_ =
        _eraserButton->PointerEnter().Subscribe([self](ModalButton&, Platform::PointerEventData&) {
          if (self) self->OnEraserButtonClicked();
        });
  }
  // Started last because the routine may end in ScrollToRandomColor, which uses the _scrollRect
  // found above.
  _addRoutine = StartCoroutine(AddPencils());
}

void ArtgameDrawingView::OnDisable() {
  StopCoroutine(_addRoutine);
  ViewInformer::OnDisable();
}

void ArtgameDrawingView::Update() {
  // The child's own scrolling wins over the automatic one.
  if (_scrollRect && Quarn::Engine::EngineUtil::HasAnyVelocity(_scrollRect))
    TweenUtil::KillAndClear(_autoscroll);
}

// The controller is locked anew for each command, so the view does not keep it alive. Before this
// call, or once the controller is gone, the step and exit buttons do nothing, while a colour
// choice still moves the mark.
void ArtgameDrawingView::Init(const std::shared_ptr<ArtgameDrawingController>& drawingController) {
  _drawingController = drawingController;
}

Platform::Routine ArtgameDrawingView::AddPencils() {
  PencilRef remembered;
  for (std::size_t i = 0; i < _colors.size(); ++i) {
    const Platform::Color color = _colors[i];
    auto pencil = UIBinding::Base::Bindit::Create<PencilBindit>(color);
    Pencils->Add(pencil);
    // Tested on each pass, since SetRandomDrawColor may set the colour during any of the waits.
    // The match is only noted here; scrolling waits until the whole list exists.
    if (_selectedRandomColor && SameColor(*_selectedRandomColor, color)) remembered = pencil;
    co_await Platform::WaitSeconds{kPencilAddInterval};
  }
  // A colour drawn after its pencil was added still finds it.
  if (!remembered && _selectedRandomColor) {
    // Example: with five of eight pencils added, the third colour is drawn. Its own pass is over,
    // so the test in the loop above can no longer match it and this search finds it.
    for (const PencilRef& pencil : PencilList()) {
      if (SameColor(pencil->Color->Value(), *_selectedRandomColor)) {
        remembered = pencil;
        break;
      }
    }
  }
  if (remembered) ScrollToRandomColor(remembered);
}

// ---- commands --------------------------------------------------------------------------------

void ArtgameDrawingView::OnClicked(const Platform::Ref<Platform::Button>&,
                                   const Base::Any& pencil) {
  if (const auto chosen = PencilOf(pencil)) CommandSetDrawColor(chosen->Color->Value(), false);
}

void ArtgameDrawingView::Pencil_PointerEnter(
    const Platform::Ref<Quarn::Engine::UI::ButtonWithEvents>&, const Base::Any& pencil) {
  // A mouse merely hovering over the pencils must not change the colour; only a pointer that is
  // pressed while it slides across them does.
  const bool held = Platform::Input::GetMouseButton(0) || Platform::Input::TouchCount() > 0;
  if (!held) return;
  if (const auto chosen = PencilOf(pencil)) CommandSetDrawColor(chosen->Color->Value(), false);
}

// Returning during a stroke comes before both steps, so the controller's colour and the marked
// pencil stay in agreement.
void ArtgameDrawingView::CommandSetDrawColor(const Platform::Color& color, bool isRandom) {
  const auto controller = _drawingController.lock();
  if (controller) {
    // The stroke under the finger keeps its colour.
    if (controller->IsDrawingLine()) return;
    controller->CommandSetDrawColor(color, isRandom);
  }
  ActivateDrawColor(color);
}

// Sets the mark on every pencil, not just the new one, which also clears the previous choice.
// Pencils of equal colour are marked together, and a colour that matches none leaves none marked.
void ArtgameDrawingView::ActivateDrawColor(const Platform::Color& color) {
  if (_eraserButton) _eraserButton->SetIsModeActive(false);
  for (const PencilRef& pencil : PencilList())
    pencil->IsSelected->SetValue(SameColor(pencil->Color->Value(), color));
}

// The reverse of ActivateDrawColor: with the eraser on, no pencil is marked, so SelectedPencil
// returns null until a colour is chosen again.
void ArtgameDrawingView::OnEraserButtonClicked() {
  if (_eraserButton) _eraserButton->SetIsModeActive(true);
  for (const PencilRef& pencil : PencilList()) pencil->IsSelected->SetValue(false);
  if (const auto controller = _drawingController.lock()) controller->CommandEraseMode();
}

// The full list is needed to pick a pencil directly. With three of eight added, only a colour is
// drawn from _colors and nothing reaches the controller until AddPencils has finished.
void ArtgameDrawingView::SetRandomDrawColor() {
  if (Pencils->Count() >= static_cast<int>(_colors.size())) {
    const PencilRef selected = SelectedPencil();
    // The selected pencil is excluded so that the colour changes; after the eraser nothing is
    // excluded.
    const PencilRef pick = Quarn::Collections::ArrayExt::RandomExcept(PencilList(), selected);
    if (pick) {
      ScrollToRandomColor(pick);
    } else if (selected) {
      // The only pencil stays chosen; the new layer still needs its colour.
      CommandSetDrawColor(selected->Color->Value(), false);
    }
    return;
  }
  _selectedRandomColor = Quarn::Collections::ArrayExt::Random(_colors);
}

// Scrolling is optional: without a scroll rect, its content or an item view for the pencil, the
// colour is still chosen at the end.
void ArtgameDrawingView::ScrollToRandomColor(const PencilRef& pencil) {
  if (!pencil) return;
  if (_scrollRect && _scrollRect->Content()) {
    const auto item = UIBinding::Base::BindingUtil::GetRectTransform(
        pencil, Platform::Ref<Platform::Transform>(_scrollRect->Content()), true);
    if (item) {
      // The earlier scroll is stopped first, otherwise two tweens would move the same list at
      // once.
      TweenUtil::KillAndClear(_autoscroll);
      _autoscroll = TweenUtil::ScrollItemToVisiblePosition(_scrollRect, item, kScrollPosition, true,
                                                           Platform::Ease::InOutCubic);
      if (const auto bump = item->GetComponentInChildren<Quarn::Engine::UI::BumpAppearAnima>(true))
        bump->SetEnabled(false);
    }
  }
  CommandSetDrawColor(pencil->Color->Value(), false);
}

void ArtgameDrawingView::OnBackButtonClicked() {
  if (const auto controller = _drawingController.lock()) controller->CommandBackStep();
}

void ArtgameDrawingView::OnForwardButtonClicked() {
  if (const auto controller = _drawingController.lock()) controller->CommandForwardStep();
}

void ArtgameDrawingView::OnExitButtonClicked() {
  if (const auto controller = _drawingController.lock()) controller->CommandExitFromDrawing();
}

// The exit button is left alone, so the child can still leave while the finishing show runs.
void ArtgameDrawingView::HideDrawingTools() {
  IsPencilsHidden->SetValue(true);
  if (_eraserButton) _eraserButton->GameObject()->SetActive(false);
  IsBackEnabled->SetValue(false);
  IsForwardEnabled->SetValue(false);
}

// ---- state -----------------------------------------------------------------------------------

std::vector<ArtgameDrawingView::PencilRef> ArtgameDrawingView::PencilList() const {
  // Returns a copy, so the callers' loops do not depend on the observable list staying unchanged
  // while marks are being set.
  std::vector<PencilRef> pencils;
  for (const PencilRef& pencil : *Pencils) pencils.push_back(pencil);
  return pencils;
}

// The first marked pencil in list order; null before any choice and while the eraser is active.
ArtgameDrawingView::PencilRef ArtgameDrawingView::SelectedPencil() const {
  for (const PencilRef& pencil : *Pencils) {
    if (pencil && pencil->IsSelected->Value()) return pencil;
  }
  return nullptr;
}

}  // namespace Velmoor::App::Artgame
