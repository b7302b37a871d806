#pragma once
// ContentBaseState<C>: an app state that runs one content descriptor of class C. Init takes any
// descriptor through IContentState and keeps it as a C: none stays none, a descriptor of another
// class is a Base::InvalidCastException; through IContentStateOf<C> it takes a C as it is.
// States are made anew for every visit.

#include <type_traits>

#include "base/Errors.h"
#include "framework/core/states/StateUtil.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/content/AppContentBase.h"

namespace Velmoor::App {

template <class C>
class ContentBaseState : public AppStateBase, public IContentState, public IContentStateOf<C> {
  static_assert(std::is_base_of_v<Platform::ScriptableObject, C>, "a content descriptor");

 public:
  // The descriptor as its own class.
  const Platform::Ref<C>& TypedContent() const noexcept override { return content_; }
  Platform::Ref<Platform::ScriptableObject> Content() const override { return content_; }
  std::shared_ptr<FunvaleAccount> Account() const override { return AppContentBase::Account(); }

  void Init(const Platform::Ref<C>& content) override { InitContent(content); }
  // A descriptor of a class derived from C goes to the typed form rather than being ambiguous.
  template <class D, class = std::enable_if_t<std::is_base_of_v<C, D> && !std::is_same_v<C, D>>>
  void Init(const Platform::Ref<D>& content) {
    InitContent(Platform::Ref<C>(content));
  }

  void Init(const Platform::Ref<Platform::ScriptableObject>& content) override {
    if (!content) {
      content_ = nullptr;
      return;
    }
    Platform::Ref<C> typed = content.template As<C>();
    if (!typed)
      throw Base::InvalidCastException("The content " + content->Name() +
                                       " is not the content this state runs");
    InitContent(typed);
  }

 protected:
  virtual void InitContent(const Platform::Ref<C>& content) { content_ = content; }
  void OnStop() override {}
  // Ends the state only while it is the app machine's current state (or is just beginning on
  // it) and not ending, so a late callback of a state that already went changes nothing.
  void EndSelf() {
    if (!Quarn::States::StateUtil::IsActiveAndNotEnding(*this)) return;
    // While beginning the machine does not list the state as current yet.
    auto machine = this->SM();
    if (this->Status() == Quarn::States::StateStatus::Beginning ||
        (machine && machine->CurrentState().get() == static_cast<Quarn::States::IState*>(this)))
      this->End(false);
  }

 private:
  Platform::Ref<C> content_;
};

}  // namespace Velmoor::App
