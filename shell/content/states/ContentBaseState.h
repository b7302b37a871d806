#pragma once
// An app state that runs one content descriptor C: Init keeps the content (a descriptor of
// another class leaves it empty). EndSelf ends the state only while it is the app machine's
// current state and is beginning or active, so a late callback of a state that already went
// changes nothing.

#include "framework/core/states/StateUtil.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/states/AppStateBase.h"

namespace Velmoor::App {

template <class C>
class ContentBaseState : public AppStateBase, public IContentState {
 public:
  Platform::Ref<Platform::ScriptableObject> Content() const override { return content_; }
  void Init(const Platform::Ref<Platform::ScriptableObject>& content) override {
    content_ = content.As<C>();
  }
  const Platform::Ref<C>& TypedContent() const noexcept { return content_; }

 protected:
  void EndSelf() {
    auto machine = SM();
    if (machine && machine->CurrentState().get() == static_cast<Quarn::States::IState*>(this) &&
        Quarn::States::StateUtil::IsActiveAndNotEnding(*this))
      End(false);
  }

 private:
  Platform::Ref<C> content_;
};

}  // namespace Velmoor::App
