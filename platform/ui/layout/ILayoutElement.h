#pragma once
// The layout system's interfaces. An ILayoutElement reports sizes (a negative value means "not
// set"; LayoutUtility picks among the elements of one object by layoutPriority). An
// ILayoutController sets rect sizes in the layout pass: an ILayoutSelfController its own rect
// (fitters), an ILayoutGroup its children's. An ILayoutIgnorer can take its object out of its
// parent group's layout.

namespace Platform {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called children first, before the sizes of that axis are read.
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  virtual int LayoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  // Called parents first, the horizontal axis before the vertical one.
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace Platform
