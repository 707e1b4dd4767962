#pragma once
// How the navigation-aid editor ("Form302") writes into its picker "Multiple Nav IDs
// Found" ("Form57"): the editor's identifier search fills the picker with every match. A
// line picked there goes back to the editor through Form302::showPicked, declared with
// the picker.
//
// Header-only: it reaches both windows through the window registry alone.
#include "platform/WindowRegistry.h"

#include <QListWidget>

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

} // namespace trelkin::editors
