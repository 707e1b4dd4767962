#pragma once
// Starting the whole program, in a process of its own or inside a test.
#include <filesystem>

namespace trelkin {

class WindowRegistry;

// Registers every window of every subsystem by name.
void registerAllWindows(WindowRegistry& registry);

// Starts the program against `programFolder`: the fonts, the folder, the windows, then
// the start-up window, which brings up the main window. Needs a QApplication. Calling it
// again (a test starting afresh) closes every open window first.
void startProgram(const std::filesystem::path& programFolder);

} // namespace trelkin
