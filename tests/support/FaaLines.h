#pragma once
// FAA-format lines for tests of the reductions: fields placed at their columns.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace trelkin::testing {

// One FAA line built by columns (counted from 1 at the tag), ending where its last
// field ends, as the compact files and the short records of the tests do.
class FaaLine {
public:
    explicit FaaLine(std::string tag) : text_(std::move(tag)) {}
    FaaLine& at(std::size_t column, std::string_view value) {
        if (text_.size() < column - 1 + value.size()) text_.resize(column - 1 + value.size(), ' ');
        text_.replace(column - 1, value.size(), value);
        return *this;
    }
    FaaLine& padTo(std::size_t length) {
        text_.resize(length, ' ');
        return *this;
    }
    std::string line(const char* end = "\r\n") const { return text_ + end; }
    std::string text() const { return text_; }

private:
    std::string text_;
};

// An airport's APT line: a public-use airport in Georgia unless a field is given.
struct Apt {
    std::string site = "04508.*A";
    std::string id = "LZU";
    std::string type = "AIRPORT";
    std::string use = "PU";
    std::string name = "GWINNETT COUNTY - BRISCOE FIELD";
    std::string city = "LAWRENCEVILLE";
    std::string state = "GEORGIA";

    FaaLine build() const {
        return FaaLine("APT")
            .at(4, site)
            .at(15, type)
            .at(28, id)
            .at(49, state)
            .at(92, city)
            .at(118, name)
            .at(162, use)
            .at(362, "33-58-41.1600N")
            .at(387, "083-57-44.670W")
            .at(414, "1065")
            .at(419, "06W");
    }
    std::string line() const { return build().line(); }
};

inline std::string apt(const std::string& site, const std::string& id, const std::string& type, const std::string& use,
                       const std::string& name, const std::string& city) {
    return Apt{.site = site, .id = id, .type = type, .use = use, .name = name, .city = city}.line();
}

// A runway's RWY line, joined to its airport by the site number.
inline std::string rwy(const std::string& site, const std::string& id, const std::string& length = "6000",
                       const std::string& width = "100", const std::string& surface = "ASPH-G") {
    return FaaLine("RWY").at(4, site).at(15, "GA").at(17, id).at(24, length).at(29, width).at(33, surface).line();
}

// A navigation aid's NAV1 line: a VOR at Athens, Georgia unless a field is given.
struct Nav1 {
    std::string type = "VOR";
    std::string id = "AHN";
    std::string name = "ATHENS";
    std::string city = "ATHENS";
    std::string state = "GEORGIA";
    std::string latitude = "33-56-56.0160N";
    std::string longitude = "083-19-29.574W";
    std::string elevation = "801";
    std::string variation = "05W";
    std::string channel = ""; // a TACAN's, which has no frequency
    std::string frequency = "";

    std::string line() const {
        return FaaLine("NAV1")
            .at(5, id)
            .at(9, type)
            .at(29, id)
            .at(41, name)
            .at(67, city)
            .at(93, state)
            .at(282, latitude)
            .at(307, longitude)
            .at(384, elevation)
            .at(388, variation)
            .at(430, channel)
            .at(434, frequency)
            .line();
    }
};

} // namespace trelkin::testing
