/*
 * Tests a user-typed file name and throws Failure through require when it is rejected.
 */
#include "common/TypedFileName.h"

#include "common/Failure.h"

namespace trelkin {

bool isTypedFileName(std::string_view name) {
    // Length three keeps the NUL inside the set of forbidden characters.
    return !name.empty() && name.size() <= kLongestTypedFileName && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

void requireTypedFileName(std::string_view name) {
    require(isTypedFileName(name), "not a file name of the program's folder");
}

} // namespace trelkin
