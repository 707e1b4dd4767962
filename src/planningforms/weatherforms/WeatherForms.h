#pragma once
// Blank weather forms to fill by hand during a briefing and print: a go or no-go
// checklist, a table of current weather at two times and a page for forecasts. Nothing
// is read or saved; what is typed stays until the window is closed.
#include "platform/Form.h"

namespace trelkin {

// "Weather Checklist".
class Form26 : public Form {
    Q_OBJECT
public:
    Form26();
    void Pform26_Click(); // "&Print Form"
};

// "Current Weather Recording Form".
class Form27 : public Form {
    Q_OBJECT
public:
    Form27();
    void pf27_Click(); // "&Print Form"
};

// "Wx Forecast Form".
class Form28 : public Form {
    Q_OBJECT
public:
    Form28();
    void pfm28_Click(); // "&Print Form"
};

} // namespace trelkin
