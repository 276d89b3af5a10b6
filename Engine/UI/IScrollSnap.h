#pragma once

namespace engine {

class PointerEventData;

// Implemented by a snap-scrolling extension of a scroll view, which settles the content on a page when a
// drag ends. Controls that hand a drag on to a scroll view hand it to this too.
class IScrollSnap {
public:
    virtual ~IScrollSnap() = default;
    virtual void OnSnapBeginDrag(PointerEventData& data) = 0;
    virtual void OnSnapDrag(PointerEventData& data) = 0;
    virtual void OnSnapEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
