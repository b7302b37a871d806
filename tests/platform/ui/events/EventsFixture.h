#pragma once
// Shared pieces of the event-system tests: a fixture with an event system, its input module and
// a scripted pointer; screen-rectangle hit boxes seen by a small raycaster, so that the input
// module can be tested without canvases; and handler components that write what they receive
// to one log as "<object>:<event>".

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/events/BaseRaycaster.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"

namespace Platform::Testing {

inline std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}

// A screen rectangle that BoxRaycaster hits; higher depth is in front.
class HitBox : public MonoBehaviour {
 public:
  Rect screenRect;
  int depth = 0;
};

class BoxRaycaster : public BaseRaycaster {
 public:
  void Raycast(PointerEventData& data, std::vector<RaycastResult>& results) override {
    std::vector<Ref<HitBox>> boxes = Object::FindObjectsOfType<HitBox>();
    std::stable_sort(boxes.begin(), boxes.end(), [](const Ref<HitBox>& a, const Ref<HitBox>& b) {
      return a->depth > b->depth;
    });
    for (const Ref<HitBox>& box : boxes) {
      if (!box->IsActiveAndEnabled() || !box->screenRect.Contains(data.Position())) continue;
      RaycastResult r;
      r.gameObject = box->GameObject();
      r.module = Ref<BaseRaycaster>(this);
      r.depth = box->depth;
      r.screenPosition = data.Position();
      r.index = static_cast<float>(results.size());
      results.push_back(r);
    }
  }
  Ref<Camera> EventCamera() const override { return {}; }
};

// Records under the object's name; `reaction` runs after recording (tests poke the data there).
class Recording {
 protected:
  void Note(const Component& self, const std::string& event, BaseEventData& data) {
    EventLog().push_back(self.Name() + ":" + event);
    if (reaction) reaction(event, data);
  }

 public:
  virtual ~Recording() = default;
  std::function<void(const std::string& event, BaseEventData& data)> reaction;
};

class ClickHandler : public MonoBehaviour, public Recording, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData& d) override { Note(*this, "Click", d); }
};

class PressHandler : public MonoBehaviour,
                     public Recording,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData& d) override { Note(*this, "Down", d); }
  void OnPointerUp(PointerEventData& d) override { Note(*this, "Up", d); }
  void OnPointerClick(PointerEventData& d) override { Note(*this, "Click", d); }
};

class DragHandler : public MonoBehaviour,
                    public Recording,
                    public IInitializePotentialDragHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
 public:
  void OnInitializePotentialDrag(PointerEventData& d) override { Note(*this, "PotentialDrag", d); }
  void OnBeginDrag(PointerEventData& d) override { Note(*this, "BeginDrag", d); }
  void OnDrag(PointerEventData& d) override { Note(*this, "Drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note(*this, "EndDrag", d); }
};

class HoverHandler : public MonoBehaviour,
                     public Recording,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  void OnPointerEnter(PointerEventData& d) override { Note(*this, "Enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note(*this, "Exit", d); }
};

class DropHandler : public MonoBehaviour, public Recording, public IDropHandler {
 public:
  void OnDrop(PointerEventData& d) override { Note(*this, "Drop", d); }
};

class ScrollHandler : public MonoBehaviour, public Recording, public IScrollHandler {
 public:
  void OnScroll(PointerEventData& d) override { Note(*this, "Scroll", d); }
};

class SelectionHandler : public MonoBehaviour,
                         public Recording,
                         public ISelectHandler,
                         public IDeselectHandler,
                         public IUpdateSelectedHandler,
                         public ISubmitHandler,
                         public ICancelHandler {
 public:
  void OnSelect(BaseEventData& d) override { Note(*this, "Select", d); }
  void OnDeselect(BaseEventData& d) override { Note(*this, "Deselect", d); }
  void OnUpdateSelected(BaseEventData& d) override { Note(*this, "UpdateSelected", d); }
  void OnSubmit(BaseEventData& d) override { Note(*this, "Submit", d); }
  void OnCancel(BaseEventData& d) override { Note(*this, "Cancel", d); }
};

class EventSystemTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EventLog().clear();
    pointer = std::make_shared<ScriptedPointerInput>();
    Input::SetSource(pointer);
    Ref<GameObject> root = CreateObject("EventSystem");
    system = root->AddComponent<EventSystem>();
    module = root->AddComponent<StandaloneInputModule>();
    raycaster = root->AddComponent<BoxRaycaster>();
    Step();  // the first frame activates the module and sends nothing
  }
  void TearDown() override {
    EventLog().clear();
    EngineTest::TearDown();
  }

  // An object hit over `rect` (screen pixels).
  template <class... Handlers>
  Ref<GameObject> Box(std::string name, Rect rect, Ref<Transform> parent = {}, int depth = 0) {
    Ref<GameObject> object = CreateObject(std::move(name), parent);
    Ref<HitBox> box = object->AddComponent<HitBox>();
    box->screenRect = rect;
    box->depth = depth;
    (object->AddComponent<Handlers>(), ...);
    return object;
  }
  // A press, moves to each point (a frame each) and a release at the last one.
  void DragAlong(std::vector<Vector2> points, int pointerId = -1) {
    pointer->Press(points.front(), pointerId);
    Step();
    for (std::size_t i = 1; i < points.size(); ++i) {
      pointer->MoveTo(points[i], pointerId);
      Step();
    }
    pointer->Release(points.back(), pointerId);
    Step();
  }
  void TapAt(Vector2 point, int pointerId = -1) {
    pointer->Tap(point, pointerId);
    Step(2);
  }
  // The names of the objects every raycaster finds at `screen`, in the system's order.
  std::vector<std::string> RaycastNames(Vector2 screen) {
    auto data = std::make_shared<PointerEventData>(system);
    data->SetPosition(screen);
    std::vector<RaycastResult> results;
    system->RaycastAll(*data, results);
    std::vector<std::string> names;
    for (const auto& r : results) names.push_back(r.gameObject->Name());
    return names;
  }
  static std::vector<std::string> TakeLog() {
    std::vector<std::string> log = EventLog();
    EventLog().clear();
    return log;
  }

  std::shared_ptr<ScriptedPointerInput> pointer;
  Ref<EventSystem> system;
  Ref<StandaloneInputModule> module;
  Ref<BoxRaycaster> raycaster;
};

// Overlay canvases on the 1920 x 1080 screen (canvas units are screen pixels), each with a
// graphic raycaster, instead of the hit boxes. The canvas batches are built after every frame,
// as the desktop backend's drawing does.
class CanvasEventsTest : public EventSystemTest {
 protected:
  void SetUp() override {
    EventSystemTest::SetUp();
    raycaster->SetEnabled(false);
    draw = World().AddPhaseHook(Phase::Render, "draw", [] { CanvasBatchBuilder::Build(); });
  }
  void TearDown() override {
    draw.Dispose();
    EventSystemTest::TearDown();
  }
  Ref<Canvas> MakeCanvas(std::string name, int order, Ref<Transform> parent = {}) {
    Ref<GameObject> object = CreateObject(std::move(name), parent, true);
    Ref<Canvas> c = object->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    object->AddComponent<GraphicRaycaster>();
    return c;
  }
  static void Fill(const Ref<RectTransform>& rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
  }
  // A child rect that fills its parent.
  Ref<GameObject> Panel(std::string name, Ref<Transform> parent) {
    Ref<GameObject> object = CreateObject(std::move(name), parent, true);
    Fill(object->Transform().As<RectTransform>());
    return object;
  }
  // An image centred on `center` of its parent's rect (from its lower-left corner): screen
  // pixels under a full-screen parent.
  Ref<Image> PlaceImage(std::string name, Vector2 center, Vector2 size, Ref<Transform> parent) {
    Ref<GameObject> object = CreateObject(std::move(name), parent, true);
    Ref<RectTransform> rect = object->Transform().As<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return object->AddComponent<Image>();
  }

  Base::Subscription draw;
};

}  // namespace Platform::Testing
