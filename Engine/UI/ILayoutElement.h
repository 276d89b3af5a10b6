#pragma once

namespace engine {

// Implemented by components that give their element layout sizes: a graphic, a layout group, a
// LayoutElement. A value below zero means "no opinion"; see LayoutUtility for how several are combined.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    // Among the components of one element, those of the highest priority that give a value decide it.
    virtual int LayoutPriority() const { return 0; }
};

// Implemented by components that size or place rectangles: layout groups place their children, fitters
// size their own element. Called parents first, horizontal then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children (rather than sizing its own element).
class ILayoutGroup : public ILayoutController {};

// An element that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
