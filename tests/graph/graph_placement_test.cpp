/*
 * Checks GraphPlacement for both sizes. A small graph keeps the anchors' first two values. Its
 * third value is the anchors' third less their first less 8 (9600 − 5100 − 8 = 4492), and its
 * fourth is fixed at 3230. An enlarged graph starts at 4, 1, with the anchors' third value less 8
 * and their fourth value unchanged.
 */
#include "graph/graph_placement.h"

#include <gtest/gtest.h>

namespace graph {
namespace {

TEST(GraphPlacement, SmallLiesFromTheTrainerPanelToTheRightEdgeAndEnlargedFillsTheWindow) {
    struct Case {
        GraphSize size;
        GraphAnchors anchors;
        TwipsRect expected;
    };
    const Case cases[] = {
        {GraphSize::Small, {5100, 600, 9600, 7200}, {5100, 600, 4492, 3230}},
        {GraphSize::Small, {4200, 0, 12000, 6000}, {4200, 0, 7792, 3230}},
        {GraphSize::Enlarged, {5100, 600, 9600, 7200}, {4, 1, 9592, 7200}},
        {GraphSize::Enlarged, {0, 0, 12000, 6000}, {4, 1, 11992, 6000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphPlacement(c.size, c.anchors), c.expected) << c.anchors.innerWidth;
    }
}

}  // namespace
}  // namespace graph
