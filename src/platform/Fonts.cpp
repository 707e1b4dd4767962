#include "platform/Fonts.h"

#include <QApplication>
#include <QFont>

namespace trelkin {

void installFontSubstitutes() {
    // Liberation Sans has the metrics of Arial, the nearest of the installed families to
    // the old bitmap sans serif; DejaVu Sans is the fallback everywhere.
    const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    for (const char* name : {"MS Sans Serif", "Small Fonts", "Arial", "System"})
        QFont::insertSubstitutions(name, sans);
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    QFont base("MS Sans Serif");
    base.setPointSizeF(8.25);
    QApplication::setFont(base);
}

} // namespace trelkin
