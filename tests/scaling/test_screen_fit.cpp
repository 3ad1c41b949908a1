// The window on a screen too small for it at the scale asked for: the scale
// that fits, and the whole window, frame and all, inside the screen's free
// area. The test's registration gives the offscreen platform a screen of
// 1280 x 1024 pixels with window frames, and the scale factor.

#include "control_factory.h"
#include "form1.h"
#include "screen_fit.h"
#include "scripted.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    void fittingScale_data() {
        QTest::addColumn<double>("asked");
        QTest::addColumn<QSize>("available"); // device pixels
        QTest::addColumn<double>("fitting");
        QTest::newRow("2 on 1280 x 1024: 1.5") << 2.0 << QSize(1280, 1024) << 1.5;
        QTest::newRow("2 on 1920 x 1080: 1.75") << 2.0 << QSize(1920, 1080) << 1.75;
        QTest::newRow("2 on 1920 x 1200: fits") << 2.0 << QSize(1920, 1200) << 2.0;
        QTest::newRow("1.5 on 1280 x 1024: fits") << 1.5 << QSize(1280, 1024) << 1.5;
        QTest::newRow("3 on 3840 x 2160: fits") << 3.0 << QSize(3840, 2160) << 3.0;
        QTest::newRow("2 on 1024 x 768: 1.25") << 2.0 << QSize(1024, 768) << 1.25;
        QTest::newRow("2 on 800 x 600: not below 1") << 2.0 << QSize(800, 600) << 1.0;
        QTest::newRow("1 on 800 x 600: stays 1") << 1.0 << QSize(800, 600) << 1.0;
        // The width limits: (1100 - 8) / 792 is 1.38, the quarter step below 1.25.
        QTest::newRow("2 on 1100 x 1400: 1.25") << 2.0 << QSize(1100, 1400) << 1.25;
    }
    void fittingScale() {
        QFETCH(double, asked);
        QFETCH(QSize, available);
        QFETCH(double, fitting);
        QCOMPARE(screen_fit::FittingScale(asked, available, control_factory::kClientSize), fitting);
    }

    // The program's start: the scale fitted, then the window placed.
    void wholeWindowOnTheScreen() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double asked = screen->devicePixelRatio();
        const QSize device = screen->geometry().size() * asked;
        QCOMPARE(device, QSize(1280, 1024));
        screen_fit::FitScaleToScreen(control_factory::kClientSize);
        const double expected =
            screen_fit::FittingScale(asked, device, control_factory::kClientSize);
        QCOMPARE(screen->devicePixelRatio(), expected);

        ScriptedRandom random(QuestionScript(1, 30, 60, 5, 1));
        FixedClock clock;
        Form1 form(random, clock);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), control_factory::kClientSize);
        const QRect frame = form.frameGeometry();
        QVERIFY2(frame.size() != form.size(), "the platform gave the window no frame");
        QVERIFY2(screen->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(screen->availableGeometry().width())
                                .arg(screen->availableGeometry().height())));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
