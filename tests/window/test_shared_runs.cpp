// Whole drills on the real window, from the cases that the web page's tests
// play too (tests/shared/drill_runs.json): the same questions, presses and
// typing, and the same texts expected after each step. What only a page does
// (its end screen and a new run) is left to the page's tests; the window
// ends the program instead.

#include "form_harness.h"
#include "seen_on_window.h"
#include "spoken_labels.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

QJsonObject SharedCases() {
    QFile file(QStringLiteral(OHM_DRILL_SHARED_RUNS));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", OHM_DRILL_SHARED_RUNS);
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The draws of a run's questions, in order and then again from the first,
// for as many questions as a run can make.
std::vector<double> ScriptOf(const QJsonArray& questions) {
    std::vector<double> script;
    for (int made = 0; made < 10; ++made) {
        const QJsonArray q = questions[made % questions.size()].toArray();
        const std::vector<double> draws =
            QuestionScript(q[0].toInt(), q[1].toInt(), q[2].toInt(), q[3].toInt(), q[4].toInt());
        script.insert(script.end(), draws.begin(), draws.end());
    }
    return script;
}

// What a control shows: a label's caption or a text box's text.
QString TextOf(const FormHarness& harness, const QString& name) {
    if (auto* box = FindControl<QLineEdit>(harness.form, name)) {
        return box->text();
    }
    return harness.Label(name)->text();
}

QStringList CellTexts(const FormHarness& harness, const char* array) {
    QStringList texts;
    for (int i = 1; i <= 10; ++i) {
        texts << harness.Box(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i))->text();
    }
    return texts;
}

QStringList Strings(const QJsonValue& value) {
    QStringList strings;
    for (const QJsonValue& item : value.toArray()) {
        strings << item.toString();
    }
    return strings;
}

// Types at the end of the entry box, as a keyboard or an input method does.
void Type(const FormHarness& harness, const QString& text) {
    QLineEdit* entry = harness.Box(QStringLiteral("Text7"));
    entry->setFocus();
    entry->end(false);
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(entry, &event);
}

// Checks every expectation of a step; `where` names the step in a failure.
bool Expected(const FormHarness& harness, const QJsonObject& expect, const QSignalSpy& ended,
              const QString& where) {
    for (auto it = expect.begin(); it != expect.end(); ++it) {
        const QString key = it.key();
        const QString at = where + QStringLiteral(", ") + key;
        if (key == QLatin1String("shown") || key == QLatin1String("hidden")) {
            for (const QString& name : Strings(it.value())) {
                const bool seen = SeenOnWindow(*FindControl<QWidget>(harness.form, name));
                if (seen != (key == QLatin1String("shown"))) {
                    qWarning("%s: %s", qPrintable(at), qPrintable(name));
                    return false;
                }
            }
        } else if (key == QLatin1String("progress") || key == QLatin1String("marks")) {
            const QStringList cells =
                CellTexts(harness, key == QLatin1String("progress") ? "Text1" : "Text2");
            if (!QTest::qCompare(cells, Strings(it.value()), qPrintable(at), "expected", __FILE__,
                                 __LINE__)) {
                return false;
            }
        } else if (key == QLatin1String("announcement")) {
            const QString said = harness.form.findChild<AnnouncementLabel*>()->text();
            if (!QTest::qCompare(said, it.value().toString(), qPrintable(at), "expected", __FILE__,
                                 __LINE__)) {
                return false;
            }
        } else if (key == QLatin1String("run")) {
            const bool over = it.value().toString() == QLatin1String("ended");
            if (!QTest::qCompare(ended.count(), over ? 1 : 0, qPrintable(at), "expected", __FILE__,
                                 __LINE__)) {
                return false;
            }
        } else if (key == QLatin1String("focused")) {
            const QWidget* focused = QApplication::focusWidget();
            const QString name = focused != nullptr ? focused->objectName() : QString();
            if (!QTest::qCompare(name, it.value().toString(), qPrintable(at), "expected", __FILE__,
                                 __LINE__)) {
                return false;
            }
        } else if (key == QLatin1String("finalScore") || key == QLatin1String("newRun")) {
            continue; // the page's end screen
        } else if (!QTest::qCompare(TextOf(harness, key), it.value().toString(), qPrintable(at),
                                    "expected", __FILE__, __LINE__)) {
            return false;
        }
    }
    return true;
}

} // namespace

class TestSharedRuns : public QObject {
    Q_OBJECT

  private slots:
    void playsTheSharedRun_data();
    void playsTheSharedRun();
};

void TestSharedRuns::playsTheSharedRun_data() {
    QTest::addColumn<QJsonObject>("run");
    for (const QJsonValue& run : SharedCases()[QStringLiteral("runs")].toArray()) {
        QTest::newRow(qPrintable(run[QStringLiteral("name")].toString())) << run.toObject();
    }
}

void TestSharedRuns::playsTheSharedRun() {
    QFETCH(QJsonObject, run);
    FormHarness harness(ScriptOf(run[QStringLiteral("questions")].toArray()));
    harness.clock.Set(SharedCases()[QStringLiteral("timeOfDay")].toString().toStdString());
    QSignalSpy ended(&harness.form, &Form1::programEnded);
    harness.Start();
    QVERIFY(Expected(harness, run[QStringLiteral("start")].toObject(), ended, "start"));

    int number = 0;
    for (const QJsonValue& stepValue : run[QStringLiteral("steps")].toArray()) {
        const QJsonObject step = stepValue.toObject();
        const QString where =
            QStringLiteral("step %1 %2").arg(++number).arg(step[QStringLiteral("note")].toString());
        const QStringList presses = Strings(step[QStringLiteral("press")]);
        if (presses.contains(QStringLiteral("NewRun"))) {
            break; // the page starts a new run; the program has ended
        }
        if (step.contains(QStringLiteral("type"))) {
            Type(harness, step[QStringLiteral("type")].toString());
        }
        for (const QString& button : presses) {
            harness.Click(button);
        }
        if (step[QStringLiteral("key")].toString() == QLatin1String("Enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QVERIFY(Expected(harness, step[QStringLiteral("expect")].toObject(), ended, where));
    }
}

QTEST_MAIN(TestSharedRuns)
#include "test_shared_runs.moc"
