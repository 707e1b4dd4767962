#include "platform/ToolkitAhead.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImageReader>

#include <future>
#include <vector>

namespace trelkin {

namespace {

std::vector<std::future<void>>& workers() {
    static std::vector<std::future<void>> running;
    return running;
}

// Dropping a worker's future waits for it to finish.
void finishSettingUp() { workers().clear(); }

} // namespace

void setUpToolkitAhead() {
    // No worker may outlive the application that it sets up.
    static QCoreApplication* finishesWith = nullptr;
    if (finishesWith != QCoreApplication::instance()) {
        finishesWith = QCoreApplication::instance();
        qAddPostRoutine(finishSettingUp);
    }
    finishSettingUp();
    // Listing the families sets up the font database; listing the formats loads every
    // image plugin. Both are cheap once done, as they are when the program starts again.
    workers().push_back(std::async(std::launch::async, [] { QFontDatabase::families(); }));
    workers().push_back(std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); }));
}

} // namespace trelkin
