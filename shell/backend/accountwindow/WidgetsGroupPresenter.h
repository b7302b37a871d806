#pragma once
// One panel of a tabbed window and the widgets drawn into it, in order. Add hands the widget its
// group; Instantiate copies a template as the panel's last child (local placement kept); Dispose
// disposes the widgets in list order and empties the list.

#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Rarerar::Account {

class TabbedWindowWidgetPresenterBase;

struct ProfileWidgetsDrawerContext {
  Platform::Ref<Platform::Transform> Panel;
  std::vector<std::shared_ptr<TabbedWindowWidgetPresenterBase>> Presenters;
};

class WidgetsGroupPresenter final : public Base::IDisposable {
 public:
  explicit WidgetsGroupPresenter(Platform::Ref<Platform::Transform> panel);
  ~WidgetsGroupPresenter() override;

  const ProfileWidgetsDrawerContext& Context() const noexcept { return context_; }
  const Platform::Ref<Platform::Transform>& Panel() const noexcept { return context_.Panel; }

  void Add(const std::shared_ptr<TabbedWindowWidgetPresenterBase>& presenter);
  // None for a missing template or panel.
  Platform::Ref<Platform::GameObject> Instantiate(
      const Platform::Ref<Platform::GameObject>& templateObject) const;
  void Dispose() override;

 private:
  ProfileWidgetsDrawerContext context_;
};

}  // namespace Velmoor::Rarerar::Account
