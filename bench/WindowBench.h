#pragma once
// What the benchmarks that run a window share: a folder of their own holding the shipped
// files the window reads, the program started there headless with its messages recorded
// and its timers run by hand, and the tidy end.
#include "app/Program.h"
#include "platform/AppState.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QEvent>

#include <filesystem>
#include <initializer_list>
#include <memory>

namespace trelkin::bench {

// `folder`, made if missing, with a fresh copy of each named file the build placed beside
// the program.
inline void copyShippedFiles(const std::filesystem::path& folder, std::initializer_list<const char*> names) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const char* name : names)
        fs::copy_file(fs::path(TRELKIN_PROGRAM_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
}

// Starts the program in `folder` with every window registered, the timers run by hand and
// every message recorded; returns the recorder, which the services own.
inline RecordingMessages* startProgram(const std::filesystem::path& folder) {
    auto recording = std::make_unique<RecordingMessages>();
    RecordingMessages* messages = recording.get();
    Services::setMessages(std::move(recording));
    Services::setTimers(std::make_unique<ManualTimers>());
    AppState::setProgramFolder(folder);
    AppState::makeProgramFolderCurrent();
    registerAllWindows(windows());
    return messages;
}

// Closes every window, lets them go, and puts the real services back.
inline void stopProgram() {
    windows().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Services::reset();
}

} // namespace trelkin::bench
