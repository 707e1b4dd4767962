#pragma once
// Showing a rate-of-climb table in a list box: shared by the time-to-altitude window and
// the table editor, which both open a table when its file is clicked.
#include <string>

class QListWidget;

namespace trelkin {

// Clears `list`, then fills it with the lines of the table `fileName` in the program's
// folder. Throws Failure when the file cannot be read (the list is then left empty).
void showClimbTable(const std::string& fileName, QListWidget* list);

} // namespace trelkin
