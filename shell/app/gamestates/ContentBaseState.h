#pragma once
// ContentBaseState<C>: an app state that runs one content descriptor of class C. Init takes any
// descriptor through IContentState and keeps it as a C: none stays none, a descriptor of another
// class is a Base::InvalidCastException. States are made anew for every visit.

#include <type_traits>

#include "base/Errors.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/states/AppStateBase.h"

namespace Velmoor::App {

template <class C>
class ContentBaseState : public AppStateBase, public IContentState {
  static_assert(std::is_base_of_v<Platform::ScriptableObject, C>, "a content descriptor");

 public:
  // The descriptor as its own class.
  const Platform::Ref<C>& TypedContent() const noexcept { return content_; }
  Platform::Ref<Platform::ScriptableObject> Content() const override { return content_; }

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

 private:
  Platform::Ref<C> content_;
};

}  // namespace Velmoor::App
