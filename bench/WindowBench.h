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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>

namespace trelkin::bench {

// The headless platform unless the caller chose one; before the application is made.
inline void preferHeadless() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Whether the build placed the shipped file `name` beside the program; says so when not,
// `what` naming what there is then nothing to measure on.
inline bool shippedFilePresent(const char* name, const char* what) {
    if (std::filesystem::exists(std::filesystem::path(TRELKIN_PROGRAM_DIR) / name)) return true;
    std::printf("No shipped %s in %s: nothing to measure.\n", what, TRELKIN_PROGRAM_DIR);
    return false;
}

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

// Whether the window reported nothing; prints what it reported otherwise.
inline bool reportedNothing(const RecordingMessages& messages, const char* window) {
    if (messages.messages.empty()) return true;
    std::printf("The %s reported: %s\n", window, messages.texts().join("; ").toStdString().c_str());
    return false;
}

// Closes every window, lets them go, and puts the real services back.
inline void stopProgram() {
    windows().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Services::reset();
}

} // namespace trelkin::bench
