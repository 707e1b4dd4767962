#pragma once
// A line through the centre of a 100 x 100 drawing at a compass angle, north up: the
// wind correction's course and wind vectors and the airport lookup's runway axis.
namespace trelkin {

// Both ends of the line in the drawing's units, y growing downwards. The first end lies
// in the compass direction of the angle, so 0 (or 360) is vertical with the first end at
// the top, 90 horizontal with the first end on the right. The ends are held in single
// precision, as the drawings have always placed them.
struct CompassSegment {
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
};

// The line of half-length `halfLength` through (50, 50) at `degrees`. The drawing it
// goes on must count 1 unit the same across as down, or the angle shows distorted.
// Throws Failure for an angle or a length that is not a finite number.
CompassSegment compassLine(double degrees, double halfLength);

} // namespace trelkin
