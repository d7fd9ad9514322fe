// The baseline of bench_startup: the least a Qt widgets program does to put
// a main window on the screen. Built on its own and linked to QtWidgets
// only, so that the start-up ratio compares Pavrik with a program that loads
// nothing else; it reports like the bench's Pavrik child and quits after its
// first paint.

#include "firstpaint.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    firstpaint::Phases phases;
    phases.sinceMain.start();
    QApplication application(argc, argv);
    phases.application = firstpaint::millisecondsOf(phases.sinceMain);
    QMainWindow window;
    phases.window = firstpaint::millisecondsOf(phases.sinceMain);
    return firstpaint::showAndReport(application, window, phases);
}
