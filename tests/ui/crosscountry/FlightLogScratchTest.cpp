#include "crosscountry/flightlog/FlightLogProducer.h"
#include "platform/Grid.h"
#include "support/ProgramFixture.h"
#include <QScrollBar>
#include <QImage>
#include <QPainter>
#include <cstdio>
namespace trelkin::testing {
TEST_F(ProgramFixture, ScratchGrid) {
    start();
    QLineEdit box; box.setText("1");
    flightlog::sendLegToFlightLog(&box, flightlog::TotalsStyle::TotalDistance, [](int){ return flightlog::FlightLogRow{"a","b","1","2","3","4","5","6","7","8","9","10"}; });
    settle();
    auto* g = control<Grid>("Form630", "Grid1");
    for (int dpr : {1, 3}) {
        QImage image(g->size() * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::red);
        g->render(&image);
        std::printf("dpr %d: row1 lead %s row5 lead %s\n", dpr, qPrintable(image.pixelColor(10*dpr, 25*dpr).name()), qPrintable(image.pixelColor(10*dpr, 90*dpr).name()));
        image.save(QString("/tmp/gr%1.png").arg(dpr));
    }
    for (QObject* o : g->viewport()->children()) std::printf("child %s\n", o->metaObject()->className());
}
}
