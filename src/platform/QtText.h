#pragma once
// Text between the toolkit-free code (std::string, UTF-8) and the controls (QString).
#include <QString>

#include <string>

class QLineEdit;

namespace trelkin {

inline QString qtext(const std::string& text) { return QString::fromStdString(text); }
inline std::string stdtext(const QString& text) { return text.toStdString(); }
// What a line edit holds, for the toolkit-free code.
std::string stdtext(const QLineEdit* box);

} // namespace trelkin
