/*
 * Fits the scale to the screen before the window exists, then builds and shows the drill window
 * and runs the event loop. The queued connection makes quit run from the event loop after the
 * handler that emitted programEnded has returned.
 */
#include "run_program.h"

#include "control_factory.h"
#include "form1.h"
#include "screen_fit.h"
#include "startup_probe.h"

#include <QApplication>

int RunProgram(drill::RandomSource& random, const drill::Clock& clock) {
    screen_fit::FitScaleToScreen(control_factory::kClientSize);
    Form1 form(random, clock);
    QObject::connect(&form, &Form1::programEnded, qApp, &QApplication::quit, Qt::QueuedConnection);
    startup_probe::ReportFirstPaint(form, [&form] { return form.QuestionOnScreen(); });
    form.show();
    return QApplication::exec();
}
