/*
 * Starts the program: makes the application, sets its identity and icon, then runs the drill on
 * the system's randomness and clock.
 */
#include "program_identity.h"
#include "random_source.h"
#include "run_program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    program_identity::Apply();

    drill::MixingRandom random;
    drill::SystemClock clock;
    return RunProgram(random, clock);
}
