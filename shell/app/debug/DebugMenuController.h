#pragma once
// The developer debug menu: an overlay panel of named groups of buttons that any service, state
// or game module fills at run time. It is made in every build; the panel shows only while the
// allow predicate holds, asked once a second (every frame while hidden). "MainGroup" is the
// panel's own button row, visible whatever group is open; "Reset" is the shared group of reset
// buttons. The show button flips Transparency (expanded or collapsed panel); the console button
// opens the log console, and its label shows the log counters and the frame rate.
//
// Owners add buttons through the service with a group name or hold a ContextDebugMenuGroup.
// Pages of a shared group are rebuilt whole and announced through MainGroupCreating and
// MainGroupCreated. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"
#include "shell/app/debug/CustomLayout.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugControlGroup.h"

namespace Platform {
class RichTextUI;
}

namespace Velmoor::App {

class DebugMenuHierarchy;
class EngineEventProxy;
class IUIController;

enum class ContentType : std::int32_t { Auto = 0, Text = 1, Grid = 2, FixedGrid = 3 };

class DebugMenuController final : public Quarn::Service::ServiceBase {
 public:
  using GroupCallback = DebugControlGroup::Callback;
  using TitleFunction = DebugControlBase::TitleFunction;
  using ClickHandler = DebugButtonController::ClickHandlerType;

  static constexpr const char* DebugMainGroup = "MainGroup";
  static constexpr const char* DebugResetGroup = "Reset";

  DebugMenuController(Base::Func<bool> allowShowDebugPanel, std::string prefabPath);

  void Initialize() override;

  Base::Event<bool>& VisibleChanged() { return visibleChanged_; }
  Base::Event<bool>& TransparencyChanged() { return transparencyChanged_; }
  Base::Event<const std::string&>& MainGroupCreating() { return mainGroupCreating_; }
  Base::Event<const std::string&>& MainGroupCreated() { return mainGroupCreated_; }

  bool Visible() const noexcept { return _visible.value_or(false); }
  void SetVisible(bool visible);
  bool Transparency() const noexcept { return _transparency; }
  void SetTransparency(bool transparency);
  const std::map<std::string, std::shared_ptr<DebugControlGroup>>& Groups() const noexcept {
    return _groups;
  }
  const Base::Func<std::string>& TextFunction() const noexcept { return _textFunction; }
  std::shared_ptr<DebugControlGroup> CurrentActiveGroup() const;
  const std::string& CurrentActiveGroupName() const noexcept { return _currentActiveGroup; }
  const Platform::Ref<DebugMenuHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  bool IsAllowedToShow() const { return _allowShowDebugPanel && _allowShowDebugPanel(); }
  const std::string& PrefabPath() const noexcept { return prefabPath_; }

  std::shared_ptr<DebugControlGroup> AddGroup(const std::string& groupName,
                                              std::optional<std::string> parentGroupName = {},
                                              GroupCallback onShowed = {},
                                              GroupCallback onHidden = {});
  std::shared_ptr<DebugControlGroup> AddSubgroup(const std::string& parentGroup,
                                                 const std::string& groupName,
                                                 GroupCallback onShowed = {},
                                                 GroupCallback onHidden = {},
                                                 std::shared_ptr<CustomLayout> layout = nullptr);
  // An unregistered name is a Base::KeyNotFoundException.
  // The group goes with everything it holds: controls, header controls, subgroups, panels.
  void RemoveGroup(const std::string& groupName);

  std::shared_ptr<DebugButtonController> AddButton(const std::string& groupName,
                                                   const std::string& title, ClickHandler click,
                                                   bool toHeader = false);
  std::shared_ptr<DebugButtonController> AddButton(const std::string& groupName,
                                                   TitleFunction title, ClickHandler click,
                                                   bool toHeader = false);
  // A button of a subgroup.
  std::shared_ptr<DebugButtonController> AddButton(const std::string& parentGroupName,
                                                   const std::string& groupName,
                                                   const std::string& title, ClickHandler click,
                                                   bool toHeader);
  std::shared_ptr<DebugButtonController> AddButton(DebugControlGroup& group, TitleFunction title,
                                                   ClickHandler click, bool toHeader = false);
  template <class T>
  std::shared_ptr<T> AddControl(DebugControlGroup& group, std::shared_ptr<T> control,
                                TitleFunction title, bool toHeader) {
    AddControlBase(group, control, std::move(title), toHeader);
    return control;
  }

  void RemoveButton(const std::shared_ptr<DebugControlBase>& button);
  // Ignores a name that is not registered.
  void ClearButtons(const std::string& groupName);
  void ClearButtons(DebugControlGroup& group);
  void ClearLayout(DebugControlGroup& group);

  // Ignores a name that is not a registered top-level group.
  void SwitchGroup(const std::string& groupName);
  void SwitchGroup(DebugControlGroup& group);
  void SwitchActiveGroupVisible(bool visible, bool onlyControls);
  void SwitchActiveGroupVisible(DebugControlGroup& group, bool visible, bool onlyControls);
  bool IsActiveGroupOrSubgroup(const DebugControlGroup& group) const;

  void SetContentParentVisible(DebugControlGroup& group, ContentType contentType, bool visible);
  void ChangeButtonsGridCellsSizes(float width, float height);
  void CreateBindableList(DebugControlGroup& group, UIBinding::Base::BinditRef target);
  void SetTextFunction(Base::Func<std::string> textFunction);
  void UpdateText();

  void OnOnMainGroupCreating(const std::string& groupName) { mainGroupCreating_.Raise(groupName); }
  void OnOnMainGroupCreated(const std::string& groupName) { mainGroupCreated_.Raise(groupName); }
  void ResetLogCounters();
  // "Ex:"/"Er:" in red and "Wr:" in orange with their counts, those above 0 only.
  std::string CounterText() const;

 protected:
  // The groups went with the menu's disposables: an owner that removes its group after the
  // menu's end (a service disposed later) finds none left to dispose a second time.
  void OnDispose() override;

 private:
  void HandleUpdated();
  void ShowGroup(DebugControlGroup& group);
  void HideGroup(DebugControlGroup& group, bool onlyControls);
  void AddControlBase(DebugControlGroup& group, const std::shared_ptr<DebugControlBase>& control,
                      TitleFunction title, bool toHeader);
  DebugControlGroup& GroupNamed(const std::string& groupName) const;
  // Disposes the group's controls, header controls, subgroups and panels, then the group.
  void DisposeGroupTree(DebugControlGroup& group);

  Base::Event<bool> visibleChanged_;
  Base::Event<bool> transparencyChanged_;
  Base::Event<const std::string&> mainGroupCreating_;
  Base::Event<const std::string&> mainGroupCreated_;
  Base::Func<bool> _allowShowDebugPanel;
  std::string prefabPath_;
  Platform::Ref<DebugMenuHierarchy> _hierarchy;
  std::shared_ptr<IUIController> _uiManager;
  std::shared_ptr<EngineEventProxy> _engineEventProxy;
  std::map<std::string, std::shared_ptr<DebugControlGroup>> _groups;
  std::string _currentActiveGroup;
  Platform::Ref<Platform::RichTextUI> _fpsCounterText;
  float _lastUpdateTime = 0.0f;
  Base::Func<std::string> _textFunction;
  std::optional<bool> _visible;
  bool _transparency = true;
  int _exceptionCount = 0;
  int _errorCount = 0;
  int _warningCount = 0;
};

}  // namespace Velmoor::App
