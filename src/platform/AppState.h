#pragma once
// The program's own folder and the current folder, kept as application state. The
// process's working directory is never changed: a bare file name is resolved here.
#include <QString>

#include <filesystem>

namespace trelkin {

class AppState {
public:
    // The folder the program lies in (by default the executable's folder).
    static std::filesystem::path programFolder();
    static void setProgramFolder(const std::filesystem::path& folder);

    static std::filesystem::path currentFolder();
    static void setCurrentFolder(const std::filesystem::path& folder);
    // What every handler that opens a data file does first.
    static void makeProgramFolderCurrent() { setCurrentFolder(programFolder()); }

    // A bare file name in the current folder.
    static std::filesystem::path file(const std::string& bareName) { return currentFolder() / bareName; }
    // A bare file name in the program's folder.
    static std::filesystem::path programFile(const std::string& bareName) { return programFolder() / bareName; }
};

} // namespace trelkin
