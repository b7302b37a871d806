// A headless frame of a questionnaire list page whose 20 items blink one after the other (the
// wagons page: an icon, two labels and a toggle per item, each icon blinking on its own material
// copy).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "framework/core/services/ServiceContainer.h"
#include "onboarding/questionnaire/OnboardingPageInformerWagons.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/text/RichTextUI.h"

namespace {

using Velmoor::Onboarding::OnboardingListItemInformer;
using Velmoor::Onboarding::OnboardingPageInformerWagons;

constexpr int kListItems = 20;

// Parents without keeping the world position, so the new object's local placement is relative to
// its parent.
Platform::Ref<Platform::GameObject> UiObject(const char* name,
                                             const Platform::Ref<Platform::Transform>& parent) {
  auto object = Platform::GameObject::Create(name, true);
  object->Transform()->SetParent(parent, false);
  return object;
}

struct BlinkingListWorld {
  // Runs with the engine member already built. It makes the canvas, the page and one template
  // item, then lets the page fill its list from the skills.
  BlinkingListWorld() {
    App::RegisterModules();
    Platform::Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
    auto canvas = Platform::GameObject::Create("Canvas", true);
    canvas->AddComponent<Platform::Canvas>();
    auto pageObject = UiObject("Skill", canvas->Transform());
    pageObject->AddComponent<Platform::CanvasGroup>();
    page = pageObject->AddComponent<OnboardingPageInformerWagons>();
    auto items = UiObject("Items", pageObject->Transform());
    items->AddComponent<Platform::GridLayoutGroup>();

    auto item = UiObject("Item", items->Transform());
    item->AddComponent<Platform::Image>();
    item->AddComponent<Platform::Toggle>();
    // This one item is the template for the list; its icon is assigned below, before the page is
    // shown, since the icon is what blinks.
    auto informer = item->AddComponent<OnboardingListItemInformer>();
    auto icon = UiObject("Icon", item->Transform());
    informer->Icon = icon->AddComponent<Platform::Image>();
    for (const char* name : {"Title", "Description"})
      UiObject(name, item->Transform())->AddComponent<Platform::RichTextUI>()->SetText(name);

    std::vector<OnboardingPageInformerWagons::Skill> skills;
    // Twenty entries with game ids 1 to 20 that differ in nothing else: all share one title key
    // and have an empty icon.
    for (int i = 0; i < kListItems; ++i)
      skills.push_back({.GameId = i + 1, .Icon = {}, .TitleKey = "Onboarding_Skill_Letters"});
    // Skills, template and timings are all in place before Show, which starts the page with them.
    Platform::Testing::SetField(page, "_skills", skills);
    auto& list = page->List();
    list.ItemTemplate = informer;
    list.PauseBeforeCycle = 0.1f;
    list.BlinkDuration = 0.3f;
    list.PauseBetweenItems = 0.05f;
    page->Show({});
    // Thirty ticks of 1/60 s make half a second, longer than the 0.1 s pause plus one 0.3 s blink,
    // so timing starts with the blinking under way.
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);
  }
  // The services go while the engine is still alive, because members are destroyed after this
  // body.
  ~BlinkingListWorld() {
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  }

  // Declared before the page reference, so it exists when the constructor body creates objects and
  // outlives that reference.
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-list-page-bench",
       .extensions = App::PlatformExtensions().Without({"Preferences"})}};
  Platform::Ref<OnboardingPageInformerWagons> page;
};

void BM_BlinkingListPageFrame(benchmark::State& state) {
  BlinkingListWorld world;
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
  // Both counters are taken after the loop. They tell whether the list really held its 20 items
  // and how many tweens were active when the run ended.
  state.counters["items"] = static_cast<double>(world.page->List().Items.size());
  state.counters["tweens"] = Platform::Tweens::TotalActiveTweens();
}
BENCHMARK(BM_BlinkingListPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
