#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>

namespace trelkin {

void installFontSubstitutes() {
    // Liberation Sans has the metrics of Arial, the nearest of the installed families to
    // the old bitmap sans serif; DejaVu Sans is the fallback everywhere.
    const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    for (const char* name : {"MS Sans Serif", "Small Fonts", "Arial", "System"}) QFont::insertSubstitutions(name, sans);
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont base(installedFamily("MS Sans Serif"));
    base.setPointSizeF(8.25);
    QApplication::setFont(base);
}

QString installedFamily(const QString& family) {
    // Naming the installed family directly spares the font matcher a search for a family
    // this machine does not have, which costs more than anything else at start-up.
    const QStringList substitutes = QFont::substitutes(family);
    return substitutes.isEmpty() ? family : substitutes.first();
}

} // namespace trelkin
