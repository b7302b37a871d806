#pragma once
// The colouring toolbar: a scrolling column of pencils, the eraser, the back and forward buttons
// that move between the picture's layers, and the exit button. It turns taps into commands of the
// drawing controller and shows which tool is chosen: the eraser and the pencils are exclusive.
//
//   created              the exit button shows; the eraser chooses itself when a pointer enters
//                        it; the pencils are added one by one, 0.077 s apart
//   SetRandomDrawColor   at each layer change: a random pencil other than the selected one is
//                        scrolled to the middle and chosen; before every pencil is added, a
//                        random colour waits for its pencil
//   CommandSetDrawColor  ignored while a stroke is drawn; otherwise the controller's colour and
//                        the pencil's selected look (the eraser's look off)
//   HideDrawingTools     the finishing show: pencils, eraser, back and forward hidden
//
// The child's own scrolling kills the automatic one. Main thread only.
//
// CONTRACT: the picture view's owner implements it; the state's learning-plan entry calls Init.

#include <memory>
#include <optional>
#include <vector>

#include "base/Any.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/Property.h"
#include "framework/binding/lists/ListProperty.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ViewInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Button;
class PointerEventData;
class ScrollRect;
}  // namespace Platform
namespace Quarn::Engine::UI {
class ButtonWithEvents;
}

namespace Velmoor::App::Artgame {

class ArtgameDrawingController;
class ModalButton;

namespace detail {
void RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);
}

class ArtgameDrawingView final : public ViewInformer {
 public:
  template <class V>
  using Prop = std::shared_ptr<UIBinding::Base::Property<V>>;

  // One pencil of the column, the binding source of its item view.
  class PencilBindit final : public UIBinding::Base::Bindit {
   public:
    PencilBindit() = default;
    explicit PencilBindit(const Platform::Color& color);

    const Prop<bool> IsSelected = std::make_shared<UIBinding::Base::Property<bool>>(false);
    const Prop<Platform::Color> Color =
        std::make_shared<UIBinding::Base::Property<Platform::Color>>();
  };
  using PencilRef = std::shared_ptr<PencilBindit>;

  // Seconds between two pencils appearing.
  static constexpr float kPencilAddInterval = 0.077f;

  ArtgameDrawingView();
  ~ArtgameDrawingView() override;

  // Two colours are the same pencil when their squared channel differences sum below 1e-10.
  static bool SameColor(const Platform::Color& a, const Platform::Color& b);

  void Init(const std::shared_ptr<ArtgameDrawingController>& drawingController);
  // Called by the picture view at each layer change and at the finishing show.
  void SetRandomDrawColor();
  void HideDrawingTools();

  // Bound to each pencil's button: the element is the pencil.
  void OnClicked(const Platform::Ref<Platform::Button>& pencilButton, const Base::Any& pencil);
  // A pressed finger sliding onto a pencil picks it.
  void Pencil_PointerEnter(const Platform::Ref<Quarn::Engine::UI::ButtonWithEvents>& pencilButton,
                           const Base::Any& pencil);
  void CommandSetDrawColor(const Platform::Color& color, bool isRandom);
  void ActivateDrawColor(const Platform::Color& color);
  void OnEraserButtonClicked();
  void ScrollToRandomColor(const PencilRef& pencil);
  void OnBackButtonClicked();
  void OnForwardButtonClicked();
  void OnExitButtonClicked();

  // The bindable values.
  const Prop<bool> IsBackEnabled = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const Prop<bool> IsForwardEnabled = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const Prop<bool> IsBackAllowed = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const Prop<bool> IsForwardAllowed = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const Prop<bool> IsExitEnabled = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const Prop<bool> IsPencilsHidden = std::make_shared<UIBinding::Base::Property<bool>>(false);
  const std::shared_ptr<UIBinding::Lists::ListProperty<PencilBindit>> Pencils =
      std::make_shared<UIBinding::Lists::ListProperty<PencilBindit>>();

  const std::vector<Platform::Color>& Colors() const noexcept { return _colors; }
  const Platform::Ref<ModalButton>& EraserButton() const noexcept { return _eraserButton; }
  const Platform::Ref<Platform::ScrollRect>& ScrollRect() const noexcept { return _scrollRect; }
  const Platform::Tween& Autoscroll() const noexcept { return _autoscroll; }
  const std::optional<Platform::Color>& SelectedRandomColor() const noexcept {
    return _selectedRandomColor;
  }
  // The first selected pencil; none when none is.
  PencilRef SelectedPencil() const;

 protected:
  void OnCreated() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend void detail::RegisterArtgameDrawingTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Routine AddPencils();
  std::vector<PencilRef> PencilList() const;

  // Serialized.
  Platform::Ref<ModalButton> _eraserButton;
  std::vector<Platform::Color> _colors;

  // Runtime.
  std::weak_ptr<ArtgameDrawingController> _drawingController;
  Platform::Ref<Platform::ScrollRect> _scrollRect;
  Platform::Tween _autoscroll;
  Platform::Coroutine _addRoutine;
  std::optional<Platform::Color> _selectedRandomColor;
  Base::Subscription eraserEnter_;
};

}  // namespace Velmoor::App::Artgame
