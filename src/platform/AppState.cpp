/*
 * Keeps the program folder and the current folder in one function-local static, each filled on
 * first use. The program folder defaults to the executable's folder, and the current folder
 * defaults to the program folder.
 */
#include "platform/AppState.h"

#include <QCoreApplication>

namespace trelkin {

namespace {
struct Folders {
    std::filesystem::path program;
    std::filesystem::path current;
};
Folders& folders() {
    static Folders f;
    return f;
}
} // namespace

std::filesystem::path AppState::programFolder() {
    // An empty path means not yet set.
    if (folders().program.empty())
        folders().program = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    return folders().program;
}

// Setting the program folder also moves the current folder to it.
void AppState::setProgramFolder(const std::filesystem::path& folder) {
    folders().program = folder;
    folders().current = folder;
}

std::filesystem::path AppState::currentFolder() {
    if (folders().current.empty()) folders().current = programFolder();
    return folders().current;
}

void AppState::setCurrentFolder(const std::filesystem::path& folder) { folders().current = folder; }

} // namespace trelkin
