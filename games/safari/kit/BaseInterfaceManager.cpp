/*
 * Shows and hides screens and windows, asked for by global events or direct calls, from prefabs
 * found by folder and name. The public calls only start coroutines: a show first runs the hide of
 * the current entity of its kind, then instantiates the new one and waits for its animation
 * together with the fade of the shared overlay. A request that meets a running animation of the
 * current entity is logged and dropped, not queued. The overlay's flags are shared by screens and
 * windows, and overlayActive decides which way the next fade goes.
 */
#include "games/safari/kit/BaseInterfaceManager.h"

#include <utility>

#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Safari {

namespace {

// Held in a function-local static, so the loader exists from the first call on, even one made
// while other statics are being initialised.
BaseInterfaceManager::TemplateLoader& Loader() {
  static BaseInterfaceManager::TemplateLoader loader;
  return loader;
}

}  // namespace

// An empty function brings back Resources::Load. Prefabs already in prefabsCache stay in use,
// because LoadTemplate looks there first.
void BaseInterfaceManager::SetTemplateLoader(TemplateLoader loader) {
  Loader() = std::move(loader);
}

void BaseInterfaceManager::OnAwake() {
  // Containers assigned beforehand are kept. Both must exist before the subscriptions, since a
  // show event parents its clone to one of them.
  if (!screenContainer) screenContainer = MakeContainer("ScreenContainer");
  if (!windowsContainer) windowsContainer = MakeContainer("WindowsContainer");
  SubscribeToShowEvents();
  SubscribeToHideEvents();
}

Platform::Ref<Platform::RectTransform> BaseInterfaceManager::MakeContainer(
    const std::string& name) {
  Platform::Ref<Platform::GameObject> object = Platform::GameObject::Create(name, true);
  auto rect = object->Transform().As<Platform::RectTransform>();
  rect->SetParent(Transform(), false);
  // Anchors at opposite corners with zero offsets make the container fill its parent at whatever
  // size that has.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  rect->SetLocalScale({1.0f, 1.0f, 1.0f});
  return rect;
}

void BaseInterfaceManager::SubscribeToShowEvents() {
  EventsManager::Subscribe(
      GlobalEvents::ShowWindow,
      EventsManagerHandler::Bind(this, &BaseInterfaceManager::OnShowWindowEvent));
  EventsManager::Subscribe(
      GlobalEvents::ShowScreen,
      EventsManagerHandler::Bind(this, &BaseInterfaceManager::OnShowScreenEvent));
}

void BaseInterfaceManager::SubscribeToHideEvents() {
  EventsManager::Subscribe(
      GlobalEvents::HideWindow,
      EventsManagerHandler::Bind(this, &BaseInterfaceManager::OnHideWindowEvent));
  EventsManager::Subscribe(
      GlobalEvents::HideScreen,
      EventsManagerHandler::Bind(this, &BaseInterfaceManager::OnHideScreenEvent));
}

void BaseInterfaceManager::Start() {
  if (!overlay) return;
  // The image and its object have separate switches; both are brought to overlayActive, which
  // OverlayFade takes as the overlay's present state.
  if (overlay->Enabled() != overlayActive || overlay->GameObject()->ActiveSelf() != overlayActive) {
    overlay->SetEnabled(overlayActive);
    overlay->GameObject()->SetActive(overlayActive);
  }
}

void BaseInterfaceManager::OnShowWindowEvent(const EventsManagerSender& /*sender*/,
                                             const EventsManagerArgsPtr& args) {
  // The cast gives null for missing arguments and for arguments of another kind, so both end in
  // the error below.
  auto show = std::dynamic_pointer_cast<ShowWindowArgs>(args);
  if (!show) {
    Platform::Debug::LogError("Trying to show a window but EventArgs are null");
    return;
  }
  // The whole argument object goes along, not just the name, because ShowRoutine looks for
  // CallbackArgs in it.
  ShowWindow(show->WindowName, args);
}

void BaseInterfaceManager::OnShowScreenEvent(const EventsManagerSender& /*sender*/,
                                             const EventsManagerArgsPtr& args) {
  auto show = std::dynamic_pointer_cast<ShowScreenArgs>(args);
  if (!show) {
    Platform::Debug::LogError("Trying to show a screen but ShowScreenArgs is null");
    return;
  }
  ShowScreen(show->name, args);
}

void BaseInterfaceManager::OnHideWindowEvent(const EventsManagerSender& /*sender*/,
                                             const EventsManagerArgsPtr& /*args*/) {
  HideWindow();
}

void BaseInterfaceManager::OnHideScreenEvent(const EventsManagerSender& /*sender*/,
                                             const EventsManagerArgsPtr& /*args*/) {
  HideScreen();
}

void BaseInterfaceManager::ShowScreen(const std::string& name,
                                      std::shared_ptr<EventsManagerArgs> args) {
  StartCoroutine(ShowRoutine(screensFolder, name, std::move(args), false));
}

void BaseInterfaceManager::ShowWindow(const std::string& name,
                                      std::shared_ptr<EventsManagerArgs> args) {
  StartCoroutine(ShowRoutine(windowsFolder, name, std::move(args), true));
}

void BaseInterfaceManager::HideScreen() {
  StartCoroutine(HideRoutine(currentScreen, true, false, nullptr));
}

void BaseInterfaceManager::HideWindow() {
  // The window is captured now, so the event names the one being hidden even if currentWindow
  // changes meanwhile. HideRoutine runs this callback last and skips it when it refuses the hide;
  // a window replaced through ShowRoutine passes no callback, so no WindowHiddenArgs are fired for
  // it.
  Platform::Ref<AppWindow> window = currentWindow;
  Platform::Ref<BaseInterfaceManager> self(this);
  StartCoroutine(HideRoutine(window, true, true, [self, window] {
    if (!self) return;
    auto hidden = std::make_shared<WindowHiddenArgs>();
    hidden->window = window;
    EventsManager::FireEvent(Platform::Ref<Platform::Object>(self), hidden);
  }));
}

bool BaseInterfaceManager::IsBusy(const Platform::Ref<UIEntity>& entity) const {
  // The entity must not be none. One that uses the overlay also counts as busy while the overlay
  // fades for another entity, because there is a single overlay and a single flag.
  return entity->AnimationInProgress() || (entity->ShowOverlay() && overlayAnimInProgress);
}

Platform::Ref<Platform::GameObject> BaseInterfaceManager::LoadTemplate(const std::string& path) {
  // An entry whose prefab is gone is loaded again and replaced. Failed loads are not stored, so a
  // later call tries anew.
  if (auto cached = prefabsCache.find(path); cached != prefabsCache.end() && cached->second) {
    return cached->second;
  }
  Platform::Ref<Platform::GameObject> loaded;
  if (Loader()) {
    // The custom loader gets the file name, Resources the bare path: "UI/Shop" is asked for as
    // "UI/Shop.prefab" here and as "UI/Shop" below.
    loaded = Loader()(path + ".prefab");
  } else {
    loaded = Platform::Resources::Load<Platform::GameObject>(path);
  }
  if (loaded) prefabsCache[path] = loaded;
  return loaded;
}

// Folder, name and arguments are taken by value, because the coroutine goes on after the caller's
// references may have ended.
Platform::Routine BaseInterfaceManager::ShowRoutine(std::string folder, std::string name,
                                                    std::shared_ptr<EventsManagerArgs> args,
                                                    bool isWindow) {
  const std::string path = folder + name;
  Platform::Ref<Platform::GameObject> prefab = LoadTemplate(path);
  if (!prefab) {
    Platform::Debug::LogError("Can't find as asset at path " + path);
    co_return;
  }
  // Checked on the prefab before anything is hidden, so a bad path or prefab leaves the current
  // entity on display.
  Platform::Ref<UIEntity> templateEntity = prefab->GetComponent<UIEntity>();
  if (!templateEntity) {
    Platform::Debug::LogError("Found a GameObject at path " + path +
                              " but there is no UIEntity component on it.");
    co_return;
  }
  Platform::Ref<UIEntity> current =
      isWindow ? Platform::Ref<UIEntity>(currentWindow) : Platform::Ref<UIEntity>(currentScreen);
  const bool overlayMayFadeIn = !current || current->ShowOverlay();
  if (current) {
    if (IsBusy(current)) {
      Platform::Debug::LogWarning("Trying to show a new entity while " + current->Name() +
                                  " has an animation in progress!");
      co_return;
    }
    Platform::Routine hide = HideRoutine(current, templateEntity->ShowOverlay(), isWindow, nullptr);
    co_await std::move(hide);
  }
  Platform::Ref<Platform::GameObject> clone = Platform::Object::Instantiate(prefab);
  Platform::Ref<UIEntity> entity = clone->GetComponent<UIEntity>();
  // The entity keeps the arguments only when they carry callbacks; HideRoutine later reads
  // onHideComplete from them through InitArgs.
  entity->Init(std::dynamic_pointer_cast<CallbackArgs>(args) ? args : nullptr);
  entity->Transform()->SetParent(isWindow ? Platform::Ref<Platform::Transform>(windowsContainer)
                                          : Platform::Ref<Platform::Transform>(screenContainer),
                                 false);
  if (isWindow) {
    currentWindow = entity.As<AppWindow>();
  } else {
    currentScreen = entity.As<AppScreen>();
  }
  // The entity's own routine must come first, as WaitAll treats index 0 as the one that runs on
  // the entity.
  std::vector<Platform::Routine> parts;
  parts.push_back(entity->Show());
  if (overlayMayFadeIn && entity->ShowOverlay() && overlay) {
    parts.push_back(OverlayFade(entity->OverlayIndex(), entity->OverlayColor()));
  }
  Platform::Routine all = WaitAll(std::move(parts), entity);
  co_await std::move(all);
  // Read from the routine's own args, not from the entity, so the callback still runs if the
  // entity was destroyed during its animation.
  if (auto callbacks = std::dynamic_pointer_cast<CallbackArgs>(args);
      callbacks && callbacks->onShowComplete) {
    callbacks->onShowComplete();
  }
}

Platform::Routine BaseInterfaceManager::HideRoutine(Platform::Ref<UIEntity> entity, bool useOverlay,
                                                    bool isWindow,
                                                    std::function<void()> onComplete) {
  (void)isWindow;
  if (!entity) {
    Platform::Debug::LogError("Trying to hide an entity, but thre's none");
    co_return;
  }
  if (IsBusy(entity)) {
    Platform::Debug::LogWarning("Trying to hide an entity, but " + entity->Name() +
                                " animation in progress");
    co_return;
  }
  std::vector<Platform::Routine> parts;
  parts.push_back(entity->Hide());
  if (entity->ShowOverlay() && useOverlay && overlay) {
    parts.push_back(OverlayFade(entity->OverlayIndex(), entity->OverlayColor()));
  }
  Platform::Routine all = WaitAll(std::move(parts), entity);
  co_await std::move(all);
  // The entity may have been destroyed while its animation ran. Then its callback and the Destroy
  // are skipped, but onComplete still runs.
  if (entity) {
    if (auto callbacks = std::dynamic_pointer_cast<CallbackArgs>(entity->InitArgs());
        callbacks && callbacks->onHideComplete) {
      // Called before Destroy, so the callback can still reach the entity.
      callbacks->onHideComplete();
    }
    Platform::Object::Destroy(entity->GameObject());
  }
  if (onComplete) onComplete();
}

// One routine fades both ways and needs an overlay, which its callers check. With overlayActive
// false it fades to the given color and leaves the flag true; the next call fades to (0, 0, 0, 0)
// and leaves it false.
Platform::Routine BaseInterfaceManager::OverlayFade(int index, Platform::Color color) {
  overlay->GameObject()->SetActive(true);
  overlay->SetEnabled(true);
  // Set before the tween starts, since the loop below waits for the tween's completion to clear
  // it; IsBusy reads it meanwhile.
  overlayAnimInProgress = true;
  Platform::Ref<Platform::Image> image = overlay;
  Platform::Ref<BaseInterfaceManager> self(this);
  const Platform::Color goal = overlayActive ? Platform::Color(0.0f, 0.0f, 0.0f, 0.0f) : color;
  // Only a fade-in moves the overlay among its siblings; a fade-out keeps the place it has.
  if (!overlayActive) overlay->Transform()->SetSiblingIndex(index);
  Platform::Tweens::ToTarget(
      image, [image] { return image->Color(); },
      [image](const Platform::Color& c) {
        if (image) image->SetColor(c);
      },
      goal, overlayAnimSpeed)
      .SetEase(overlayEase)
      .OnComplete([self] {
        if (self) self->overlayAnimInProgress = false;
      });
  while (overlayAnimInProgress) co_await Platform::EndOfFrame{};
  // Flipped only after the fade has ended, as the goal and the sibling index above depend on the
  // old value.
  overlayActive = !overlayActive;
}

Platform::Routine BaseInterfaceManager::WaitAll(std::vector<Platform::Routine> routines,
                                                Platform::Ref<UIEntity> entity) {
  // Shared with the Counted wrappers, so the flags stay alive for a wrapper that outlasts this
  // routine.
  auto done = std::make_shared<std::vector<bool>>(routines.size(), false);
  for (std::size_t i = 0; i < routines.size(); ++i) {
    // The entity's own animation runs on the entity (it stops with it); the overlay's here.
    const bool onEntity = i == 0 && entity;
    Platform::MonoBehaviour* host =
        onEntity ? static_cast<Platform::MonoBehaviour*>(entity.Get()) : this;
    const Platform::Coroutine started =
        host->StartCoroutine(Counted(std::move(routines[i]), done, i));
    // Without this, a routine that never started would leave its flag false and keep the loop
    // below waiting. The flag is tested first because a short routine may already have finished
    // inside StartCoroutine.
    if (!started && !(*done)[i]) (*done)[i] = true;  // could not start: nothing to wait for
  }
  auto all = [&done] {
    for (bool d : *done)
      if (!d) return false;
    return true;
  };
  while (!all()) {
    // An entity destroyed before its animation ended ends it: nothing more comes from it.
    if (!entity && !(*done)[0]) (*done)[0] = true;
    if (all()) break;
    co_await Platform::EndOfFrame{};
  }
}

Platform::Routine BaseInterfaceManager::Counted(Platform::Routine routine,
                                                std::shared_ptr<std::vector<bool>> done,
                                                std::size_t index) {
  // The flag is set only when the routine runs to its end. A coroutine stopped along with its
  // entity never gets there, which is why WaitAll also watches the entity.
  co_await std::move(routine);
  (*done)[index] = true;
}

}  // namespace Velmoor::App::Safari
