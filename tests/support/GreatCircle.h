#pragma once
// A plain great-circle reference for the planner's corridor, computed on its own so that
// the end-to-end tests check the planner against something it does not share code with.
#include "common/NavDatabase.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace trelkin::testing {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kEarthRadius = 3963;
inline constexpr double kTrackWidth = 25;
// The planner's course routine is not a great circle: over these routes its positions
// stay within a mile or two of one. Points nearer than this to a boundary of the
// corridor are not judged.
inline constexpr double kTolerance = 2.5;

// Decimal degrees of a coordinate text such as 32-53-48.4836N, read here on its own.
inline double degrees(const std::string& text) {
    const size_t first = text.find('-');
    const size_t second = text.find('-', first + 1);
    return std::stod(text.substr(0, first)) + std::stod(text.substr(first + 1, second - first - 1)) / 60 +
           std::stod(text.substr(second + 1)) / 3600;
}

struct Position {
    double lat = 0, lon = 0; // radians, east positive
};

inline Position position(const std::string& latitude, const std::string& longitude) {
    return {degrees(latitude) * kPi / 180, -degrees(longitude) * kPi / 180};
}

// The position of a database record.
template <class Record>
Position positionOf(const Record& record) {
    return position(record.latitude, record.longitude);
}

// Every airport of an airport database by identifier (the first of a repeated one).
inline std::map<std::string, AirportRecord> airportsById(const std::filesystem::path& database) {
    std::map<std::string, AirportRecord> airports;
    for (auto reader = RecordReader<AirportRecord>::fromFile(database); !reader.atEnd();) {
        AirportRecord a = reader.next();
        airports.emplace(a.identifier, std::move(a));
    }
    return airports;
}

inline double centralAngle(Position a, Position b) {
    const double s = std::sin((b.lat - a.lat) / 2), t = std::sin((b.lon - a.lon) / 2);
    return 2 * std::asin(std::sqrt(s * s + std::cos(a.lat) * std::cos(b.lat) * t * t));
}

// Initial great-circle bearing from a to b, radians from true north.
inline double bearing(Position a, Position b) {
    return std::atan2(std::sin(b.lon - a.lon) * std::cos(b.lat),
                      std::cos(a.lat) * std::sin(b.lat) - std::sin(a.lat) * std::cos(b.lat) * std::cos(b.lon - a.lon));
}

// Where a point lies from the great circle of the route: distance off it, distance along
// it, and straight distance from the departure, in miles.
struct Reference {
    double across = 0, along = 0, distance = 0;
};

class Corridor {
public:
    Corridor(Position from, Position to) : from_(from), course_(bearing(from, to)) {
        length_ = centralAngle(from, to) * kEarthRadius;
    }
    double length() const { return length_; }
    Reference place(Position p) const {
        const double d = centralAngle(from_, p);
        const double across = std::asin(std::sin(d) * std::sin(bearing(from_, p) - course_));
        double along = std::acos(std::clamp(std::cos(d) / std::cos(across), -1.0, 1.0));
        if (std::cos(bearing(from_, p) - course_) < 0) along = -along;
        return {across * kEarthRadius, along * kEarthRadius, d * kEarthRadius};
    }
    // Surely kept in the track files, or surely not; nothing for a point near an edge.
    std::optional<bool> kept(const Reference& r) const {
        const bool in = std::fabs(r.across) < kTrackWidth - kTolerance && r.along > -5 + kTolerance &&
                        r.distance < 1.3 * length_ - kTolerance;
        const bool out = std::fabs(r.across) > kTrackWidth + kTolerance || r.along < -5 - kTolerance ||
                         r.distance > 1.3 * length_ + kTolerance;
        if (in) return true;
        if (out) return false;
        return std::nullopt;
    }

private:
    Position from_;
    double course_;
    double length_ = 0;
};

} // namespace trelkin::testing
