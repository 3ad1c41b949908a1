#pragma once

#include "control_table.h"
#include "controls.h"
#include "question.h"

#include <optional>
#include <string>
#include <vector>

// What one operation of the session changes on the screen, in one shape for
// every front end: the desktop window and the web page each apply it with
// one applier and decide nothing of their own.
namespace drill {

// What changes on one control of the control table; what is not set stays.
struct ControlChange {
    ControlId control;
    std::optional<std::string> text; // a label's caption, a box's text
    std::optional<bool> shown;
    std::optional<control_table::Point> place; // its new top-left corner
    std::optional<std::string> spokenName;     // its name for a screen reader
};

// A new question on the screen: the circuit figure cleared and drawn anew,
// then laid out by the procedure of its kind.
struct QuestionShown {
    int questionNo = 0;
    AskedKind kind = AskedKind::Current;
    // The task title, and every pair of a quantity shown or hidden with the
    // text its box is given.
    std::vector<ControlChange> layout;
    // The figure in words, with the question's givens.
    std::string figureDescription;
};

// The run is over: the final score, for a front end that shows it.
struct RunEnd {
    std::string scoreText; // "得点 70 点"
};

struct ScreenChange {
    // In the order they are to be applied; a new question's layout follows.
    std::vector<ControlChange> controls;
    std::optional<QuestionShown> question;
    std::optional<RunEnd> end;
    // Where the run stands, for a screen reader's status-bar command:
    // "第3問　得点 20 点".
    std::optional<std::string> status;
    // Said politely by a screen reader, wherever the focus is.
    std::optional<std::string> announcement;
    // The control a judgement is signalled on, for screen readers that take
    // alerts: the mark cell after a right answer, the answer message after a
    // wrong one.
    std::optional<ControlId> alert;
    // The control that takes the focus.
    std::optional<ControlId> focus;

    // The change of a control, made on first use; later settings of the same
    // control join it.
    ControlChange& Of(ControlId control);
    // Nothing changes.
    bool Empty() const;
};

} // namespace drill
