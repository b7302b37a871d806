#pragma once
// The base of a tab of the parents' tabbed account window, in the least form the news tab needs:
// made with the tab's name and view template; CreateView makes the view from the template under a
// parent and then runs OnGameObjectCreated; Dispose runs OnDispose, which destroys the view.

#include <string>

#include "base/Disposable.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Rarerar::News {

class TabbedWindowContentWidgetBase : public Base::IDisposable {
 public:
  TabbedWindowContentWidgetBase(std::string tabName, Platform::Ref<Platform::GameObject> view);
  ~TabbedWindowContentWidgetBase() override = default;

  const std::string& TabName() const noexcept { return tabName_; }
  const Platform::Ref<Platform::GameObject>& Template() const noexcept { return template_; }
  const Platform::Ref<Platform::GameObject>& View() const noexcept { return view_; }

  Platform::Ref<Platform::GameObject> CreateView(const Platform::Ref<Platform::Transform>& parent);
  void Dispose() override;

 protected:
  virtual void OnGameObjectCreated(const Platform::Ref<Platform::GameObject>& created) = 0;
  virtual void OnDispose();

 private:
  std::string tabName_;
  Platform::Ref<Platform::GameObject> template_;
  Platform::Ref<Platform::GameObject> view_;
  bool disposed_ = false;
};

}  // namespace Velmoor::Rarerar::News
