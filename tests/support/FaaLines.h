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

inline std::string apt(const std::string& site, const std::string& id, const std::string& type, const std::string& use,
                       const std::string& name, const std::string& city) {
    return FaaLine("APT")
        .at(4, site)
        .at(15, type)
        .at(28, id)
        .at(49, "GEORGIA")
        .at(92, city)
        .at(118, name)
        .at(162, use)
        .at(362, "33-58-41.1600N")
        .at(387, "083-57-44.670W")
        .at(414, "1065")
        .at(419, "06W")
        .line();
}

inline std::string rwy(const std::string& site, const std::string& id) {
    return FaaLine("RWY").at(4, site).at(17, id).at(24, "6000").at(29, "100").at(33, "ASPH-G").line();
}

} // namespace trelkin::testing
