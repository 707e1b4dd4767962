/*
 * Runs unit converter buttons. pressUnitConverter finds the converter by the window's object name
 * and the button's name, then the box the converter names on that window. runUnitConverter then
 * replaces that box's text with the converted text.
 */
#include "flightcomputer/conversions/UnitConverterButton.h"

#include "platform/ErrorTrap.h"
#include "platform/Form.h"
#include "platform/QtText.h"
#include "platform/Services.h"

#include <QLineEdit>

namespace trelkin {

void runUnitConverter(const UnitConverter& converter, QLineEdit* box) {
    guarded([&] { box->setText(qtext(convertUnitBox(converter, stdtext(box->text())))); },
            [&](const std::exception&) {
                Services::messages().beep();
                Services::messages().show(QString::fromUtf8(converter.message));
                box->setText("* * *");
            });
}

void pressUnitConverter(const Form& window, const char* button) {
    const UnitConverter& converter = unitConverter(window.objectName().toStdString(), button);
    runUnitConverter(converter, window.control<QLineEdit>(converter.box));
}

} // namespace trelkin
