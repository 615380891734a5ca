// The layout's rules on one plain camera turned all round: what stands in the way of the view of
// the site, and where the road and the props keep off.
#include <gtest/gtest.h>

#include <string>

#include "game/scenes/site_dressing_layout.h"

namespace {

using Layout = SiteDressingLayout;

Layout::Input OneCamera() {
    Layout::Input in;
    in.footprintHalf = {10.0f, 10.0f};
    in.buildingHeight = 20.0f;
    in.workArea.push_back({{-6.0f, 0.0f, -32.0f}, {6.0f, 2.0f, -26.0f}});
    Layout::Eye eye;
    eye.view = {{0.0f, 20.0f, -80.0f}, 12.0f};
    in.eyes.push_back(eye);
    return in;
}

Layout::Box Column(float x, float z, float half, float height) {
    return {{x - half, 0.0f, z - half}, {x + half, height, z + half}};
}

}  // namespace

TEST(SiteDressingLayout, WhatStandsInTheWayOfTheView) {
    const Layout::Input in = OneCamera();
    struct Case {
        std::string what;
        Layout::Box box;
        bool inTheWay;
    };
    const Case cases[] = {
        // Turned half round, the camera looks at the building over it.
        {"a tree just outside the footprint", Column(0.0f, 15.0f, 1.5f, 5.0f), true},
        {"a bush far beyond the camera's circle", Column(0.0f, 300.0f, 1.0f, 1.5f), false},
        {"a tower beyond the site that would fill the sky", Column(0.0f, 150.0f, 4.0f, 150.0f), true},
        {"a pole the camera passes through", Column(0.0f, -80.0f, 0.5f, 30.0f), true},
        {"a pole under the camera's path, below the view", Column(0.0f, -80.0f, 0.5f, 4.0f), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Layout::InTheWay(in, c.box), c.inTheWay) << c.what;
}

TEST(SiteDressingLayout, PropsKeepOffTheSiteThePileAndTheRoad) {
    const Layout::Input in = OneCamera();
    const auto props = Layout::Place(in);
    ASSERT_FALSE(props.empty());
    const float roadX = Layout::RoadX(in);
    EXPECT_GE(roadX - 0.5f * Layout::kRoadWidth, in.footprintHalf.x + Layout::kClearRing);
    int trees = 0;
    for (const Layout::Prop& p : props) {
        if (p.kind == Layout::Kind::Road) continue;
        const Layout::Box b = Layout::Bounds(p);
        EXPECT_FALSE(b.max.x > -16.0f && b.min.x < 16.0f && b.max.z > -35.0f && b.min.z < 16.0f)
            << "a prop on the crew's ground at " << b.min.x << ", " << b.min.z;
        EXPECT_FALSE(b.max.x > roadX - 0.5f * Layout::kRoadWidth && b.min.x < roadX + 0.5f * Layout::kRoadWidth)
            << "a prop on the road at " << b.min.x << ", " << b.min.z;
        EXPECT_FALSE(Layout::InTheWay(in, b)) << "a prop in the way at " << b.min.x << ", " << b.min.z;
        trees += (p.kind == Layout::Kind::Tree || p.kind == Layout::Kind::Pine) ? 1 : 0;
    }
    EXPECT_GT(trees, 10);
    // The same level is dressed alike every time.
    EXPECT_EQ(Layout::Place(in).size(), props.size());
}
