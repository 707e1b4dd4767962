/*
 * Builds, reads, writes and evaluates rate-of-climb tables. Lines are composed from keyed text and
 * read or written one item per line. They become altitude and rate points by locating the keys.
 * climbRateAt interpolates linearly between those points, and timeToAltitude divides the climb by
 * the rate found at the mean altitude.
 */
#include "common/ClimbTable.h"

#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"

namespace trelkin {

namespace {

constexpr std::string_view kAltitudeKey = "Al = ";
constexpr std::string_view kRateKey = "Roc = ";
constexpr std::string_view kAirSpeedKey = "As = ";

// The trimmed text between the first `from` and the first `to` that follows it.
float valueBetween(std::string_view line, std::string_view from, std::string_view to) {
    const std::size_t start = line.find(from);
    require(start != std::string_view::npos, "climb table line without its key");
    const std::size_t end = line.find(to);
    require(end != std::string_view::npos, "climb table line without its key");
    const std::size_t valueStart = start + from.size();
    // A `to` found before the value starts means the keys are out of order; without this check
    // `end - valueStart` would wrap around as an unsigned length.
    require(end >= valueStart, "climb table line with its keys out of order");
    return parseSingle(trim(line.substr(valueStart, end - valueStart)));
}

} // namespace

std::string climbTableLine(std::string_view altitude, std::string_view rateOfClimb, std::string_view airSpeed) {
    std::string line;
    line.append(kAltitudeKey).append(altitude).append("  ");
    line.append(kRateKey).append(rateOfClimb).append("  ");
    line.append(kAirSpeedKey).append(airSpeed);
    return line;
}

std::vector<std::string> readClimbTable(const std::filesystem::path& path) {
    ItemReader reader = ItemReader::fromFile(path);
    std::vector<std::string> lines;
    while (!reader.atEnd()) lines.push_back(reader.readText());
    return lines;
}

std::string climbTableText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += RecordWriter().text(line).line();
    return text;
}

std::string climbTableBaseName(std::string_view fileName) {
    const std::size_t at = fileName.find(".roc");
    require(at != std::string_view::npos, "not a climb table file name");
    return std::string(fileName.substr(0, at));
}

ClimbPoint climbPoint(std::string_view line) {
    const float altitude = valueBetween(line, kAltitudeKey, kRateKey);
    const float rate = valueBetween(line, kRateKey, kAirSpeedKey);
    return {altitude, rate};
}

std::vector<ClimbPoint> climbPoints(const std::vector<std::string>& lines) {
    std::vector<ClimbPoint> points;
    // A 60-line table yields 50 points, and lines past the limit are never parsed, so a malformed
    // one there throws nothing.
    for (std::size_t j = 0; j < lines.size() && j < kClimbTableLinesUsed; ++j) points.push_back(climbPoint(lines[j]));
    return points;
}

std::optional<double> climbRateAt(const std::vector<ClimbPoint>& points, double altitude) {
    const float m = static_cast<float>(altitude);
    std::optional<std::size_t> bracket;
    // The comparison is strict and the loop does not stop early, so the last bracketing pair wins.
    // An altitude equal to a table point brackets nothing and falls through to the exact match.
    for (std::size_t j = 0; j + 1 < points.size(); ++j) {
        if (points[j].altitude < m && m < points[j + 1].altitude) bracket = j;
    }
    if (bracket) {
        const ClimbPoint& low = points[*bracket];
        const ClimbPoint& high = points[*bracket + 1];
        const double slope = (static_cast<double>(high.rateOfClimb) - low.rateOfClimb) /
                             (static_cast<double>(high.altitude) - low.altitude);
        // Worked example: low (2000, 650), high (4000, 550) give a slope of -0.05. At 3000 ft this
        // is 550 - 1000 × (-0.05) = 600 ft/min.
        return high.rateOfClimb - (high.altitude - altitude) * slope;
    }
    std::optional<double> exact;
    for (const ClimbPoint& p : points) {
        if (p.altitude == m) exact = p.rateOfClimb;
    }
    return exact;
}

ClimbEstimate timeToAltitude(const std::vector<ClimbPoint>& points, long long fromFeet, long long toFeet) {
    ClimbEstimate estimate;
    // From 2000 to 4000 ft the mean is 3000. At 600 ft/min the climb of 2000 ft takes about 3.33
    // minutes.
    const double mean = (static_cast<double>(fromFeet) + static_cast<double>(toFeet)) * 0.5;
    const std::optional<double> rate = climbRateAt(points, mean);
    if (!rate) {
        estimate.outcome = ClimbEstimate::Outcome::OutsideTable;
        return estimate;
    }
    require(*rate != 0, "a rate of climb of 0");
    estimate.rateOfClimb = *rate;
    estimate.minutes = (static_cast<double>(toFeet) - static_cast<double>(fromFeet)) / *rate;
    // A target below the start with a positive rate gives negative minutes. The rate and minutes
    // are still filled in alongside the outcome.
    if (estimate.minutes < 0) estimate.outcome = ClimbEstimate::Outcome::AltitudeProblem;
    return estimate;
}

} // namespace trelkin
