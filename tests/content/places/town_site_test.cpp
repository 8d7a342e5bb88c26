#include "content/places/town/site.h"

namespace palun::town {
namespace {

// A road bent round a corner: the quick answer for points far off must be the one the full search gives.
TEST(TownSiteTest, ACourseIsWithinReachExactlyWhereItsCentreLineIs) {
  const TownRoad road{Resampled({{0, 0, 0}, {100, 0, 0}, {100, 0, 80}}, 10), 8};
  for (const Ends ends : {Ends::Open, Ends::Closed}) {
    const Course course(road, ends);
    for (const Vec3& point : {Vec3(50, 0, 3), Vec3(50, 0, -3.99f), Vec3(104, 0, 40), Vec3(-5, 0, 0),
                              Vec3(50, 0, 40), Vec3(60, 0, 45), Vec3(500, 0, 500), Vec3(100, 9, 80)}) {
      for (const float reach : {1.0f, 4.0f, 5.0f, 40.0f, 60.0f}) {
        SCOPED_TRACE(testing::PrintToString(point) + " within " + std::to_string(reach));
        EXPECT_EQ(course.IsWithin(point, reach), course.DistanceTo(point) < reach);
      }
    }
  }
}

}  // namespace
}  // namespace palun::town
