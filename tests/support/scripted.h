#pragma once

#include "scripted_random.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using drill::FixedClock;
using drill::ScriptedRandom;

// The u values that make DrawQuestion produce a given question: the kind
// (1 to 3), R1 and R2 in ohms (10 to 90), the current in tenths of an ampere
// (1 to 10) and the pattern (1 to 5), one draw each.
inline std::vector<double> QuestionScript(int kind, int r1, int r2, int tenths, int pattern) {
    const double kindU[] = {0, 0.2, 0.6, 0.9};
    return {kindU[kind], (r1 / 10 + 0.5) / 10.0, (r2 / 10 + 0.5) / 10.0, (tenths + 0.5) / 11.0,
            (pattern - 1 + 0.5) / 15.0};
}

// The draws of several questions, one QuestionScript per question, in the
// order the drill makes them.
inline std::vector<double> Questions(std::initializer_list<std::vector<double>> questions) {
    std::vector<double> script;
    for (const std::vector<double>& question : questions) {
        script.insert(script.end(), question.begin(), question.end());
    }
    return script;
}
