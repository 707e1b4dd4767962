/*
 * Prints a form's window image inside guarded, so any exception from printing becomes the message
 * "Possible Printer Error".
 */
#include "planningforms/PrintForm.h"

#include "platform/ErrorTrap.h"
#include "platform/Printing.h"
#include "platform/Services.h"

namespace trelkin {

void printFormImage(Form* form) {
    guarded([&] { printWindowImage(form); },
            [](const std::exception&) { Services::messages().show("Possible Printer Error"); });
}

} // namespace trelkin
