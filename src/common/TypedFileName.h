#pragma once
// Names the user types for files of his own (aircraft data files, climb tables). Such a
// name becomes a file in the program's folder and nowhere else: it cannot step into
// another folder, cannot be cut short by a NUL into another file's name, cannot make a
// hidden file that no list shows (the writer's own temporary files are hidden too), and
// leaves room in the file system's name limit for the extension and the temporary name a
// save uses.
#include <cstddef>
#include <string_view>

namespace trelkin {

inline constexpr std::size_t kLongestTypedFileName = 200; // bytes, before the extension

bool isTypedFileName(std::string_view name);

// Throws Failure when isTypedFileName() does not hold.
void requireTypedFileName(std::string_view name);

} // namespace trelkin
