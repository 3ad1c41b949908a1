// Every caption whole and every border seen, in the pixels of the real
// window at the scale factor of the test's registration: the unit after each
// quantity's box, the 「点」 after the score box, the banner's caption at its
// corner, the borders of the boxes and keys against the window's black, and a
// long entry copied into a value box shown from its start.

#include "form_harness.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kDarkBlue(0, 0, 192);

double Factor() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// The first device column at or after a window x that nothing drawn before
// x reaches.
int DeviceColumnFrom(double x, double factor) {
    return static_cast<int>(std::ceil(x * factor - 1e-9));
}

// The columns of `image` within `rows` that hold a pixel other than
// `ground`.
QList<bool> InkColumns(const QImage& image, const QColor& ground, int top, int bottom) {
    QList<bool> ink(image.width(), false);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = std::max(0, top); y <= std::min(bottom, image.height() - 1); ++y) {
            if (image.pixelColor(x, y) != ground) {
                ink[x] = true;
                break;
            }
        }
    }
    return ink;
}

// The last run of ink columns, left to right: the caption's last character
// where a blank run lies before it. {-1, -1} when there is no ink.
std::pair<int, int> LastInkRun(const QList<bool>& ink) {
    int right = static_cast<int>(ink.size()) - 1;
    while (right >= 0 && !ink[right]) {
        --right;
    }
    int left = right;
    while (left > 0 && ink[left - 1]) {
        --left;
    }
    return {left, right};
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

  private:
    double factor_ = 1;
    std::unique_ptr<FormHarness> harness_;
    QImage window_;

    template <typename Control> Control* Find(const QString& name) const {
        return harness_->Find<Control>(name);
    }

  private slots:
    // One window for the captions: current, pattern 1, which puts the pairs
    // of I, R1 and E1 on the window.
    void initTestCase() {
        factor_ = Factor();
        harness_ = std::make_unique<FormHarness>(QuestionScript(1, 30, 60, 5, 1));
        harness_->Start();
        window_ = Grab(harness_->form);
    }
    void cleanupTestCase() { harness_.reset(); }

    // The unit after a quantity's box: its ink begins where the box ends, so
    // the box covers none of it, and the window shows all of it.
    void unitBeginsWhereItsBoxEnds_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::newRow("E1, Ｖ") << "Label4"
                                << "Text4";
        QTest::newRow("E2, Ｖ") << "Label6"
                                << "Text9";
        QTest::newRow("R1, Ω") << "Label2"
                               << "Text5";
        QTest::newRow("R2, Ω") << "Label5"
                               << "Text8";
        QTest::newRow("E, Ｖ") << "Label7"
                               << "Text10";
        QTest::newRow("I, Ａ") << "Label3"
                               << "Text6";
    }
    void unitBeginsWhereItsBoxEnds() {
        QFETCH(QString, label);
        QFETCH(QString, box);
        auto* caption = Find<QLabel>(label);
        const auto* valueBox = Find<QLineEdit>(box);
        const QImage alone = Grab(*caption);
        const auto [left, right] = LastInkRun(InkColumns(alone, kBlack, 0, alone.height() - 1));
        QVERIFY2(left >= 0, "the caption shows no unit");
        const int boxEnd = valueBox->geometry().right() + 1 - caption->geometry().left();
        QVERIFY2(left >= DeviceColumnFrom(boxEnd, factor_),
                 qPrintable(QStringLiteral("the unit's ink begins at device column %1, the box "
                                           "ends at %2")
                                .arg(left)
                                .arg(boxEnd * factor_)));
        QVERIFY2(right < alone.width(), "the unit runs out of its label");

        if (SeenOnWindow(*caption)) {
            // On the window, every column of the unit still shows ink.
            const QPoint origin = caption->geometry().topLeft() * factor_;
            const QImage part = window_.copy(QRect(origin, alone.size()));
            const QList<bool> shown = InkColumns(part, kBlack, 0, part.height() - 1);
            for (int x = left; x <= right; ++x) {
                QVERIFY2(shown[x], qPrintable(QStringLiteral("unit column %1 hidden").arg(x)));
            }
        }
    }

    // 「点」 after the score box lands between the box's end and the label's
    // end, whole, and shows on the window.
    void scoreCaptionEndsWithItsCharacterWhole() {
        auto* caption = Find<QLabel>(QStringLiteral("Label8"));
        const auto* score = Find<QLineEdit>(QStringLiteral("Text12"));
        QCOMPARE(caption->text(), QStringLiteral("得点　　　　　　点"));
        const QImage alone = Grab(*caption);
        const auto [left, right] = LastInkRun(InkColumns(alone, kBlack, 0, alone.height() - 1));
        const int boxEnd = score->geometry().right() + 1 - caption->geometry().left();
        QVERIFY2(left >= DeviceColumnFrom(boxEnd, factor_),
                 qPrintable(QStringLiteral("「点」 begins at device column %1, the box ends at %2")
                                .arg(left)
                                .arg(boxEnd * factor_)));
        // Whole: as wide as the character's ink in the label's font.
        QFont font = caption->font();
        font.setPixelSize(qRound(font.pixelSize() * factor_));
        const int inkWidth = QFontMetrics(font).tightBoundingRect(QStringLiteral("点")).width();
        QVERIFY2(std::abs((right - left + 1) - inkWidth) <= 2,
                 qPrintable(QStringLiteral("「点」 is %1 columns wide, its ink %2")
                                .arg(right - left + 1)
                                .arg(inkWidth)));
        QVERIFY(right < alone.width() - 1);

        const QPoint origin = caption->geometry().topLeft() * factor_;
        const QImage part = window_.copy(QRect(origin, alone.size()));
        const QList<bool> shown = InkColumns(part, kBlack, 0, part.height() - 1);
        for (int x = left; x <= right; ++x) {
            QVERIFY2(shown[x], qPrintable(QStringLiteral("column %1 of 「点」 hidden").arg(x)));
        }
        // Before the blank run the caption is drawn as any label draws it.
        QLabel plain(caption->text());
        plain.setFont(caption->font());
        plain.setPalette(caption->palette());
        plain.setAutoFillBackground(true);
        plain.setAlignment(caption->alignment());
        plain.setGeometry(caption->geometry());
        const QImage plainImage = Grab(plain);
        const int beforeBlanks = DeviceColumnFrom(42, factor_);
        QCOMPARE(alone.copy(0, 0, beforeBlanks, alone.height()),
                 plainImage.copy(0, 0, beforeBlanks, plainImage.height()));
    }

    // The banner's caption starts at the corner inside its border, where a
    // caption drawn from the top-left corner starts, and keeps clear of the
    // bottom border.
    void bannerCaptionStartsAtItsCorner() {
        auto* banner = Find<QLabel>(QStringLiteral("Label1"));
        const QImage alone = Grab(*banner);
        const int border = static_cast<int>(std::ceil(factor_));
        const QRect inside = alone.rect().adjusted(border, border, -border, -border);

        QImage expected(alone.size(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(factor_);
        expected.fill(kDarkBlue);
        {
            QPainter painter(&expected);
            painter.setFont(banner->font());
            painter.setPen(QColor(255, 255, 0));
            painter.drawText(banner->contentsRect(), Qt::AlignLeft | Qt::AlignTop, banner->text());
        }
        const auto inkBounds = [&inside](const QImage& image) {
            QRect bounds;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (image.pixelColor(x, y) != kDarkBlue) {
                        bounds |= QRect(x, y, 1, 1);
                    }
                }
            }
            return bounds;
        };
        const QRect shown = inkBounds(alone);
        const QRect drawn = inkBounds(expected);
        QVERIFY2(std::abs(shown.left() - drawn.left()) <= 1 &&
                     std::abs(shown.top() - drawn.top()) <= 1,
                 qPrintable(QStringLiteral("ink at %1,%2, drawn from the corner at %3,%4")
                                .arg(shown.left())
                                .arg(shown.top())
                                .arg(drawn.left())
                                .arg(drawn.top())));
        QVERIFY2(shown.bottom() < inside.bottom(), "the caption touches the bottom border");
    }

    // Text boxes and keys show the platform's border against the window's
    // black: the pixel on the middle of a control's left and top edges is
    // neither the window's black nor the control's inside.
    void borderShows_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("entry box") << "Text7";
        QTest::newRow("score box") << "Text12";
        QTest::newRow("value box of R1") << "Text5";
        QTest::newRow("progress cell") << "Text1(3)";
        QTest::newRow("key ５") << "Command2(5)";
        QTest::newRow("key ８, against ７") << "Command2(8)";
        QTest::newRow("enter button") << "Command3";
        QTest::newRow("exit button") << "Command1";
    }
    void borderShows() {
        QFETCH(QString, control);
        const QWidget* widget = Find<QWidget>(control);
        const QRect place = widget->geometry();
        const QColor inside =
            window_.pixelColor(QPoint(DeviceColumnFrom(place.left() + 5, factor_),
                                      DeviceColumnFrom(place.top() + 5, factor_)));
        const QPoint edges[] = {
            {DeviceColumnFrom(place.left(), factor_),
             DeviceColumnFrom(place.center().y(), factor_)},
            {DeviceColumnFrom(place.center().x(), factor_), DeviceColumnFrom(place.top(), factor_)},
        };
        for (const QPoint& edge : edges) {
            const QColor colour = window_.pixelColor(edge);
            QVERIFY2(colour != kBlack && colour != inside,
                     qPrintable(QStringLiteral("edge pixel %1,%2 is %3, inside %4")
                                    .arg(edge.x())
                                    .arg(edge.y())
                                    .arg(colour.name(), inside.name())));
        }
    }

    // A long entry judged and copied into the answer box shows its start, as
    // the box shows the text with the cursor at its start, not its tail.
    void copiedEntryShowsItsStart() {
        FormHarness harness(QuestionScript(1, 30, 60, 5, 1));
        harness.Start();
        QLineEdit* answerBox = harness.Box(QStringLiteral("Text6"));
        harness.Box(QStringLiteral("Text7"))->setText(QStringLiteral("1234567.891"));
        harness.Click(QStringLiteral("Command3"));
        QCOMPARE(answerBox->text(), QStringLiteral("1234567.891"));
        const QImage shown = Grab(*answerBox);

        answerBox->end(false);
        const QImage tail = Grab(*answerBox);
        answerBox->home(false);
        const QImage start = Grab(*answerBox);
        QVERIFY2(tail != start, "the entry fits its box; the test needs a longer one");
        QCOMPARE(shown, start);
    }
};

QTEST_MAIN(CaptionsTest)
#include "test_captions.moc"
