// Figures for the binding layer: 10,000 property changes reaching the labels bound to them (100
// view models behind 100 dynamic contexts, each change re-rendering its label's text), the same
// changes on properties nobody listens to, and one list of 1,000 elements patched element by
// element (every element replaced, then moved and removed and added back) into an item-view array.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/FrameworkTypes.h"
#include "framework/binding/Binding.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/PropertyField.h"
#include "framework/binding/lists/ListProperty.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/Label.h"

namespace {

namespace Binding = UIBinding::Base;
namespace Lists = UIBinding::Lists;

// Times property writes and list edits against objects set up before the timed loop. In the bound
// case a write goes through SetValue to the CountLabelBinding on that model's row, which reads the
// value back and sets the label's text. The list case sends its edits through the list's element
// events to ItemViews, which mirrors the list by index. Both setups register the binding types
// first.
constexpr int kModels = 100;
constexpr int kChanges = 10000;
constexpr int kElements = 1000;

class CounterModel : public Binding::Bindit {
 public:
  const std::shared_ptr<Binding::Property<int>> Count = std::make_shared<Binding::Property<int>>();
};

// Shows its int property in the label beside it.
class CountLabelBinding : public Binding::BindingBase<int> {
 protected:
  // The label must already sit on the same object: OnUpdateValue uses label_ without a null check.
  void Awake() override {
    BindingBase<int>::Awake();
    label_ = GetComponent<Platform::Label>();
  }
  void OnUpdateValue() override { label_->SetText(std::to_string(Property()->Value())); }

 private:
  Platform::Ref<Platform::Label> label_;
};

void RegisterBindingTypes() {
  auto& registry = ::Base::Reflection::Registry::Global();
  Quarn::RegisterFrameworkTypes(registry);
  // The registry is global and this function runs for every setup, so the module is added once and
  // later calls return here.
  if (registry.FindModule("UIBinding.Bench") != nullptr) return;
  ::Base::Reflection::ModuleBuilder m = registry.AddModule({.fullName = "UIBinding.Bench"});
  auto model = m.Class<CounterModel>("UIBinding.Bench.CounterModel");
  model.Base<Binding::Bindit>().DefaultConstructor();
  // MakeView looks the property up by this same string, so the two must change together.
  Binding::PropertyField(model, "Count", &CounterModel::Count);
  Binding::SetBindingExecutionOrder<CountLabelBinding>();
}

// Members are destroyed in reverse order, so these model references go before the engine does.
struct View {
  std::unique_ptr<Platform::Engine> engine;
  std::vector<std::shared_ptr<CounterModel>> models;
};

View MakeView() {
  RegisterBindingTypes();
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  View view{std::make_unique<Platform::Engine>(options), {}};
  Platform::Ref<Platform::GameObject> root = Platform::GameObject::Create("View", true);
  for (int i = 0; i < kModels; ++i) {
    auto model = Binding::Bindit::Create<CounterModel>();
    Platform::Ref<Platform::GameObject> row = Platform::GameObject::Create("Row", true);
    row->Transform()->SetParent(root->Transform(), false);
    auto context = row->AddComponent<Binding::DynamicContextBehaviour>();
    context->SetTarget(model);
    // The row stays inactive while the binding is added and set up, so that activation finds the
    // property name and context in place.
    row->SetActive(false);
    row->AddComponent<Platform::Label>();
    auto binding = row->AddComponent<CountLabelBinding>();
    binding->SetProperty(Binding::PropertyID("Count"));
    binding->SetContextComponent(context);
    row->SetActive(true);
    view.models.push_back(std::move(model));
  }
  // One frame runs here so that its work stays out of the timed loop.
  view.engine->Tick(1.0f / 60.0f);
  return view;
}

void BM_10000ChangesReachBoundLabels(benchmark::State& state) {
  View view = MakeView();
  // Counting on across passes means no write repeats a property's current value: model 0 gets 1,
  // 101, 201 and so on.
  int next = 0;
  for (auto _ : state) {
    for (int i = 0; i < kChanges; ++i) view.models[i % kModels]->Count->SetValue(++next);
  }
  state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(BM_10000ChangesReachBoundLabels)->Unit(benchmark::kMillisecond);

void BM_10000ChangesWithoutListeners(benchmark::State& state) {
  Binding::Property<int> property;
  int next = 0;
  for (auto _ : state) {
    for (int i = 0; i < kChanges; ++i) property.SetValue(++next);
    benchmark::DoNotOptimize(property.Value());
  }
  state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(BM_10000ChangesWithoutListeners)->Unit(benchmark::kMicrosecond);

struct Item {
  int id;
};
using ItemList = Lists::ListProperty<Item>;

// An item-view array patched from the list's element events, as a list view does.
struct ItemViews {
  // The handlers capture this, so the object must stay at its address for as long as the list
  // changes.
  explicit ItemViews(ItemList& list) {
    list.OnElementAdded().Subscribe([this](const ::Base::Any& e) { views.push_back(Id(e)); });
    list.OnElementRemoved().Subscribe(
        [this](int index, const ::Base::Any&) { views.erase(views.begin() + index); });
    list.OnElementChanged().Subscribe([this](int index, const ::Base::Any& e) {
      views[static_cast<std::size_t>(index)] = Id(e);
    });
    // The target index counts after the erase: moving 0 to 3 in a, b, c, d leaves b, c, d, then
    // inserts a at the end.
    list.OnElementMoved().Subscribe([this](int from, int to) {
      const int moved = views[static_cast<std::size_t>(from)];
      views.erase(views.begin() + from);
      views.insert(views.begin() + to, moved);
    });
  }
  static int Id(const ::Base::Any& element) { return element.Cast<std::shared_ptr<Item>>()->id; }
  std::vector<int> views;
};

ItemList::Sequence MakeItems(int first) {
  ItemList::Sequence items;
  for (int i = 0; i < kElements; ++i) items.push_back(std::make_shared<Item>(Item{first + i}));
  return items;
}

void BM_1000ElementListPatchedByElementEvents(benchmark::State& state) {
  RegisterBindingTypes();
  ItemList list;
  ItemViews views(list);
  list.SetValue(MakeItems(0));
  // The changed handler writes by index without growing the vector, so it must hold 1,000 entries
  // before the loop.
  views.views.resize(kElements);
  const ItemList::Sequence even = MakeItems(0), odd = MakeItems(kElements);
  bool flip = false;
  for (auto _ : state) {
    // The first pass picks odd (ids 1000 to 1999) over the initial 0 to 999, and later passes
    // alternate, so no element is replaced by itself.
    list.SetValue((flip = !flip) ? odd : even);  // 1,000 changed elements
    for (int i = 0; i < 10; ++i) list.Move(0, kElements - 1);
    // This reference keeps the item alive between its removal and its return.
    const std::shared_ptr<Item> last = list[kElements - 1];
    list.RemoveAt(kElements - 1);
    list.Add(last);
  }
  benchmark::DoNotOptimize(views.views.data());
  // 1,000 replacements, 10 moves, one removal and one addition make 1,012 items a pass.
  state.SetItemsProcessed(state.iterations() * (kElements + 12));
}
BENCHMARK(BM_1000ElementListPatchedByElementEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
