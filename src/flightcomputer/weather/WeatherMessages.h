#pragma once
// The one failure report the weather conversions and the wind chill share: a beep and a
// box titled with the program's name. The output labels keep what they showed.
#include "platform/Services.h"

#include <exception>

namespace trelkin::weather {

inline void reportInputError(const std::exception&) {
    Services::messages().beep();
    Services::messages().show("Possible Input Error", {.title = "Trelkin+"});
}

} // namespace trelkin::weather
