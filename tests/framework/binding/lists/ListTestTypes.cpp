/*
 * Registers the list test types for reflection and supplies the helpers behind the ListTest
 * fixture. Registration runs from SetUp, so it is repeated for each test and has to tolerate that.
 */
#include "tests/framework/binding/lists/ListTestTypes.h"

#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"

namespace UIBinding::Tests {

void RegisterListTests() {
  using namespace ::Base::Reflection;
  // Called before the early return below, which covers only this file's own module.
  Register();
  Registry& registry = Registry::Global();
  // The registry is global and outlives a single test, so later calls find the module and leave
  // instead of adding it twice.
  if (registry.FindModule("UIBinding.ListTests") != nullptr) return;
  ModuleBuilder m =
      registry.AddModule({.fullName = "UIBinding.ListTests", .references = {"UIBinding"}});
  auto row = m.Class<Row>("UIBinding.ListTests.Row");
  row.Base<Base::Bindit>().DefaultConstructor();
  Base::PropertyField(row, "Name", &Row::Name);
  m.Class<SpecialRow>("UIBinding.ListTests.SpecialRow").Base<Row>().DefaultConstructor();
  auto rows = m.Class<Rows>("UIBinding.ListTests.Rows");
  rows.Base<Base::Bindit>().DefaultConstructor();
  Base::PropertyField(rows, "Items", &Rows::Items);
  auto choices = m.Class<Choices>("UIBinding.ListTests.Choices");
  choices.Base<Base::Bindit>().DefaultConstructor();
  Base::PropertyField(choices, "Items", &Choices::Items);
  // Registered without a default constructor, unlike the other types here.
  m.Class<Element>("UIBinding.ListTests.Element").Base<Lists::ListElementBindit>();
  m.Class<ElementPanel>("UIBinding.ListTests.ElementPanel")
      .Base<Base::BinditAndContextBehaviour<>>()
      .DefaultConstructor();
}

std::vector<RowPtr> MakeRows(int count, const std::string& prefix) {
  std::vector<RowPtr> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(Base::Bindit::Create<Row>(prefix + std::to_string(i)));
  return rows;
}

void ListTest::SetUp() {
  BindingTest::SetUp();
  RegisterListTests();
}

Base::BinditRef ListTest::TargetOf(const Lists::ItemView& view) {
  // A view that is not a binding context casts to null and gives an empty reference instead of an
  // error.
  auto* context = dynamic_cast<Base::IBindingContext*>(view.Get());
  return context == nullptr ? Base::BinditRef() : context->Target();
}

}  // namespace UIBinding::Tests
