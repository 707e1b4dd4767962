#pragma once
// Reads back what a test printed to a PDF file.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace trelkin::testing {

// The text of a PDF file as pdftotext lays it out.
inline QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The non-empty lines of a text with the runs of blanks between columns made single.
inline QStringList simplifiedLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split('\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty()) lines << simple;
    }
    return lines;
}

} // namespace trelkin::testing
