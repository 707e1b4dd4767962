/*
 * Sends the same leg to the flight log twice, with the leg box reading 1 and then 3, lets events
 * settle, then prints the log window's image to a PDF file and resets the printing service.
 */
#include "crosscountry/flightlog/FlightLogProducer.h"
#include "platform/Grid.h"
#include "platform/Printing.h"
#include "support/ProgramFixture.h"
#include <QImage>
#include <cstdio>
namespace trelkin::testing {
TEST_F(ProgramFixture, ScratchGrid) {
    start();
    QLineEdit box; box.setText("1");
    flightlog::sendLegToFlightLog(&box, flightlog::TotalsStyle::TotalDistance, [](int){ return flightlog::FlightLogRow{"a","b","1","2","3","4","5","6","7","8","9","10"}; });
    box.setText("3");
    flightlog::sendLegToFlightLog(&box, flightlog::TotalsStyle::TotalDistance, [](int){ return flightlog::FlightLogRow{"a","b","1","2","3","4","5","6","7","8","9","10"}; });
    settle();
    Printing::setService(std::make_unique<PdfPrinting>("/tmp/scratch.pdf"));
    printWindowImage(windows().get("Form630"));
    Printing::reset();
}
}
