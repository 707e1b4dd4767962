#pragma once
// The one exception type of the program. Any step of a handler that cannot go on
// (a missing file, a short record, a number that does not read, a division by zero)
// throws Failure; the handler's error trap catches it at the handler's edge.
#include <stdexcept>
#include <string>

namespace trelkin {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

// Throws when `condition` is false. Used for the checks that the original runtime
// made by itself (division by zero, square root of a negative, and so on).
inline void require(bool condition, const char* what) {
    if (!condition) throw Failure(what);
}

} // namespace trelkin
