#pragma once
// Reading back what a picture box drew: the line a status strip shows, the drawing since
// the picture was last cleared, the calls of one kind, the texts printed, a printed text.
#include "platform/PictureBox.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace trelkin::testing {

// The text a status strip shows: its last print since it was last cleared.
inline QString shownLine(const PictureBox* strip) {
    const auto& calls = strip->calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (it->kind == DrawCall::Kind::Cls) return {};
        if (it->kind == DrawCall::Kind::Print) return it->text;
    }
    return {};
}

// The last text printed, whether or not the picture was cleared since.
inline QString lastPrinted(const PictureBox* picture) {
    const auto& calls = picture->calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->kind == DrawCall::Kind::Print) return it->text;
    return {};
}

inline std::vector<DrawCall> callsSinceClear(const PictureBox* picture) {
    const auto& calls = picture->calls();
    auto last =
        std::find_if(calls.rbegin(), calls.rend(), [](const DrawCall& c) { return c.kind == DrawCall::Kind::Cls; });
    return std::vector<DrawCall>(last.base(), calls.end());
}

// Every call of one kind, clears included, in the order drawn.
inline std::vector<DrawCall> callsOfKind(const PictureBox* picture, DrawCall::Kind kind) {
    std::vector<DrawCall> found;
    for (const DrawCall& c : picture->calls())
        if (c.kind == kind) found.push_back(c);
    return found;
}

// Every text printed, clears included, in the order printed.
inline QStringList printedTexts(const PictureBox* picture) {
    QStringList texts;
    for (const DrawCall& c : callsOfKind(picture, DrawCall::Kind::Print)) texts << c.text;
    return texts;
}

// The first print of `text`, or nullptr.
inline const DrawCall* printedText(const std::vector<DrawCall>& calls, const QString& text) {
    for (const DrawCall& c : calls)
        if (c.kind == DrawCall::Kind::Print && c.text == text) return &c;
    return nullptr;
}

} // namespace trelkin::testing
