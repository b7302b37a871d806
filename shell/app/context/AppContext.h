#pragma once
// The static facade through which states, controllers and game modules reach the shell's central
// services without holding references, and the content registry: content-descriptor class to the
// class of the app state that runs it. Cached accessors look their service up in the "Permanent"
// layer as the table says and keep it while it lives (a disposed layer's services are looked up
// again); none while the layer has none. No accessor throws for a missing service.
//
// The registry is built at its first use (and again at the first use after a reset): the two
// fixed pairs (AppURLContent to AppURLState, CrossPromoContent to CrossPromoAppState), then for
// every module whose name ends in "_Game_Assembly", in registration order, the first class marked
// GameContentAttribute paired with the first marked GameStateAttribute (a later module replaces
// an earlier pair of the same content class); other modules, the app's own included, are not
// read.

#include <map>
#include <memory>

#include "framework/core/services/IService.h"
#include "framework/core/states/IStateMachine.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/app/context/IContentState.h"

namespace Base::Reflection {
class Type;
}

namespace Velmoor::App {

class UIController;
enum class LaunchMode : std::int32_t;

struct AppContext {
  using ContentRef = Platform::Ref<Platform::ScriptableObject>;
  using StateMachine = Quarn::States::IStateMachineService;

  // Looked up as IUIController, cached.
  static std::shared_ptr<UIController> UI();
  // The app state machine, looked up as IStateMachineService, cached.
  static std::shared_ptr<StateMachine> SM();

  template <class T>
  static std::shared_ptr<T> GetService() {
    return Quarn::Service::IService::GetOrNull<T>();
  }

  // The registry's state class for the content's exact class; a class that is not in it is a
  // Base::KeyNotFoundException (a subclass of a registered class does not match).
  static const Base::Reflection::Type* GetStateTypeForContent(const ContentRef& content);
  // None for no content, or for a state class that is no IContentState; a state class without a
  // default constructor fails here.
  static std::shared_ptr<IContentState> CreateStateForContent(const ContentRef& content);
  // Makes the content's state, sets its launch mode, switches off the bundle manager's automatic
  // apply (once it exists), initialises the state with the content and schedules it, dropping
  // what was scheduled before. No content: nothing. An unregistered content class fails before
  // any change.
  static void StartContent(const ContentRef& content, LaunchMode launchMode);

  // The content registry (built on first use).
  static const std::map<const Base::Reflection::Type*, const Base::Reflection::Type*>&
  StatesByContent();
  // Forgets the registry, so that the next use reads the modules registered by then (the test
  // fixtures reset it before each test); references to the old one dangle.
  static void ResetContentRegistry();

  // Switches the stored back-end selection, resets every resettable service and quits.
  static void SwitchServer();

  // The last content state that stopped outside the learning plan.
  static std::shared_ptr<IContentState> PreviousContentState;
};

}  // namespace Velmoor::App
