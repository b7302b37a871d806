#pragma once
// Ties an index to the snapping scroll view on its own object: an update centres the child of the
// scroll content at the index (clamped to the children; nothing without children), at once with
// _isImmediate, else by snapping; in a mode that writes to the source, the element that comes to
// rest at the snap point writes its sibling index back.

#include "base/Event.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"

namespace UIBinding::Components {

class ScrollViewElementSnapIndexChoiceNumericBinding : public Base::BindingNumericBase {
 public:
  ScrollViewElementSnapIndexChoiceNumericBinding() = default;

  Base::BindingMode AvailableMods() const override { return availableMods_; }
  void SetIsImmediate(bool value) noexcept { isImmediate_ = value; }
  void OnUpdateValue() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  void Centered(Quarn::Engine::UI::ScrollViewElementSnapper& snapper,
                const Platform::Ref<Platform::RectTransform>& element);

  bool isImmediate_ = false;
  Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper> scrollViewElementSnapper_;
  Base::BindingMode availableMods_ = Base::BindingMode::All;
  ::Base::Subscription centered_;
};

}  // namespace UIBinding::Components
