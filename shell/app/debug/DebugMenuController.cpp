/*
 * Builds the on-screen debug panel and decides which group's controls are visible on it. Top-level
 * groups are registered by name, and one name marks the open group; subgroups belong to their
 * parent and are reached through its ActiveSubgroup pointer. A click on a group's button ends in
 * SwitchGroup, which hides the old group and shows the new one, and both steps follow the active
 * subgroup. A subscription to the engine's updates refreshes the permission, the counters and the
 * text about once a second. Initialize must succeed before groups or buttons are added, since they
 * need the loaded hierarchy and the main group.
 */
#include "shell/app/debug/DebugMenuController.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/RectTransformUtil.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/FlexibleColumnGridLayout.h"
#include "platform/assets/Resources.h"
#include "platform/device/LogConsole.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/debug/DebugMenuHierarchy.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App {

namespace {

// Accepts a null object, so optional parts of the hierarchy and groups without a panel need no
// check at the call.
void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

const Platform::Color kCyan(0.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

// DisposeGroupTree empties Controls before it disposes the group, so the loop then finds nothing.
// It has work to do when a group is disposed in another way, such as by the service that holds it
// as a disposable.
void DebugControlGroup::OnDispose() {
  for (const auto& control : Controls) control->Dispose();
  Controls.clear();
}

// Uses the layout's own container prefab, or the menu's vertical one when none is set. Besides
// returning the content transform it fills LayoutRoot and Content of the group, which ShowGroup,
// HideGroup and CreateBindableList rely on.
Platform::Ref<Platform::Transform> CustomLayout::CreatePanel(
    DebugControlGroup& group, const Platform::Ref<Platform::Transform>& root) {
  Platform::Ref<Platform::GameObject> prefab = ContainerPrefab;
  if (!prefab) {
    if (auto menu = Quarn::Service::IService::GetOrNull<DebugMenuController>())
      prefab = menu->Hierarchy()->VerticalLayoutPrefab;
  }
  Platform::Ref<Platform::GameObject> panel = Quarn::Engine::EngineUtil::Clone(prefab, root, false);
  panel->SetActive(true);
  // Stretches the panel across the parent's width and pins it to the top edge. Only the horizontal
  // offsets become 0; the vertical ones are written back unchanged. With both vertical anchors at
  // 1 the height is their difference, so offsets of -400 and 0 keep a panel 400 high.
  if (auto rect = panel->Transform().As<Platform::RectTransform>()) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetOffsetMin({0, rect->OffsetMin().y});
    rect->SetOffsetMax({0, rect->OffsetMax().y});
  }
  group.LayoutRoot = panel;
  const auto scroll = panel->GetComponentInChildren<Platform::ScrollRect>(true);
  // Without a scroll view, or with one that has no content, the panel itself serves as the
  // content, so Content is set either way.
  group.Content = scroll && scroll->Content()
                      ? Platform::Ref<Platform::Transform>(scroll->Content())
                      : panel->Transform();
  return group.Content;
}

// The control clones its own prefab under the root. If that leaves it without an object, the
// result is an empty reference.
Platform::Ref<Platform::Transform> CustomLayout::AddLine(
    const Platform::Ref<Platform::Transform>& root, DebugControlBase& control) {
  control.Create(root);
  return control.SceneObject() ? control.SceneObject()->Transform()
                               : Platform::Ref<Platform::Transform>();
}

DebugMenuController::DebugMenuController(Base::Func<bool> allowShowDebugPanel,
                                         std::string prefabPath)
    : _allowShowDebugPanel(std::move(allowShowDebugPanel)), prefabPath_(std::move(prefabPath)) {}

// The order matters: the hierarchy is loaded first, then the groups are made from it, and only
// then does the update subscription start to use both. A missing prefab or a prefab without the
// hierarchy component stops the start with an exception.
void DebugMenuController::Initialize() {
  _uiManager = IService::Get<IUIController>();
  _engineEventProxy = IService::Get<EngineEventProxy>();
  const auto prefab = Platform::Resources::Load<Platform::GameObject>(prefabPath_);
  if (!prefab)
    throw Base::InvalidOperationException("[DebugMenuController] there is no debug panel at '" +
                                          prefabPath_ + "'");
  _hierarchy = _uiManager->CreateWindow<DebugMenuHierarchy>(prefab, FormShowMode::Front);
  if (!_hierarchy)
    throw Base::InvalidOperationException("[DebugMenuController] '" + prefabPath_ +
                                          "' has no DebugMenuHierarchy");
  if (auto canvas = _hierarchy->GetComponent<Platform::Canvas>())
    canvas->SetSortingLayerName("UI3");
  // Ties the window's object to this service, so the panel goes away with it.
  AddDisposable(_hierarchy->GameObject());

  if (_hierarchy->ShowButton)
    _hierarchy->ShowButton->OnClick().AddListener([this] { SetTransparency(!_transparency); });
  if (_hierarchy->ConsoleButton) {
    _hierarchy->ConsoleButton->OnClick().AddListener([] { Platform::Device::LogConsole().Open(); });
    // The frame rate is written into the console button's own label. Without that button there is
    // no counter, and HandleUpdated skips it.
    _fpsCounterText = _hierarchy->ConsoleButton->GetComponentInChildren<Platform::RichTextUI>(true);
  }
  // The two templates live in the hierarchy itself and would otherwise show up as empty buttons
  // beside their clones.
  SetActive(_hierarchy->ButtonPrefab, false);
  SetActive(_hierarchy->HeaderButtonPrefab, false);

  // The main group has to come first: adding any other group puts a button into its parent, by
  // default the main group, and throws if that is not registered.
  _groups.clear();
  AddGroup(DebugMainGroup);
  AddGroup(DebugResetGroup);
  _currentActiveGroup = DebugMainGroup;
  ShowGroup(*_groups.at(DebugMainGroup));

  AddDisposable(_engineEventProxy->Updated().Subscribe([this] { HandleUpdated(); }));
  UpdateText();
  SetVisible(IsAllowedToShow());
  // ShowGroup above has switched a grid on for the main group. The Text type turns both grids off
  // whatever the last argument is, so the panel starts with the main buttons alone.
  SetContentParentVisible(*CurrentActiveGroup(), ContentType::Text, false);

  // Only counts here; the label picks the numbers up at its next refresh. Other log types leave
  // the counters alone.
  AddDisposable(Platform::Application::LogMessageReceived().Subscribe(
      [this](const std::string&, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Error) ++_errorCount;
        if (type == Platform::LogType::Warning) ++_warningCount;
        if (type == Platform::LogType::Exception) ++_exceptionCount;
      }));
}

// Counters at zero are left out and the parts follow each other without a separator. Two errors
// and one warning read Er:2Wr:1, apart from the colour markup; with nothing counted the text is
// empty.
std::string DebugMenuController::CounterText() const {
  std::string text;
  if (_exceptionCount > 0) text += Quarn::LogUtil::Red("Ex:" + std::to_string(_exceptionCount));
  if (_errorCount > 0) text += Quarn::LogUtil::Red("Er:" + std::to_string(_errorCount));
  if (_warningCount > 0) text += Quarn::LogUtil::Orange("Wr:" + std::to_string(_warningCount));
  return text;
}

// The label keeps its old text until the next refresh in HandleUpdated.
void DebugMenuController::ResetLogCounters() {
  _exceptionCount = 0;
  _errorCount = 0;
  _warningCount = 0;
}

// Runs every frame but does its work at most once a second while the panel is allowed. The time is
// stored only after the permission check, so while the panel is forbidden the check repeats every
// frame once the second has passed, and the panel returns without a further wait. A withdrawn
// permission is noticed up to a second later.
void DebugMenuController::HandleUpdated() {
  const float now = Platform::Time::Time();
  if (now - _lastUpdateTime < 1.0f) return;
  const bool allowed = IsAllowedToShow();
  SetVisible(allowed);
  if (!allowed) return;
  _lastUpdateTime = now;
  if (_fpsCounterText) {
    // The rate comes from the latest frame alone and is no average: 0.02 seconds give 50.0. A zero
    // frame time gives 0.0 instead of a division by zero.
    const float dt = Platform::Time::DeltaTime();
    _fpsCounterText->SetText(
        Base::Format("{0} [{1:F1}]", CounterText(), dt > 0 ? 1.0f / dt : 0.0f));
  }
  UpdateText();
}

// The state is unset at first, so the first call goes through even with false and brings the
// objects in line. Later calls with the same value return early, which lets HandleUpdated call
// this freely without raising the event again.
void DebugMenuController::SetVisible(bool visible) {
  if (_visible && *_visible == visible) return;
  _visible = visible;
  _hierarchy->GameObject()->SetActive(visible);
  if (_hierarchy->ButtonPanel) _hierarchy->ButtonPanel->GameObject()->SetActive(_transparency);
  if (_hierarchy->CanvasGroup) _hierarchy->CanvasGroup->SetAlpha(_transparency ? 1.0f : 0.0f);
  visibleChanged_.Raise(visible);
  Quarn::LogUtil::Log(*this, Base::Format("IsVisible = {0}", visible));
}

// True means the panel is seen: alpha 1 with its buttons active. False gives alpha 0 and switches
// the button panel and the console button off, but leaves the window object active, and ShowButton
// is not switched here because its click is the way back. Handlers of the event run before these
// objects change.
void DebugMenuController::SetTransparency(bool transparency) {
  if (transparency == _transparency) return;
  _transparency = transparency;
  transparencyChanged_.Raise(transparency);
  if (_hierarchy->ButtonPanel) _hierarchy->ButtonPanel->GameObject()->SetActive(transparency);
  if (_hierarchy->ConsoleButton) _hierarchy->ConsoleButton->GameObject()->SetActive(transparency);
  if (_hierarchy->CanvasGroup) _hierarchy->CanvasGroup->SetAlpha(transparency ? 1.0f : 0.0f);
}

// Null when the stored name is not registered, for example after OnDispose has emptied the map, so
// callers test the result.
std::shared_ptr<DebugControlGroup> DebugMenuController::CurrentActiveGroup() const {
  const auto found = _groups.find(_currentActiveGroup);
  return found == _groups.end() ? nullptr : found->second;
}

// The strict lookup, used where a button or subgroup needs a real parent. ClearButtons and
// SwitchGroup by name ignore an unknown group instead.
DebugControlGroup& DebugMenuController::GroupNamed(const std::string& groupName) const {
  const auto found = _groups.find(groupName);
  if (found == _groups.end())
    throw Base::KeyNotFoundException("The debug group '" + groupName + "' is not registered.");
  return *found->second;
}

// Adding a name that exists replaces that group together with its controls and subgroups, so
// pointers to the old one must not be kept. The named parent must already be registered. The main
// group gets no button, as there is no parent to open it from.
std::shared_ptr<DebugControlGroup> DebugMenuController::AddGroup(
    const std::string& groupName, std::optional<std::string> parentGroupName,
    GroupCallback onShowed, GroupCallback onHidden) {
  if (_groups.count(groupName) != 0) RemoveGroup(groupName);
  Quarn::LogUtil::Log(*this, "Added group " + groupName);
  auto group = std::make_shared<DebugControlGroup>(groupName);
  group->OnShowed = std::move(onShowed);
  group->OnHidden = std::move(onHidden);
  AddDisposable(group);
  _groups[groupName] = group;
  if (groupName != DebugMainGroup) {
    // The click handler can use a plain pointer because RemoveGroup takes this button out of the
    // menu before it lets go of the group.
    DebugControlGroup* raw = group.get();
    group->GroupButton = AddButton(
        parentGroupName.value_or(DebugMainGroup), groupName,
        [this, raw](DebugButtonController&) {
          // The button works as a toggle: a click while its group is open goes back to the main
          // group.
          if (raw->Name == _currentActiveGroup)
            SwitchGroup(DebugMainGroup);
          else
            SwitchGroup(*raw);
        },
        false);
  }
  return group;
}

// Unlike AddGroup, a name that exists is returned as it is, and the callbacks and layout passed in
// are dropped. The parent is looked up among the top-level groups and a subgroup is not entered
// there, so a subgroup cannot be a parent here.
std::shared_ptr<DebugControlGroup> DebugMenuController::AddSubgroup(
    const std::string& parentGroup, const std::string& groupName, GroupCallback onShowed,
    GroupCallback onHidden, std::shared_ptr<CustomLayout> layout) {
  DebugControlGroup& parent = GroupNamed(parentGroup);
  if (auto existing = parent.Subgroups.find(groupName); existing != parent.Subgroups.end())
    return existing->second;
  auto subgroup = std::make_shared<DebugControlGroup>(groupName, &parent, std::move(layout));
  DebugControlGroup* raw = subgroup.get();
  // Shown is set before the title is updated, because the button's title function reads it to
  // choose the cyan form. OnHidden below keeps the same order.
  subgroup->OnShowed = [raw, onShowed = std::move(onShowed)](DebugControlGroup& group) {
    raw->Shown = true;
    if (onShowed) onShowed(group);
    if (raw->GroupButton) raw->GroupButton->UpdateTitle();
    Platform::Tweens::DelayedCall(
        0.3f,
        [raw] {
          if (raw->LayoutRoot)
            if (auto rect = raw->LayoutRoot->Transform().As<Platform::RectTransform>())
              Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        },
        true);
  };
  subgroup->OnHidden = [raw, onHidden = std::move(onHidden)](DebugControlGroup& group) {
    raw->Shown = false;
    if (onHidden) onHidden(group);
    if (raw->GroupButton) raw->GroupButton->UpdateTitle();
  };
  parent.Subgroups[groupName] = subgroup;
  DebugControlGroup* parentRaw = &parent;
  // Placed in the parent's header row and not among its controls, so it stays in view while the
  // parent's controls give way to a subgroup.
  subgroup->GroupButton = AddButton(
      parent,
      [raw](DebugControlBase&) {
        return raw->Shown ? Quarn::LogUtil::Colored(raw->Name, kCyan) : raw->Name;
      },
      [this, raw, parentRaw](DebugButtonController&) {
        // The old subgroup is hidden before the pointer moves on, since HideGroup on the parent
        // reaches only the current ActiveSubgroup. SwitchGroup then hides the open parent, which
        // by now leads to the new subgroup. Its OnHidden therefore runs just before its OnShowed,
        // even on the first click, and has to cope with that.
        if (parentRaw->ActiveSubgroup != nullptr) HideGroup(*parentRaw->ActiveSubgroup, true);
        parentRaw->ActiveSubgroup = raw;
        SwitchGroup(*raw);
      },
      true);
  return subgroup;
}

// An unknown name throws from the map lookup. The local shared pointer keeps the group alive after
// it leaves the map, until its controls, subgroups and panel are gone.
void DebugMenuController::RemoveGroup(const std::string& groupName) {
  Quarn::LogUtil::Log(*this, "Removed group " + groupName);
  std::shared_ptr<DebugControlGroup> group = _groups.at(groupName);
  const bool current = groupName == _currentActiveGroup;
  // Done while the group is still complete, so its OnHidden callback can still use its controls.
  if (current) HideGroup(*group, false);
  _groups.erase(groupName);
  // The button is listed in the parent's controls and not in the group's own, so disposing the
  // group would not take it out.
  if (group->GroupButton) RemoveButton(group->GroupButton);
  // Everything of the group goes with it (its subgroups, header controls and panels too): a page
  // added again, at every start of the game that owns it, would otherwise leave one more of each
  // behind, with callbacks into a group no one holds.
  RemoveDisposable(group.get());
  DisposeGroupTree(*group);
  // The fallback to the main group waits until the old group is gone. If the main group is not
  // registered, nothing is shown.
  if (current) {
    _currentActiveGroup = DebugMainGroup;
    if (auto main = CurrentActiveGroup()) ShowGroup(*main);
  }
}

// Emptied before the base class runs the disposables, so a RemoveButton call during that time
// finds no listed group and just hides and disposes its button.
void DebugMenuController::OnDispose() {
  _groups.clear();
  ServiceBase::OnDispose();
}

// Works from the subgroups upwards. ActiveSubgroup is reset because it points into the subgroups
// just released, and controls are disposed before the panel that may contain their objects is
// destroyed.
void DebugMenuController::DisposeGroupTree(DebugControlGroup& group) {
  for (const auto& [name, subgroup] : group.Subgroups)
    if (subgroup) DisposeGroupTree(*subgroup);
  group.Subgroups.clear();
  group.ActiveSubgroup = nullptr;
  for (const auto& control : group.HeaderControls) control->Dispose();
  group.HeaderControls.clear();
  for (const auto& control : group.Controls) control->Dispose();
  group.Controls.clear();
  if (group.LayoutRoot) Quarn::Engine::EngineUtil::DestroyObject(group.LayoutRoot);
  group.LayoutRoot = {};
  group.Content = {};
  group.Dispose();
}

std::shared_ptr<DebugButtonController> DebugMenuController::AddButton(const std::string& groupName,
                                                                      const std::string& title,
                                                                      ClickHandler click,
                                                                      bool toHeader) {
  return AddButton(
      GroupNamed(groupName), [title](DebugControlBase&) { return title; }, std::move(click),
      toHeader);
}

std::shared_ptr<DebugButtonController> DebugMenuController::AddButton(const std::string& groupName,
                                                                      TitleFunction title,
                                                                      ClickHandler click,
                                                                      bool toHeader) {
  return AddButton(GroupNamed(groupName), std::move(title), std::move(click), toHeader);
}

// Reaches a subgroup through its parent's name, as subgroups are not in the map that the other
// overloads search. An unknown parent and an unknown subgroup both throw.
std::shared_ptr<DebugButtonController> DebugMenuController::AddButton(
    const std::string& parentGroupName, const std::string& groupName, const std::string& title,
    ClickHandler click, bool toHeader) {
  DebugControlGroup& parent = GroupNamed(parentGroupName);
  const auto found = parent.Subgroups.find(groupName);
  if (found == parent.Subgroups.end())
    throw Base::KeyNotFoundException("The debug group '" + parentGroupName + "/" + groupName +
                                     "' is not registered.");
  return AddButton(
      *found->second, [title](DebugControlBase&) { return title; }, std::move(click), toHeader);
}

// The other overloads end here. The button keeps the address of the group, which RemoveButton
// later uses to find the lists it is in.
std::shared_ptr<DebugButtonController> DebugMenuController::AddButton(DebugControlGroup& group,
                                                                      TitleFunction title,
                                                                      ClickHandler click,
                                                                      bool toHeader) {
  const Platform::Ref<Platform::GameObject> prefab =
      toHeader ? _hierarchy->HeaderButtonPrefab : _hierarchy->ButtonPrefab;
  Platform::Ref<Platform::RectTransform> container;
  // The main group wins over the header flag, so its buttons land in the button panel even with
  // toHeader set; the flag then still decides the template and the list. The other panels are
  // shared by many groups, which is why showing a group switches single controls and not just a
  // panel.
  if (group.Name == DebugMainGroup)
    container = _hierarchy->ButtonPanel;
  else if (toHeader)
    container = _hierarchy->HeaderPanel;
  else if (group.Layout)
    container = _hierarchy->CustomLayoutPanel;
  else
    container = _hierarchy->FlexibleGridPanel;
  Platform::Ref<Platform::GameObject> object =
      Quarn::Engine::EngineUtil::Clone(prefab, container, false);
  auto button = std::make_shared<DebugButtonController>(&group, object);
  button->ClickHandler = std::move(click);
  AddControlBase(group, button, std::move(title), toHeader);
  return button;
}

// A control added to a closed group starts hidden and appears with the next ShowGroup; one added
// to the open group is visible at once.
void DebugMenuController::AddControlBase(DebugControlGroup& group,
                                         const std::shared_ptr<DebugControlBase>& control,
                                         TitleFunction title, bool toHeader) {
  (toHeader ? group.HeaderControls : group.Controls).push_back(control);
  control->SwitchVisible(IsActiveGroupOrSubgroup(group));
  control->SetTitle(std::move(title));
}

// The main group counts as active whatever is open, because its buttons lead to the other groups.
// The subgroup is compared by address, since its name is not what _currentActiveGroup holds.
bool DebugMenuController::IsActiveGroupOrSubgroup(const DebugControlGroup& group) const {
  if (group.Name == DebugMainGroup || group.Name == _currentActiveGroup) return true;
  const auto current = CurrentActiveGroup();
  return current && current->ActiveSubgroup == &group;
}

// The group pointer may refer to a group that no longer exists, so its address is first compared
// with the registered ones and followed only on a match. Without a match the button is still
// hidden and disposed.
void DebugMenuController::RemoveButton(const std::shared_ptr<DebugControlBase>& button) {
  if (!button) return;
  button->SwitchVisible(false);
  DebugControlGroup* group = button->Group();
  // A group removed or made anew since the button was added is gone with its controls.
  const bool listed =
      group != nullptr && std::any_of(_groups.begin(), _groups.end(), [group](const auto& entry) {
        return entry.second.get() == group;
      });
  if (listed) {
    auto& controls = group->Controls;
    // The button is in one of the two lists; the erase on the other finds nothing and changes
    // nothing.
    controls.erase(std::remove(controls.begin(), controls.end(), button), controls.end());
    auto& header = group->HeaderControls;
    header.erase(std::remove(header.begin(), header.end(), button), header.end());
  }
  button->Dispose();
}

void DebugMenuController::ClearButtons(const std::string& groupName) {
  const auto found = _groups.find(groupName);
  if (found != _groups.end()) ClearButtons(*found->second);
}

// Header controls stay, so the buttons that open subgroups survive when a page is rebuilt. A
// group's opening button is an ordinary control of its parent, so clearing the main group disposes
// the buttons that open groups from there.
void DebugMenuController::ClearButtons(DebugControlGroup& group) {
  for (const auto& control : group.Controls) control->Dispose();
  group.Controls.clear();
}

// The panel is destroyed only for a group with a custom layout, but both references are dropped in
// any case, so nothing points to an old panel.
void DebugMenuController::ClearLayout(DebugControlGroup& group) {
  if (group.Layout && group.LayoutRoot) Quarn::Engine::EngineUtil::DestroyObject(group.LayoutRoot);
  group.LayoutRoot = {};
  group.Content = {};
}

void DebugMenuController::SwitchGroup(const std::string& groupName) {
  const auto found = _groups.find(groupName);
  if (found != _groups.end()) SwitchGroup(*found->second);
}

// Going from one top-level group to another hides the first with its header row and moves the
// stored name. Opening a subgroup hides only the controls of the open group: the header row stays
// and the name remains the parent's.
void DebugMenuController::SwitchGroup(DebugControlGroup& group) {
  // Hiding comes before the name changes, because the old group is looked up by that name. The
  // main group is skipped, which keeps its buttons on screen.
  if (_currentActiveGroup != DebugMainGroup)
    if (auto current = CurrentActiveGroup()) HideGroup(*current, group.Parent != nullptr);
  if (group.Parent == nullptr) _currentActiveGroup = group.Name;
  ShowGroup(group);
}

void DebugMenuController::SwitchActiveGroupVisible(bool visible, bool onlyControls) {
  if (auto current = CurrentActiveGroup())
    SwitchActiveGroupVisible(*current, visible, onlyControls);
}

// Shows or hides without touching _currentActiveGroup, so a group hidden here is still the current
// one and can be shown again.
void DebugMenuController::SwitchActiveGroupVisible(DebugControlGroup& group, bool visible,
                                                   bool onlyControls) {
  if (group.GroupButton) group.GroupButton->SetHighlight(visible);
  if (visible)
    ShowGroup(group);
  else
    HideGroup(group, onlyControls);
}

// The cell size is reset before OnShowed runs, so the callback can choose its own. With an open
// subgroup the nested call resets it once more, after the parent's callback.
void DebugMenuController::ShowGroup(DebugControlGroup& group) {
  ChangeButtonsGridCellsSizes(300, 200);
  // Runs before the loops below, so controls the callback adds and a subgroup it activates are
  // taken into account in the same pass.
  if (group.OnShowed) group.OnShowed(group);
  if (group.Parent == nullptr)
    for (const auto& control : group.HeaderControls) control->SwitchVisible(true);
  // An open subgroup takes over the content area, and the group's own controls stay hidden while
  // it is active.
  if (group.ActiveSubgroup != nullptr) {
    ShowGroup(*group.ActiveSubgroup);
  } else {
    // Auto lets a set text function take the place of the grid, which holds for top-level groups.
    // A subgroup asks for a grid by type, so its grid appears even while a text function is set.
    const ContentType type = group.Parent == nullptr ? ContentType::Auto
                             : group.Layout          ? ContentType::FixedGrid
                                                     : ContentType::Grid;
    SetContentParentVisible(group, type, true);
    for (const auto& control : group.Controls) control->SwitchVisible(true);
  }
  SetActive(group.LayoutRoot, true);
}

// With onlyControls the header row is left as it is, which SwitchGroup uses when it opens a
// subgroup. ActiveSubgroup is not reset, so a group opened again returns to the subgroup last
// used. The grids are not switched here; the next ShowGroup sets them.
void DebugMenuController::HideGroup(DebugControlGroup& group, bool onlyControls) {
  if (group.Parent == nullptr && !onlyControls)
    for (const auto& control : group.HeaderControls) control->SwitchVisible(false);
  for (const auto& control : group.Controls) control->SwitchVisible(false);
  // The subgroup goes first, so its OnHidden runs before that of its parent.
  if (group.ActiveSubgroup != nullptr) HideGroup(*group.ActiveSubgroup, true);
  if (group.OnHidden) group.OnHidden(group);
  SetActive(group.LayoutRoot, false);
}

// At most one of the two grids is on afterwards: the fixed one for a group with a layout, the
// flexible one otherwise. The choice follows the group's layout, not the difference between
// FixedGrid and Grid.
void DebugMenuController::SetContentParentVisible(DebugControlGroup& group, ContentType contentType,
                                                  bool visible) {
  if (contentType == ContentType::Text || (contentType == ContentType::Auto && _textFunction)) {
    SetActive(_hierarchy->FlexibleGrid, false);
    SetActive(_hierarchy->FixedGrid, false);
  } else if (group.Layout) {
    SetActive(_hierarchy->FixedGrid, visible);
    SetActive(_hierarchy->FlexibleGrid, false);
  } else {
    SetActive(_hierarchy->FlexibleGrid, visible);
    SetActive(_hierarchy->FixedGrid, false);
  }
}

// Sizes the cells of the main button panel, which all groups share, so a size set for one page
// stays until the next call. Before the hierarchy is loaded the call has no effect.
void DebugMenuController::ChangeButtonsGridCellsSizes(float width, float height) {
  if (_hierarchy && _hierarchy->ButtonPanelLayout)
    _hierarchy->ButtonPanelLayout->SetCellSize({width, height});
}

// Replaces the group's panel with a new one bound to the target. The old panel is cleared first,
// and a group without a layout ends there with no panel. Scrolling to the top comes last, once the
// target is set.
void DebugMenuController::CreateBindableList(DebugControlGroup& group,
                                             UIBinding::Base::BinditRef target) {
  ClearLayout(group);
  if (!group.Layout) return;
  group.Layout->CreatePanel(group, _hierarchy->PanelsRoot);
  // The first component that is a binding context and accepts a target receives it, and the search
  // stops, so later contexts on the same object are left alone.
  for (const auto& component : group.LayoutRoot->GetComponents<Platform::Component>()) {
    if (auto* context = dynamic_cast<UIBinding::Base::IBindingContext*>(component.Get());
        context != nullptr && context->IsTargetSettable()) {
      context->SetTarget(target);
      break;
    }
  }
  if (auto scroll = group.LayoutRoot->GetComponentInChildren<Platform::ScrollRect>(true))
    Quarn::Engine::EngineUtil::ScrollToTop(scroll);
}

// An empty function removes the text. The text is written at once, without waiting for the next
// refresh.
void DebugMenuController::SetTextFunction(Base::Func<std::string> textFunction) {
  _textFunction = std::move(textFunction);
  if (auto current = CurrentActiveGroup())
    SetContentParentVisible(*current, ContentType::Text, static_cast<bool>(_textFunction));
  UpdateText();
}

// HandleUpdated calls this about once a second while the panel is allowed, so the text function
// runs again and again and should be cheap.
void DebugMenuController::UpdateText() {
  SetActive(_hierarchy->TextPanel, static_cast<bool>(_textFunction));
  if (_textFunction && _hierarchy->TextPanelText)
    _hierarchy->TextPanelText->SetText(_textFunction());
}

}  // namespace Velmoor::App
