/*
 * Turns a content descriptor into a scheduled app state and hands out the shell's services.
 * StartContent asks CreateStateForContent for an instance, which takes its class from
 * GetStateTypeForContent and so from the registry that StatesByContent fills by reflection. The
 * new state gets its launch mode, then its content, and last goes to the state machine that SM
 * finds. The registry and the weak service caches are function-local statics, so every caller
 * shares them.
 */
#include "shell/app/context/AppContext.h"

#include <optional>

#include "base/Errors.h"
#include "base/reflection/Type.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/types/TypeUtil.h"
#include "platform/engine/Application.h"
#include "shell/app/Config.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App {

namespace {

// The service is looked up under Key on every call and then cast to Result, so null means either
// that nothing is registered or that the registered object is of another class. The cache is weak
// and never prolongs a service's life.
template <class Key, class Result>
std::shared_ptr<Result> Cached(std::weak_ptr<Result>& cache) {
  auto found = std::dynamic_pointer_cast<Result>(Quarn::Service::IService::GetOrNull<Key>());
  // A service that outlived its disposed layer is not the one in use any more.
  if (auto held = cache.lock(); held && held == found) return held;
  cache = found;
  return found;
}

}  // namespace

std::shared_ptr<IContentState> AppContext::PreviousContentState;

std::shared_ptr<UIController> AppContext::UI() {
  static std::weak_ptr<UIController> cache;
  return Cached<IUIController>(cache);
}

std::shared_ptr<AppContext::StateMachine> AppContext::SM() {
  static std::weak_ptr<StateMachine> cache;
  return Cached<StateMachine>(cache);
}

namespace {
using ContentRegistry = std::map<const Base::Reflection::Type*, const Base::Reflection::Type*>;
// The optional tells "not built yet" from "built but empty": an empty map is kept and not built
// again until the reset.
std::optional<ContentRegistry>& CachedContentRegistry() {
  static std::optional<ContentRegistry> registry;
  return registry;
}
}  // namespace

const std::map<const Base::Reflection::Type*, const Base::Reflection::Type*>&
AppContext::StatesByContent() {
  std::optional<ContentRegistry>& registry = CachedContentRegistry();
  if (registry) return *registry;
  // The map is filled completely before it is assigned, so an exception during the scan leaves the
  // registry unset and the next call starts over.
  registry = [] {
    ContentRegistry pairs;
    // The two fixed pairs, found by name: their classes live above the app shell.
    for (const auto& [contentName, stateName] :
         {std::pair{"Velmoor.App.AppURLContent", "Velmoor.App.AppURLState"},
          std::pair{"Velmoor.App.CrossPromoContent", "Velmoor.App.CrossPromoAppState"}}) {
      const Base::Reflection::Type* content = Quarn::TypeRegistry::Instance().FindType(contentName);
      const Base::Reflection::Type* state = Quarn::TypeRegistry::Instance().FindType(stateName);
      // Half a pair is dropped without a message; that content then counts as unregistered.
      if (content != nullptr && state != nullptr) pairs[content] = state;
    }
    for (const Base::Reflection::Module* module : Quarn::TypeRegistry::Modules()) {
      if (!Quarn::TypeRegistry::IsGameModule(module)) continue;
      const Base::Reflection::Type* content = nullptr;
      const Base::Reflection::Type* state = nullptr;
      for (const auto& marked :
           Quarn::TypeUtil::GetTypesWithAttribute<GameContentAttribute>(module)) {
        content = marked.A;
        break;
      }
      for (const auto& marked :
           Quarn::TypeUtil::GetTypesWithAttribute<GameStateAttribute>(module)) {
        state = marked.A;
        break;
      }
      // A module that marks contents C1 and C2 and one state S yields only C1 to S, so starting a
      // C2 fails in GetStateTypeForContent.
      if (content != nullptr && state != nullptr) pairs[content] = state;
    }
    return pairs;
  }();
  return *registry;
}

void AppContext::ResetContentRegistry() { CachedContentRegistry().reset(); }

const Base::Reflection::Type* AppContext::GetStateTypeForContent(const ContentRef& content) {
  // The content is dereferenced unchecked, so callers must rule out null first, as
  // CreateStateForContent does.
  const Base::Reflection::Type* contentType = Quarn::TypeRegistry::TypeOfObject(*content);
  const auto& registry = StatesByContent();
  const auto found = registry.find(contentType);
  if (found == registry.end())
    throw Base::KeyNotFoundException("The given key '" + contentType->FullName() +
                                     "' was not present in the dictionary.");
  return found->second;
}

std::shared_ptr<IContentState> AppContext::CreateStateForContent(const ContentRef& content) {
  if (!content) return nullptr;
  const Base::Any instance = GetStateTypeForContent(content)->CreateInstance();
  if (!instance.Is<IContentState>()) return nullptr;
  return instance.Cast<std::shared_ptr<IContentState>>();
}

void AppContext::StartContent(const ContentRef& content, LaunchMode launchMode) {
  std::shared_ptr<IContentState> state = CreateStateForContent(content);
  if (!state) return;
  auto appState = std::dynamic_pointer_cast<AppStateBase>(state);
  if (appState) appState->SetLaunchMode(launchMode);
  // The bundle manager's automatic apply is switched off here once content delivery exists.
  state->Init(content);
  // A state that is no AppStateBase has been initialised by now, but it gets no launch mode and is
  // not scheduled.
  if (!appState) return;
  if (auto machine = SM()) machine->ScheduleState(appState, true);
}

void AppContext::SwitchServer() {
  Config::SwitchServer();
  // Deleting the bundle files and resetting the account join here with their subsystems.
  Quarn::Service::ServiceContainer::ResetServices();
  Platform::Application::Quit();
}

}  // namespace Velmoor::App
