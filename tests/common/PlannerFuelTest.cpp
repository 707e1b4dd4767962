/*
 * Tests the planner's fuel analysis. enrouteWind combines airspeed, a wind in knots given by the
 * direction it blows from, and the course into a ground speed and a time for the route. The
 * readout and label helpers turn those numbers into text for the track plot. The fuel arithmetic
 * covers the gauge share, the one-hour reserve range, the count of refuelling stops and each
 * stop's distance window. Zero or unusable inputs throw Failure rather than returning a value.
 */
#include "crosscountry/planner/FuelAnalysis.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trelkin::planner {
namespace {

// Every case flies 240. The units code goes through distanceUnitOf, where 0 gives statute and 1
// gives nautical as the cases show.
EnrouteInputs inputs(float airspeed, float windKnots, float windDirection, double course, int units = 0) {
    EnrouteInputs in;
    in.airspeed = airspeed;
    in.windSpeedKnots = windKnots;
    in.windDirection = windDirection;
    in.course = course;
    in.distance = 240;
    in.distanceUnit = distanceUnitOf(units);
    return in;
}

TEST(EnrouteWind, GroundSpeedAndTime) {
    struct Case {
        const char* what;
        EnrouteInputs in;
        double groundSpeed, minutes;
    };
    // In statute units the 20 knot wind becomes 23 mph, giving 100 + 23 = 123 and 240 / 123 x 60 =
    // 117.07 minutes. In the crosswind case the heading turns until sin = 60 / 100 = 0.6, which
    // leaves 100 x 0.8 = 80 along the track and 180 minutes.
    const Case cases[] = {
        {"calm", inputs(120, 0, 0, 90), 120, 120},
        {"tail wind in statute units: 20 knots is 23 mph", inputs(100, 20, 270, 90), 123, 240 / 123.0 * 60},
        {"tail wind in nautical units stays 20", inputs(100, 20, 270, 90, 1), 120, 120},
        {"head wind", inputs(100, 20, 90, 90, 1), 80, 180},
        // A pure crosswind: the aircraft turns into it and loses speed along the track.
        {"crosswind", inputs(100, 60, 0, 90, 1), 80, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Enroute e = enrouteWind(c.in);
        EXPECT_NEAR(e.groundSpeed, c.groundSpeed, 1e-9);
        EXPECT_NEAR(e.minutes, c.minutes, 1e-9);
    }
}

TEST(EnrouteWind, RoutesThatCannotBeFlown) {
    // A head wind stronger than the airspeed: returned for the caller to refuse, with no time.
    const Enroute backwards = enrouteWind(inputs(100, 150, 90, 90, 1));
    // A negative ground speed comes back as it is with 0 minutes instead of a time, and the caller
    // decides to refuse it.
    EXPECT_NEAR(backwards.groundSpeed, -50, 1e-9);
    EXPECT_EQ(backwards.minutes, 0);
    EXPECT_EQ(enrouteWind(inputs(100, 100, 90, 90, 1)).groundSpeed, 0);
    // A crosswind equal to the airspeed leaves no way to hold the track, so it throws. A zero
    // airspeed throws too.
    EXPECT_THROW(enrouteWind(inputs(100, 100, 0, 90, 1)), Failure); // crosswind as strong as the airspeed
    EXPECT_THROW(enrouteWind(inputs(0, 10, 0, 90)), Failure);
}

TEST(FuelArithmetic, PointerReadOutOverTheTrackPlot) {
    struct Case {
        double x, y;
        DistanceUnit unit;
        const char *groundSpeed, *fuelFlow, *distance, *timeAndFuel;
    };
    // The course line lies at y = 25; the fuel flow is read only with a ground speed shown.
    const Case cases[] = {
        {3, 29, DistanceUnit::Statute, "", "", "5 Miles", ""},
        {120, 25, DistanceUnit::Nautical, "80 kts", "10", "120 Knots",
         " Cruise Time = 1 hr 30 min  Cruise Fuel = 15 gals"},
        {150, 25, DistanceUnit::Statute, "100 mph", "8.5", "150 Miles",
         " Cruise Time = 1 hr 30 min  Cruise Fuel = 12.8 gals"},
    };
    for (const Case& c : cases) {
        const PointerReadout readout = pointerReadout(c.x, c.y, 25, c.unit, c.groundSpeed, c.fuelFlow);
        EXPECT_EQ(readout.distance, c.distance) << c.x;
        EXPECT_EQ(readout.timeAndFuel, c.timeAndFuel) << c.x;
    }
    // A zero or non-numeric speed label throws, and so does an empty fuel flow when a ground speed
    // is shown.
    for (const auto& [groundSpeed, fuelFlow] :
         {std::pair{"0 mph", "8"}, std::pair{"fast mph", "8"}, std::pair{"100 mph", ""}})
        EXPECT_THROW(pointerReadout(150, 25, 25, DistanceUnit::Statute, groundSpeed, fuelFlow), Failure) << groundSpeed;
}

TEST(FuelArithmetic, LabelsAndTenths) {
    // Whole units are rounded half up, so 122.5 becomes 123 and 89.5 minutes becomes 90.
    EXPECT_EQ(groundSpeedText(122.5, DistanceUnit::Statute), "123 mph");
    EXPECT_EQ(groundSpeedText(122.4, DistanceUnit::Nautical), "122 kts");
    EXPECT_EQ(timeEnrouteText(89.5), "90 min");
    EXPECT_EQ(toTenths(36.66), 36.7);
    EXPECT_EQ(toTenths(36.64), 36.6);
    // The fuel needed is minutes / 60 x flow, so 90 minutes at 8 gph is 12.
    EXPECT_NEAR(fuelNeeded(90, 8), 12, 1e-12);
}

TEST(FuelArithmetic, GaugeShowsTheShareUsedWithAFloor) {
    // The first argument is the tank and the second the fuel used. The share is the used fraction
    // as a percent, raised to at least 5: 1 / 40 is 2.5 %, so 5 is returned. Values above 100 are
    // passed through, and an empty tank throws.
    EXPECT_EQ(gaugeUsedShare(40, 1), 5);          // 2.5 % used: the bar stops at 95 %
    EXPECT_NEAR(gaugeUsedShare(40, 2), 5, 1e-12); // 5 % used
    EXPECT_NEAR(gaugeUsedShare(40, 20), 50, 1e-12);
    EXPECT_NEAR(gaugeUsedShare(40, 50), 125, 1e-12); // more than the tank: no bar is seen
    EXPECT_THROW(gaugeUsedShare(0, 1), Failure);
}

TEST(FuelArithmetic, ReserveRangeNeedsMoreThanAnHourOfFuel) {
    // The fuel must be strictly more than one hour's flow.
    EXPECT_FALSE(fuelCoversReserve(8, 8));
    EXPECT_FALSE(fuelCoversReserve(7, 8));
    EXPECT_FALSE(fuelCoversReserve(0, 8));
    EXPECT_TRUE(fuelCoversReserve(8.1f, 8));
    // Range equals speed x (fuel - one hour's flow) / flow: 120 x (40 - 8) / 8 = 480. A zero flow
    // throws.
    EXPECT_NEAR(oneHourReserveRange(120, 40, 8), 480, 1e-12);
    EXPECT_THROW(oneHourReserveRange(120, 40, 0), Failure);
}

TEST(FuelArithmetic, FewestStopsThatCoverTheRoute) {
    struct Case {
        double distance, range;
        long long stops;
    };
    // Each leg can cover up to the full range, so the stop count is one less than the number of
    // legs. For example, 961 / 480 needs 3 legs and so 2 stops, while a whole multiple such as 960
    // needs just 2 legs.
    const Case cases[] = {
        {0, 480, 0},   {400, 480, 0},  {480, 480, 0}, // the range reaches the destination
        {481, 480, 1}, {960, 480, 1},                 // a whole multiple needs one stop fewer than D / R
        {961, 480, 2}, {1200, 480, 2}, {1440, 480, 2}, {1441, 480, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " over " + std::to_string(c.range));
        EXPECT_EQ(refuelStops(c.distance, c.range), c.stops);
    }
    // A range of 0 or below throws instead of dividing.
    EXPECT_THROW(refuelStops(100, 0), Failure);
    EXPECT_THROW(refuelStops(100, -5), Failure);
}

TEST(FuelArithmetic, StopWindowsAreOpenAtBothEnds) {
    // Windows are numbered from 1, and here the second window's bounds are twice the first's.
    const StopWindow first = stopWindow(1, 480, 120); // 420 to 498
    EXPECT_EQ(first.from, 420);
    EXPECT_EQ(first.to, 498);
    EXPECT_FALSE(first.holds(420));
    EXPECT_TRUE(first.holds(420.001f));
    EXPECT_TRUE(first.holds(497.99f));
    EXPECT_FALSE(first.holds(498));
    const StopWindow second = stopWindow(2, 480, 120); // 840 to 996
    EXPECT_EQ(second.from, 840);
    EXPECT_EQ(second.to, 996);
    // A distance that reads as the window's start in single precision is out.
    EXPECT_FALSE(second.holds(static_cast<float>(840.00001)));

    const RefuelCandidateRecord airport{"AB1", "432.123456789", "IDAHO  BOISE  FIELD"};
    // The candidate line is the index, the identifier, the distance text as stored, and the place
    // text.
    EXPECT_EQ(candidateLine(1, airport), "1 AB1  Dist = 432.123456789  IDAHO  BOISE  FIELD");
}

} // namespace
} // namespace trelkin::planner
