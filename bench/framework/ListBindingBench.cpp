// Figures for the list bindings: a pooled scroll of 10 item views recycled through a list of
// 10,000 elements (down to the end and back to the top, each step rebinding one view and its
// label), and one list of 1,000 item views patched per element event (one element replaced, its
// view retargeted) against the full rebuild a reset makes (every view destroyed and cloned anew;
// "floor_us" is a plain visit of the views made, timed in the same run).

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "bench/platform/Floor.h"
#include "framework/FrameworkTypes.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/PropertyField.h"
#include "framework/binding/components/TextBinding.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/ListBindingPooledScroll.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/text/Label.h"

namespace {

namespace Binding = UIBinding::Base;
namespace Lists = UIBinding::Lists;
using Text = std::optional<std::string>;

// The benchmarks drive a real list view under a live engine and time how its item views follow
// changes to the list. MakeListView registers the bindable types, starts the engine, fills a Rows
// object with named rows, wires a label template to a list binding and ticks once, so set-up lies
// outside the timed loops. The scroll benchmark then raises the layout's reposition events itself,
// while the other two change the Items property and let the binding react. The binding finds its
// data by the strings "Items" and "Name", which have to match the names given at registration.
class Row : public Binding::Bindit {
 public:
  // The pointer is const and made with the row, so a row keeps one property object for life; a
  // rename goes through SetValue.
  const std::shared_ptr<Binding::Property<Text>> Name = std::make_shared<Binding::Property<Text>>();
};

class Rows : public Binding::Bindit {
 public:
  // Replacing the whole list also goes through this one object, by Set, so a binding attached to
  // it stays attached.
  const std::shared_ptr<Lists::ListProperty<Row>> Items =
      std::make_shared<Lists::ListProperty<Row>>();
};

// Runs for each view made. The registry is global and outlives a benchmark, so the module is added
// on the first call and found on later ones.
void RegisterListTypes() {
  auto& registry = ::Base::Reflection::Registry::Global();
  Quarn::RegisterFrameworkTypes(registry);
  if (registry.FindModule("UIBinding.ListBench") != nullptr) return;
  ::Base::Reflection::ModuleBuilder m = registry.AddModule({.fullName = "UIBinding.ListBench"});
  auto row = m.Class<Row>("UIBinding.ListBench.Row");
  row.Base<Binding::Bindit>().DefaultConstructor();
  // The string is the lookup key: MakeListView asks for the same "Name" in the label's PropertyID.
  Binding::PropertyField(row, "Name", &Row::Name);
  auto rows = m.Class<Rows>("UIBinding.ListBench.Rows");
  rows.Base<Binding::Bindit>().DefaultConstructor();
  Binding::PropertyField(rows, "Items", &Rows::Items);
}

// Builds rows numbered from 0: MakeRows(3, "row ") gives "row 0", "row 1" and "row 2". A count of
// 0 gives an empty sequence.
Lists::ListProperty<Row>::Sequence MakeRows(int count, const std::string& prefix) {
  Lists::ListProperty<Row>::Sequence rows;
  for (int i = 0; i < count; ++i) {
    auto row = Binding::Bindit::Create<Row>();
    row->Name->SetValue(prefix + std::to_string(i));
    rows.push_back(std::move(row));
  }
  return rows;
}

// A list view over `rows`: its items are a dynamic context with a label showing the row's name.
// `configure` adds what else the list's object carries before it wakes.
struct ListView {
  // Declared first so that it is destroyed last: members go in reverse order, and the binding and
  // the rows are released while the engine still exists.
  std::unique_ptr<Platform::Engine> engine;
  std::shared_ptr<Rows> rows;
  Platform::Ref<Lists::ListBinding> binding;
};

// Wires everything while the list's object is inactive, then switches it on, so the binding wakes
// with its property, context, template and any component from `configure` already in place.
template <class Configure>
ListView MakeListView(int count, Configure configure) {
  RegisterListTypes();
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  // Braced initialisers run left to right, so the engine exists before the rows and before any
  // game object below.
  ListView view{std::make_unique<Platform::Engine>(options), Binding::Bindit::Create<Rows>(), {}};
  view.rows->Items->AddRange(MakeRows(count, "row "));
  Platform::Ref<Platform::GameObject> root = Platform::GameObject::Create("View", true);
  auto context = root->AddComponent<Binding::DynamicContextBehaviour>();
  context->SetTarget(view.rows);

  Platform::Ref<Platform::GameObject> item = Platform::GameObject::Create("Item", true);
  // The template goes inactive before its components are added, and nothing here switches it back
  // on.
  item->SetActive(false);
  auto itemContext = item->AddComponent<Binding::DynamicContextBehaviour>();
  item->AddComponent<Platform::Label>();
  auto label = item->AddComponent<UIBinding::Components::TextBinding>();
  label->SetProperty(Binding::PropertyID("Name"));
  // Ties the label to the item's own context rather than the one on "View", so "Name" is looked up
  // on a row and not on Rows.
  label->SetContextComponent(itemContext);

  Platform::Ref<Platform::GameObject> content = Platform::GameObject::Create("Content", true);
  content->Transform()->SetParent(root->Transform(), false);
  content->SetActive(false);
  view.binding = content->AddComponent<Lists::ListBinding>();
  view.binding->SetProperty(Binding::PropertyID("Items"));
  view.binding->SetContextComponent(context);
  view.binding->SetElementTemplate(item);
  configure(*content);
  content->SetActive(true);
  // One frame after activation, so work left to the first tick is not counted in the caller's
  // loop.
  view.engine->Tick(1.0f / 60.0f);
  return view;
}

void BM_PooledScrollRecyclesThrough10000Elements(benchmark::State& state) {
  constexpr int kElements = 10000;
  Platform::Ref<InfiniteScrollLayoutGroup> layout;
  Platform::Ref<Lists::ListBindingPooledScroll> pooled;
  // `configure` is called inside MakeListView, so both references are filled by the time it
  // returns.
  ListView view = MakeListView(kElements, [&](Platform::GameObject& content) {
    layout = content.AddComponent<InfiniteScrollLayoutGroup>();
    pooled = content.AddComponent<Lists::ListBindingPooledScroll>();
  });
  // The views in shown order, as the layout keeps them.
  std::deque<Platform::Ref<Platform::RectTransform>> shown;
  for (const Lists::ItemView& item : *view.binding) {
    shown.push_back(item->Transform().As<Platform::RectTransform>());
  }
  // The number of recycles from the first window to the last. With 10 views shown it is 9,990, and
  // one iteration raises 19,980 events.
  const int steps = kElements - static_cast<int>(shown.size());
  for (auto _ : state) {
    for (int i = 0; i < steps; ++i) {
      // The event comes before the rotation because it has to name the view being moved. With A,
      // B, C shown, A is reported and the order becomes B, C, A.
      layout->OnRepositionAfter().Invoke(shown.front());
      shown.push_back(shown.front());
      shown.pop_front();
    }
    // Undoes the first loop step by step, so the deque ends in its starting order and the next
    // iteration begins from the top again.
    for (int i = 0; i < steps; ++i) {
      layout->OnRepositionBefore().Invoke(shown.back());
      shown.push_front(shown.back());
      shown.pop_back();
    }
  }
  benchmark::DoNotOptimize(pooled->CurrentMax());
  state.SetItemsProcessed(state.iterations() * steps * 2);
}
BENCHMARK(BM_PooledScrollRecyclesThrough10000Elements)->Unit(benchmark::kMillisecond);

constexpr int kListElements = 1000;

void BM_1000ElementListPatchedPerEvent(benchmark::State& state) {
  ListView view = MakeListView(kListElements, [](Platform::GameObject&) {});
  const Lists::ListProperty<Row>::Sequence replacements = MakeRows(kListElements, "new ");
  int next = 0;
  for (auto _ : state) {
    const int index = next++ % kListElements;
    // Two events per iteration, hence the factor 2 in the item count. At index 0 the first pass
    // puts in "new 0", then "row 1" from the next slot; at index 999 the neighbour wraps round to
    // slot 0. The second write removes the replacement again, so both writes change the element
    // every time, on later passes too.
    view.rows->Items->SetByIndex(index, replacements[static_cast<std::size_t>(index)]);
    view.rows->Items->SetByIndex(index, view.rows->Items->GetByIndex((index + 1) % kListElements));
  }
  benchmark::DoNotOptimize(view.binding->Items().data());
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_1000ElementListPatchedPerEvent)->Unit(benchmark::kMicrosecond);

void BM_1000ElementListFullRebuild(benchmark::State& state) {
  ListView view = MakeListView(kListElements, [](Platform::GameObject&) {});
  const Lists::ListProperty<Row>::Sequence a = MakeRows(kListElements, "a ");
  const Lists::ListProperty<Row>::Sequence b = MakeRows(kListElements, "b ");
  bool flip = false;
  for (auto _ : state) {
    // Alternates between two ready-made sequences, starting with `a`, so no iteration sets the
    // rows already shown and making rows is not timed.
    view.rows->Items->Set((flip = !flip) ? a : b);
    state.PauseTiming();
    // Without a frame here the replaced views would pile up from one iteration to the next.
    view.engine->Tick(1.0f / 60.0f);  // the old views' destruction takes effect
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(view.binding->Items().data());
  state.SetItemsProcessed(state.iterations());
  Bench::SetTreeFloor(state, *view.binding->Transform());
}
BENCHMARK(BM_1000ElementListFullRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
