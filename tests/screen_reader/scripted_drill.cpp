// The drill program as it runs, on questions its caller scripts: for playing
// it under a real screen reader. Each argument is one question,
// "kind,R1,R2,tenths,pattern" (see QuestionScript); the clock stands still.

#include "program_identity.h"
#include "run_program.h"
#include "scripted.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    program_identity::Apply();

    std::vector<double> script;
    for (const QString& question : QApplication::arguments().mid(1)) {
        const QStringList values = question.split(QLatin1Char(','));
        if (values.size() != 5) {
            std::fprintf(stderr, "scripted_drill: '%s' is not kind,R1,R2,tenths,pattern\n",
                         qPrintable(question));
            return 2;
        }
        const std::vector<double> draws =
            QuestionScript(values[0].toInt(), values[1].toInt(), values[2].toInt(),
                           values[3].toInt(), values[4].toInt());
        script.insert(script.end(), draws.begin(), draws.end());
    }
    ScriptedRandom random(script);
    FixedClock clock;
    return RunProgram(random, clock);
}
