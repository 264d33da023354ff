#pragma once

// Where the power graph lies in the main window, in twips of the window's inner area:
// small over the right-hand panels (the start-up place), or enlarged over the whole inner
// area.

namespace graph {

struct TwipsRect {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    bool operator==(const TwipsRect&) const = default;
};

enum class GraphSize { Small, Enlarged };

// What the small place is measured from: the left edge of the trainer's panel, the top of
// the first panel and the inner area's size.
struct GraphAnchors {
    long turboPanelLeft = 0;
    long firstPanelTop = 0;
    long innerWidth = 0;
    long innerHeight = 0;
};

constexpr long kSmallGraphHeightTwips = 3230;

constexpr TwipsRect GraphPlacement(GraphSize size, const GraphAnchors& anchors) {
    if (size == GraphSize::Enlarged) {
        return {4, 1, anchors.innerWidth - 8, anchors.innerHeight};
    }
    return {anchors.turboPanelLeft, anchors.firstPanelTop,
            anchors.innerWidth - anchors.turboPanelLeft - 8, kSmallGraphHeightTwips};
}

}  // namespace graph
