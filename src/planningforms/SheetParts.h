#pragma once
// What the printable planning forms are built of besides their boxes: the black ruled
// lines of their tables and the bold title across the top of the sheet.
class QLabel;
class QWidget;

namespace trelkin {

// A black line on the sheet, in twips of the client area.
void rule(QWidget* client, int x1, int y1, int x2, int y2);

// The bold lettering of a sheet's title.
void setTitleLettering(QWidget* widget);

// Title lettering, centred, as most sheets' titles and the altitude chart's headings are.
void letterAsTitle(QLabel* label);

} // namespace trelkin
