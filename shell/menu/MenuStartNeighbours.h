#pragma once
// What the menu's start-up queue asks of the services around it: the in-menu tutorial, touch
// points, the push-permission request, the new-version window, the login view, the rate-us
// prompt, the skills progress window and the learning plan. MenuStartNeighbours answers through
// the app's services where they exist and otherwise shows nothing (and says so: false, none).
// Tests give the starter a recording fake instead.

#include <memory>
#include <string>

#include "base/Delegate.h"

namespace Velmoor::App {
class IWindowController;
}

namespace Velmoor::App::MainMenu {

class MenuStateContext;

class IMenuStartNeighbours {
 public:
  virtual ~IMenuStartNeighbours() = default;
  // The stored tutorial status is Show: the in-menu tutorial takes over.
  virtual bool IsTutorialShowing() = 0;
  // Whether the touch point showed something.
  virtual bool ShowTouchPoint(const std::string& touchPoint) = 0;
  virtual bool ShowPushRequest() = 0;
  // The open window's controller; none when it did not open.
  virtual std::shared_ptr<IWindowController> ShowNewVersionIfNeeded(const std::string& appId) = 0;
  virtual bool IsLoginViewNeeded() = 0;
  // Opens the login view with the reference; `onClosed` runs when it closes.
  virtual void ShowLoginView(const std::string& reference, Base::Action<> onClosed) = 0;
  virtual void CloseLoginView() = 0;
  virtual void TryOpenRateUs() = 0;
  virtual void CloseRateUs() = 0;
  // The skills progress window; `completed` runs when it has finished.
  virtual std::shared_ptr<IWindowController> ShowSkillsProgress(MenuStateContext& context,
                                                                Base::Action<> completed) = 0;
  virtual bool IsInstallLaunch() = 0;
  // Opens the learning plan (its state, behind a fade); false when there is none to open.
  virtual bool EnterLearningPlan() = 0;
};

class MenuStartNeighbours final : public IMenuStartNeighbours {
 public:
  bool IsTutorialShowing() override;
  bool ShowTouchPoint(const std::string& touchPoint) override;
  bool ShowPushRequest() override;
  std::shared_ptr<IWindowController> ShowNewVersionIfNeeded(const std::string& appId) override;
  bool IsLoginViewNeeded() override;
  void ShowLoginView(const std::string& reference, Base::Action<> onClosed) override;
  void CloseLoginView() override;
  void TryOpenRateUs() override;
  void CloseRateUs() override;
  std::shared_ptr<IWindowController> ShowSkillsProgress(MenuStateContext& context,
                                                        Base::Action<> completed) override;
  bool IsInstallLaunch() override;
  bool EnterLearningPlan() override;
};

}  // namespace Velmoor::App::MainMenu
