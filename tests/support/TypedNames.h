#pragma once
// Names a user might type, or paste, for a file of his own (an aircraft data file, a
// climb table), with what the window must make of each: a file of the program's folder
// with the tool's extension, or a refusal.
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace trelkin::testing {

struct TypedName {
    QString typed;
    std::string savedAs; // the bare file name before the extension; empty when refused
};

// `outside` is a folder outside the program's folder that an absolute name points into.
inline std::vector<TypedName> typedNames(const std::filesystem::path& outside) {
    const auto withNul = [](const char* before, const char* after) {
        return QString::fromStdString(std::string(before) + '\0' + after);
    };
    return {
        {"C172", "C172"},
        {"data.dat", "data.dat"}, // a file of its own beside data.dat, never data.dat itself
        {"", ""},
        {"../x", ""},
        {QString::fromStdString((outside / "x").string()), ""},
        {".x", ""},
        {withNul("data.dat", "x"), ""},
        {withNul("crft.dat", ""), ""},
        {QString(300, 'x'), ""},
    };
}

} // namespace trelkin::testing
