/*
 * Loads small JSON scenes and templates whose events hold authored calls, invokes those events and
 * compares what the probes wrote to a shared log. Authored (persistent) calls are bound while the
 * document loads, so a bad one throws from the loader, not from Invoke. Listeners are added at run
 * time and live in one event object: the tests follow both kinds through invoking, copying,
 * moving, instantiating and the destruction of a target. The log gathers lines from all probes, so
 * a test that invokes twice clears it or counts the total.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/assets/DocumentLoader.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

class InspectorEventTest : public AssetsTest {
 protected:
  // A scene object "Host" with a Probe whose `field` holds `calls`, and a child "Other".
  Ref<Probe> Host(const std::string& field, const std::string& calls) {
    // Both arguments are spliced in as raw text, so `calls` must be a complete JSON value, while
    // `field` is a bare name that gets its quotes here.
    auto roots = DocumentLoader::LoadScene(
        R"({"roots": [{"name": "Host", "components": [{"type": "Probe", "fields": {")" + field +
            R"(": )" + calls + R"(}}], "children": [{"name": "Other"}]}]})",
        "Events.scene.json");
    return roots.at(0)->GetComponent<Probe>();
  }
  static std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    // Loading a scene can log Awake lines of its own; dropping them leaves the method calls in the
    // order they ran.
    for (const auto& line : ProbeLog())
      if (line.find(".Awake") == std::string::npos) calls.push_back(line);
    return calls;
  }
};

TEST_F(InspectorEventTest, PersistentCallsPassEachArgumentKind) {
  Ref<Probe> host = Host("onClick", R"([
      {"target": {"ref": "Host", "component": "Probe"}, "method": "Ping"},
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt", "int": -3},
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeFloat", "float": 0.5},
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeString", "string": "hi"},
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeBool", "bool": true},
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeObject", "object": {"ref": "Host/Other"}},
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeObject", "object": null}])");
  ASSERT_TRUE(host);
  EXPECT_EQ(host->onClick.GetPersistentEventCount(), 7);
  EXPECT_EQ(host->onClick.GetPersistentMethodName(1), "TakeInt");
  EXPECT_TRUE(host->onClick.GetPersistentTarget(0) == host);
  host->onClick.Invoke();
  // The lines follow the order of the JSON list. The object argument is logged by name, and a null
  // one still makes the call, logged as "none".
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"Host.Ping", "Host.TakeInt -3", "Host.TakeFloat 0.500000",
                                      "Host.TakeString hi", "Host.TakeBool true",
                                      "Host.TakeObject Other", "Host.TakeObject none"}));
}

TEST_F(InspectorEventTest, DynamicCallsGetTheEventsArguments) {
  Ref<Probe> host = Host("onTriple", R"([
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeTriple", "dynamic": true},
      {"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt", "int": 1}])");
  // The dynamic call takes all three values given here, while TakeInt keeps its authored 1 and
  // does not see the 5.
  host->onTriple.Invoke(5, "five", false);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Host.TakeTriple 5 five false", "Host.TakeInt 1"}));

  // Without this the lines of the first event would still be in the log and Calls() would return
  // them too.
  ProbeLog().clear();
  Ref<Probe> other =
      Host("onValue", R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt",
                                          "dynamic": true}])");
  other->onValue.Invoke(42);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Host.TakeInt 42"}));
}

TEST_F(InspectorEventTest, PersistentCallsRunBeforeListenersInOrder) {
  Ref<Probe> host =
      Host("onValue", R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt",
                                         "dynamic": true}])");
  std::vector<std::string> order;
  // Kept in a named variable because the lambda below captures it by reference, so it has to
  // outlive every Invoke.
  InspectorEvent<int>::Listener late = [&](int v) { order.push_back("late " + std::to_string(v)); };
  // This listener adds `late` again on each Invoke. Invoke(1) adds the first one, which stays
  // silent; Invoke(2) runs that one and adds another, which is why "late 2" appears once and not
  // twice.
  host->onValue.AddListener([&](int v) {
    order.push_back("first " + std::to_string(v));
    host->onValue.AddListener(late);  // counts from the next Invoke
  });
  InspectorEvent<int>::Listener second = [&](int) { order.push_back("second"); };
  host->onValue.AddListener(second);
  host->onValue.Invoke(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Host.TakeInt 1"}));
  EXPECT_EQ(order, (std::vector<std::string>{"first 1", "second"}));

  order.clear();
  // Removal is given the same Listener object that was added. `first` and the `late` added during
  // Invoke(1) stay.
  host->onValue.RemoveListener(second);
  host->onValue.Invoke(2);
  EXPECT_EQ(order, (std::vector<std::string>{"first 2", "late 2"}));

  order.clear();
  ProbeLog().clear();
  host->onValue.RemoveAllListeners();
  host->onValue.Invoke(3);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Host.TakeInt 3"}));  // persistent calls stay
}

TEST_F(InspectorEventTest, AListOfEventsHoldsEachEventsOwnCalls) {
  // The field is a list of events, so the JSON nests twice: the outer list holds events, each
  // inner list the calls of one event. The empty inner list still makes an event, one with no
  // calls.
  Ref<Probe> host = Host("steps", R"([
      [{"target": {"ref": "Host", "component": "Probe"}, "method": "Ping"}],
      [],
      [{"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt", "int": 2}]])");
  ASSERT_EQ(host->steps.size(), 3u);
  EXPECT_EQ(host->steps[1].GetPersistentEventCount(), 0);
  for (InspectorEvent<>& step : host->steps) step.Invoke();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Host.Ping", "Host.TakeInt 2"}));
  try {
    // Element 0 is a valid empty event and element 1 is a bare call without its list, so the
    // message has to point at steps[1].
    Host("steps", R"([[], {"target": {"ref": "Host", "component": "Probe"}, "method": "Ping"}])");
    ADD_FAILURE() << "bound";
  } catch (const Base::FormatException& e) {
    EXPECT_NE(
        e.Message().find("AssetTests.Probe.steps[1]: expected a list of calls, found a object"),
        std::string::npos)
        << e.Message();
  }
}

TEST_F(InspectorEventTest, OnlyRegisteredPublicMethodsOfTheRightShapeBind) {
  // Each case pairs a call list with a fragment that the loader's message must contain; only the
  // first case spells out the whole path to the call.
  struct Case {
    const char* calls;
    const char* message;
  };
  // The method is looked up by name together with its argument, and nothing is converted: TakeInt
  // with the string "3" is looked up as TakeInt(System.String). A dynamic call takes its shape
  // from the event, and onClick has no arguments, so the lookup is for TakeInt(). TakeObject
  // accepted a plain object reference in an earlier test but refuses a Probe component here.
  const Case cases[] = {
      {R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "Pong"}])",
       "Events.scene.json: Host: AssetTests.Probe.onClick[0]: 'AssetTests.Probe' has no public "
       "method 'Pong()'"},
      // Public in C++, but not registered: out of the data's reach.
      {R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "Secret"}])",
       "has no public method 'Secret()'"},
      {R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt", "string": "3"}])",
       "has no public method 'TakeInt(System.String)'"},
      {R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt", "dynamic": true}])",
       "has no public method 'TakeInt()'"},
      {R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "TakeObject", "object": {"ref": "Host",
           "component": "Probe"}}])",
       "has no public method 'TakeObject' taking a 'AssetTests.Probe'"},
      {R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "TakeInt", "int": 1, "bool": true}])",
       "a call has at most one argument"},
      {R"([{"target": {"ref": "Nowhere"}, "method": "Ping"}])", "no object 'Nowhere'"},
      // The object itself is the target, not its components.
      {R"([{"target": {"ref": "Host"}, "method": "Ping"}])",
       "'Platform.GameObject' has no public method 'Ping()'"},
      {R"([{"target": null, "method": "Ping"}])", "a call needs a target"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    try {
      Host("onClick", c.calls);
      // Reached only when loading did not throw. ADD_FAILURE does not return, so the remaining
      // cases still run.
      ADD_FAILURE() << "bound";
    } catch (const Base::FormatException& e) {
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
}

TEST_F(InspectorEventTest, CopiesOfATemplateCallTheirOwnTargets) {
  Ref<GameObject> root = DocumentLoader::LoadTemplate(R"({"name": "Button", "components": [
      {"type": "Probe", "fields": {"onClick": [
          {"target": {"ref": "Label", "component": "Probe"}, "method": "Ping"},
          {"target": {"ref": "", "component": "Probe"}, "method": "TakeObject",
           "object": {"ref": "Label"}}],
        "slots": [{"onPick": [{"target": {"ref": "Label", "component": "Probe"},
                               "method": "TakeInt", "int": 8}]}]}}],
      "children": [{"name": "Label", "components": [{"type": "Probe"}]}]})",
                                                      "Button.prefab.json", "Button");
  ASSERT_TRUE(root);
  Ref<GameObject> copy = Object::Instantiate(root);
  // Log lines begin with the object's name, so renaming the copy and its child shows whether a
  // call reached the copy or the template it came from.
  copy->SetName("Copy");
  copy->Transform()->Find("Label")->SetName("CopyLabel");
  Ref<Probe> probe = copy->GetComponent<Probe>();
  ProbeLog().clear();
  probe->onClick.Invoke();
  // This event sits inside a list of records within the component, so targets have to be
  // redirected at that depth as well as in direct fields.
  probe->slots.at(0).onPick.Invoke();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"CopyLabel.Ping", "Copy.TakeObject CopyLabel",
                                               "CopyLabel.TakeInt 8"}));
  // Listeners are the instance's own; copies do not take them.
  int heard = 0;
  probe->onClick.AddListener([&] { ++heard; });
  InspectorEvent<> copied = probe->onClick;
  copied.Invoke();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(copied.GetPersistentEventCount(), 2);
}

TEST_F(InspectorEventTest, CallsToDestroyedTargetsAreSkipped) {
  Ref<Probe> doomed =
      Host("onClick", R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "Ping"}])");
  // Taking the event out of the component lets it be invoked after the component is gone.
  InspectorEvent<> event = doomed->onClick;
  ProbeLog().clear();
  event.Invoke();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Host.Ping"}));  // the copy calls it while it lives
  // The target must be gone before the next Invoke, so it is destroyed at once. That Invoke then
  // has to pass over the call without failing.
  Object::DestroyImmediate(doomed->GameObject());
  ProbeLog().clear();
  event.Invoke();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(InspectorEventTest, CopiesKeepOnlyPersistentCallsWhileMovesKeepListeners) {
  Ref<Probe> host =
      Host("onClick", R"([{"target": {"ref": "Host", "component": "Probe"}, "method": "Ping"}])");
  int heard = 0;
  // The record declares no copy or move of its own, so it behaves just as its event member does.
  struct Record {
    InspectorEvent<> event;
  };
  std::vector<Record> records(1);
  records[0].event = host->onClick;
  // Added to the record's event after the copy, so this listener is not on the host's event.
  records[0].event.AddListener([&heard] { ++heard; });
  // Growing from 1 to 64 moves the records to new storage. std::vector moves elements only if
  // their move constructor cannot throw or they cannot be copied; otherwise it copies, and a copy
  // would lose the listener. So the event's move has to stay noexcept.
  records.resize(64);  // the vector moves its records while it grows

  ProbeLog().clear();
  records[0].event.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Calls().size(), 1u);

  InspectorEvent<> copy = records[0].event;
  copy.Invoke();
  EXPECT_EQ(heard, 1);  // the copy has the authored call but not the listener
  // The log was not cleared between the two calls: one line from the record's event and one from
  // the copy.
  EXPECT_EQ(Calls().size(), 2u);
}

}  // namespace
}  // namespace Platform::Testing
