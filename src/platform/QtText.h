#pragma once
// Text between the toolkit-free code (std::string, UTF-8) and the controls (QString).
#include <QString>

#include <string>

namespace trelkin {

inline QString qtext(const std::string& text) { return QString::fromStdString(text); }
inline std::string stdtext(const QString& text) { return text.toStdString(); }

} // namespace trelkin
