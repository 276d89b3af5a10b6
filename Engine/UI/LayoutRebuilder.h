#pragma once

#include <cstddef>

namespace engine {

class RectTransform;

// Rebuilds layouts: now, or at the next layout step of the frame.
//
// A rebuild of a rectangle walks its subtree four times: the children's layout sizes are computed before
// their parent's (horizontal), the controllers place and size parents before children (horizontal), then
// the same two passes for the vertical axis. The walk goes into the children of an element only where that
// element has a layout group (for the sizes) or any layout controller (for the placing).
//
// Marking a rectangle queues its layout root: the highest element above it that is reached by an unbroken
// chain of layout groups (itself when its parent has none), provided there is a controller to run. A rebuild
// never re-enters itself: a rebuild asked for while one runs (marked, or forced) is done at the next layout
// step.
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    // Rebuilds what is queued (the application's layout step calls it).
    static void RebuildQueued();
    static bool IsRebuilding();
    static size_t QueuedCount();

    static void Reset();
};

}  // namespace engine
