#pragma once
// Registered rows, list sources and a list panel for the list binding tests (module
// "UIBinding.ListTests"), and a fixture that builds a list view: a root with a dynamic context
// showing the source, a content object with the list binding, and an item template of a dynamic
// context (plus whatever a test adds).

#include <memory>
#include <string>
#include <vector>

#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/lists/ListBinding.h"
#include "framework/binding/lists/ListElementBindit.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/binding/lists/ListUIPanelContext.h"
#include "framework/binding/sources/TextBindit.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {

class Row : public Base::Bindit {
 public:
  const PropertyOf<Text> Name = MakeProperty<Text>();
  explicit Row(std::string name = {}) { Name->SetValue(name); }
};

class SpecialRow : public Row {
 public:
  using Row::Row;
};

using RowPtr = std::shared_ptr<Row>;

class Rows : public Base::Bindit {
 public:
  const std::shared_ptr<Lists::ListProperty<Row>> Items =
      std::make_shared<Lists::ListProperty<Row>>();
};

class Choices : public Base::Bindit {
 public:
  const std::shared_ptr<Lists::ListProperty<Sources::SelectableBindit>> Items =
      std::make_shared<Lists::ListProperty<Sources::SelectableBindit>>();
};

class Element : public Lists::ListElementBindit {
 public:
  explicit Element(int sort = 0) { SetSort(sort); }
  int selectionHooks = 0;

 protected:
  void OnSetSelection() override { ++selectionHooks; }
};

class ElementPanel : public Lists::ListUIPanelContext<Element> {
 public:
  std::vector<std::string> calls;

 protected:
  void SetSelectedItemIndex() override { calls.push_back("index"); }
  void AddItems() override { calls.push_back("items"); }
  void ChangeSelection(const std::shared_ptr<Element>& element) override {
    calls.push_back("change " + std::to_string(element->Sort()));
  }
};

void RegisterListTests();

// `count` rows named r0, r1, ...
std::vector<RowPtr> MakeRows(int count, const std::string& prefix = "r");

class ListTest : public BindingTest {
 protected:
  void SetUp() override;

  // A list view over `property` of `source`: binding B on "Content", configured before it wakes;
  // the template "Item" sits under the content.
  template <class B = Lists::ListBinding, class Configure>
  Platform::Ref<B> MakeListView(const Base::BinditRef& source, const std::string& property,
                                Configure configure) {
    root = CreateObject("View", {}, true);
    context = root->AddComponent<Base::DynamicContextBehaviour>();
    context->SetTarget(source);
    content = CreateObject("Content", root->Transform(), true);
    itemTemplate = CreateObject("Item", content->Transform(), true);
    itemTemplate->AddComponent<Base::DynamicContextBehaviour>();
    return AddConfigured<B>(content, [&](B& binding) {
      binding.SetProperty(Base::PropertyID(property));
      binding.SetContextComponent(context);
      binding.SetElementTemplate(itemTemplate);
      configure(binding);
    });
  }
  template <class B = Lists::ListBinding>
  Platform::Ref<B> MakeListView(const Base::BinditRef& source, const std::string& property) {
    return MakeListView<B>(source, property, [](B&) {});
  }

  // The target of the view's context.
  static Base::BinditRef TargetOf(const Lists::ItemView& view);

  Platform::Ref<Platform::GameObject> root;
  Platform::Ref<Base::DynamicContextBehaviour> context;
  Platform::Ref<Platform::GameObject> content;
  Platform::Ref<Platform::GameObject> itemTemplate;
};

}  // namespace UIBinding::Tests
