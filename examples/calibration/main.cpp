// calibration-demo: the calibration run of an imagined 8-channel A/D card.
// The red circle's popup opens pinned at start; Start begins a run.
#include "CalibrationDemo.h"

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("calibration-demo"));
    TCalibrationDemo demo;
    app.SetMainForm(&demo);
    return app.Run();
}
