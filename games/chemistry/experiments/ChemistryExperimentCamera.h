#pragma once
// The camera through which an experiment turns a pointer into world points: the pointer's press
// camera, or else the chemistry camera its host (or the root screen) was given. None when the
// experiment stands in no chemistry scene at all.

namespace Platform {
class Camera;
class Component;
class PointerEventData;
template <class T>
class Ref;
}  // namespace Platform

namespace Velmoor::App::Chemistry {

Platform::Ref<Platform::Camera> ChemistryCameraOf(const Platform::Component& component);
Platform::Ref<Platform::Camera> PointerCamera(const Platform::Component& component,
                                              const Platform::PointerEventData& data);

}  // namespace Velmoor::App::Chemistry
