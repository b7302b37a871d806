#include "framework/binding/components/ScrollViewElementSnapIndexChoiceNumericBinding.h"

#include <algorithm>

#include "base/Any.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "framework/binding/detail/LiveHandler.h"
#include "platform/ui/controls/ScrollRect.h"

namespace UIBinding::Components {

void ScrollViewElementSnapIndexChoiceNumericBinding::Awake() {
  BindingNumericBase::Awake();
  detail::FindOwn(*this, scrollViewElementSnapper_);
  if (scrollViewElementSnapper_ && IsToSource()) {
    centered_ = scrollViewElementSnapper_->Centered().Subscribe(
        Base::detail::LiveHandler(this, &ScrollViewElementSnapIndexChoiceNumericBinding::Centered));
  }
}

void ScrollViewElementSnapIndexChoiceNumericBinding::OnDestroy() {
  centered_.Dispose();
  BindingNumericBase::OnDestroy();
}

void ScrollViewElementSnapIndexChoiceNumericBinding::Centered(
    Quarn::Engine::UI::ScrollViewElementSnapper& snapper,
    const Platform::Ref<Platform::RectTransform>& element) {
  (void)snapper;
  const Base::PropertyPtr& property = Property();
  if (property && element) {
    property->SetValue(::Base::Any::From(static_cast<std::int32_t>(element->GetSiblingIndex())));
  }
}

void ScrollViewElementSnapIndexChoiceNumericBinding::OnUpdateValue() {
  if (!scrollViewElementSnapper_) return;
  Platform::Ref<Platform::ScrollRect> scroll = scrollViewElementSnapper_->ScrollRect();
  Platform::Ref<Platform::RectTransform> content = scroll ? scroll->Content() : nullptr;
  if (!content || content->ChildCount() == 0) return;
  const int index = std::clamp(Property()->IntOrZero(), 0, content->ChildCount() - 1);
  scrollViewElementSnapper_->CenterToItem(content->GetChild(index).As<Platform::RectTransform>(),
                                          isImmediate_);
}

}  // namespace UIBinding::Components
