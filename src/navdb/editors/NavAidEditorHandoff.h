#pragma once
// How the navigation-aid editor ("Form302") and its picker "Multiple Nav IDs Found"
// ("Form57") write into each other: the editor's identifier search fills the picker with
// every match, and a line picked there goes back into the editor's boxes.
//
// Header-only: it reaches both windows through the window registry alone.
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

namespace trelkin::editors {

inline constexpr const char* kNavAidEditorForm = "Form302";
inline constexpr const char* kNavAidPickerForm = "Form57";
// The editor's box of a navigation aid's identifier ("Text2"); its other values follow
// in the boxes numbered after it.
inline constexpr int kNavAidFirstBox = 2;

// The picker's list, emptied for a new search to fill; the picker is created unseen when
// it is not open.
inline QListWidget* emptyNavAidPicker() {
    auto* picks = windows().control<QListWidget>(kNavAidPickerForm, "List1");
    picks->clear();
    return picks;
}

inline void showNavAidPicker() { windows().show(kNavAidPickerForm); }

// A picked navigation aid into the editor: `values` into its boxes from the identifier
// box on, then `summary` in its progress strip.
inline void fillNavAidEditor(const QStringList& values, const QString& summary) {
    for (int i = 0; i < values.size(); ++i) {
        const QString box = QString("Text%1").arg(kNavAidFirstBox + i);
        windows().control<QLineEdit>(kNavAidEditorForm, box)->setText(values[i]);
    }
    windows().control<StatusStrip>(kNavAidEditorForm, "Picture2")->showLine(summary);
}

} // namespace trelkin::editors
