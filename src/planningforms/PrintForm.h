#pragma once
// Printing a planning form: the window's image as it looks on the screen, boxes, check
// marks, ruled lines and labels included.
namespace trelkin {

class Form;

// Prints the form's image; a failure shows "Possible Printer Error" without a beep.
// A user who cancels the printer choice gets nothing printed and no message.
void printFormImage(Form* form);

} // namespace trelkin
