#pragma once
// An app state that runs one content descriptor C: Init keeps the content (a descriptor of
// another class leaves it empty). EndSelf ends the state only while it is the app machine's
// current state (or is just beginning on it) and not ending, so a late callback of a state that
// already went changes nothing.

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
    if (!Quarn::States::StateUtil::IsActiveAndNotEnding(*this)) return;
    // While beginning the machine does not list the state as current yet; the end waits for
    // the state to be active.
    auto machine = SM();
    if (Status() == Quarn::States::StateStatus::Beginning ||
        (machine && machine->CurrentState().get() == static_cast<Quarn::States::IState*>(this)))
      End(false);
  }

 private:
  Platform::Ref<C> content_;
};

}  // namespace Velmoor::App
