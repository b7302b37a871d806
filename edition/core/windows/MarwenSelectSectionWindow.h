#pragma once
// The section list of the edition: one button per section of the root description, in its
// order, each labelled by the section's NameTid and carrying an instance of the section's Icon;
// a home button that leaves the edition (GameExited) and the app's cross-promotion top bar.
//
// A tap on a playable section stops that button (later taps are ignored), plays the icon's "Tap"
// trigger and 2 s later raises SectionSelected; without an icon animator it raises it at once.
// A coming-soon section only replays "Tap", as often as it is tapped. The section-selection state
// opens the window from the common pack, calls Show once and closes it when it ends: Close
// disposes the buttons (destroying their instances and any pending 2 s call). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/disposables/DisposableBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Platform {
class Animator;
class GameObject;
class RectTransform;
}  // namespace Platform
namespace Quarn::Engine::Localization {
class LocalizedRichText;
}
namespace Velmoor::Rarerar::CrossPromo {
class CrossPromoTopBarController;
class CrossPromoTopBarHierarchy;
}  // namespace Velmoor::Rarerar::CrossPromo

namespace Velmoor::Marwen::Core {

class MarwenContextProvider;
class MarwenDescription;
class MarwenSectionDescription;
class MarwensSelectSectionWindowController;

class MarwenSelectSectionWindowInformer final
    : public Velmoor::App::WindowInformer<MarwensSelectSectionWindowController> {
 public:
  MarwenSelectSectionWindowInformer() = default;

  Platform::Ref<AdvancedButton> HomeButton;
  // Its layout arranges the section buttons.
  Platform::Ref<Platform::RectTransform> ContentPanel;
  // The section button's template inside the window; hidden when the window is made.
  Platform::Ref<Platform::GameObject> ItemPrefab;
  // Authored under a name whose first letter is the Cyrillic Es (U+0421), which the documents
  // keep; the code spells it in Latin.
  Platform::Ref<Velmoor::Rarerar::CrossPromo::CrossPromoTopBarHierarchy> CrosspromoTopBarHierarchy;
};

// The references of a section button's template.
class SelectSectionItemHierarchy final : public Platform::MonoBehaviour {
 public:
  SelectSectionItemHierarchy() = default;

  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> LocalizedLabel;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> LocalizedLabelShadow;
  Platform::Ref<AdvancedButton> Button;
};

// One section button. Owns its instance (destroyed with it) and the icon made inside it.
class SelectSectionItemController final : public Quarn::Disposable::DisposableBase {
 public:
  // The engine's hash of the trigger "Tap".
  static int TapTrigger();
  static constexpr float SelectDelay = 2.0f;

  SelectSectionItemController(Platform::Ref<MarwenSectionDescription> section,
                              Platform::Ref<Platform::GameObject> instance);
  ~SelectSectionItemController() override;

  Base::Event<const Platform::Ref<MarwenSectionDescription>&> Clicked;

  // What a tap on the button does (see the header comment).
  void HandleClicked();

  const Platform::Ref<MarwenSectionDescription>& Description() const noexcept {
    return _description;
  }
  const Platform::Ref<SelectSectionItemHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  // The icon's animator; none when the icon has none or could not be made.
  const Platform::Ref<Platform::Animator>& IconAnimator() const noexcept { return _animator; }

 protected:
  void OnDispose() override;

 private:
  void StopListening();

  Platform::Ref<MarwenSectionDescription> _description;
  Platform::Ref<SelectSectionItemHierarchy> _hierarchy;
  Platform::Ref<Platform::Animator> _animator;
  bool listening_ = false;
};

class MarwensSelectSectionWindowController final
    : public Velmoor::App::WindowController<MarwenSelectSectionWindowInformer,
                                            MarwensSelectSectionWindowController> {
 public:
  // Hides the item template and takes the edition context from "MarwenLayer".
  explicit MarwensSelectSectionWindowController(
      Platform::Ref<MarwenSelectSectionWindowInformer> informer);
  ~MarwensSelectSectionWindowController() override;

  // The home button, the top bar and the section buttons; the section (may be none) is handed to
  // FocusOnSectionDescription.
  void Show(const Platform::Ref<MarwenSectionDescription>& section);
  void Close() override;

  const std::vector<std::shared_ptr<SelectSectionItemController>>& Items() const noexcept {
    return _items;
  }

 private:
  void CreateSectionItems(const MarwenDescription& description);
  std::shared_ptr<SelectSectionItemController> CreateItem(
      const Platform::Ref<MarwenSectionDescription>& section);
  // The list shows every section at once: nothing to scroll to.
  void FocusOnSectionDescription(const Platform::Ref<MarwenSectionDescription>& section);
  void HandleItemClicked(const Platform::Ref<MarwenSectionDescription>& section);
  void HandleHomeButtonClicked();
  void DisposeItems();

  std::shared_ptr<MarwenContextProvider> _marwenContext;
  std::vector<std::shared_ptr<SelectSectionItemController>> _items;
  std::shared_ptr<Velmoor::Rarerar::CrossPromo::CrossPromoTopBarController>
      _crossPromoTopBarController;
  Base::Delegate<void()> homeListener_;
  std::vector<Base::Subscription> itemSubscriptions_;
};

}  // namespace Velmoor::Marwen::Core
