/*
 * Looks up, once, each control the monkey presses or reads and keeps pointers to them in a
 * FormView, so the checks never search the window on every event. Every lookup runs even after one
 * fails, and any missing control leaves complete false. Pairs are stored at their quantity's
 * PairIndex slot. The progress and mark arrays use indexes 1 to 10, matching the window's control
 * arrays.
 */
#include "form_view.h"

#include "form1.h"
#include "form_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Two lookups: one by a plain object name, one by control array and index.
template <typename Control> Control* Find(const Form1& form, const char* name) {
    return FindControl<Control>(form, QString::fromLatin1(name));
}
template <typename Control> Control* Find(const Form1& form, drill::ControlName array, int index) {
    return FindControl<Control>(form, drill::ControlId{array, index});
}

} // namespace

FormView::FormView(const Form1& form) {
    complete = true;
    // Folds each pointer's non-null test into complete, so a single missing control keeps it false
    // for good.
    const auto note = [this](const QObject* control) { complete = complete && control; };
    for (const drill::Quantity quantity : drill::kPairedQuantities) {
        const drill::QuantityPair& names = *drill::FactsOf(quantity).pair;
        // at() throws if PairIndex gives a slot beyond the array.
        Pair& pair = pairs.at(drill::PairIndex(quantity));
        pair = {quantity, FindControl<QLabel>(form, drill::ControlId{names.label}),
                FindControl<QLineEdit>(form, drill::ControlId{names.box})};
        note(pair.label);
        note(pair.box);
    }
    for (int i = 1; i <= 10; ++i) {
        progressCells[i] = Find<QLineEdit>(form, drill::ControlName::Text1, i);
        markCells[i] = Find<QLineEdit>(form, drill::ControlName::Text2, i);
        note(progressCells[i]);
        note(markCells[i]);
    }
    // Twelve keypad keys, indexes 0 to 11; the monkey treats 10 as clear and 11 as the point.
    for (int index = 0; index < 12; ++index) {
        keypad[index] = Find<QPushButton>(form, drill::ControlName::Command2, index);
        note(keypad[index]);
    }
    entry = Find<QLineEdit>(form, "Text7");
    scoreBox = Find<QLineEdit>(form, "Text12");
    title = Find<QLabel>(form, "Label10");
    message = Find<QLabel>(form, "Label9");
    exitButton = Find<QPushButton>(form, "Command1");
    enterButton = Find<QPushButton>(form, "Command3");
    nextButton = Find<QPushButton>(form, "Command5");
    // The casts let controls of different types share one initializer list.
    for (const QObject* control :
         {static_cast<QObject*>(entry), static_cast<QObject*>(scoreBox),
          static_cast<QObject*>(title), static_cast<QObject*>(message),
          static_cast<QObject*>(exitButton), static_cast<QObject*>(enterButton),
          static_cast<QObject*>(nextButton)}) {
        note(control);
    }
}

bool FormView::IsPairControl(const QObject* control) const {
    return std::any_of(pairs.begin(), pairs.end(), [control](const Pair& pair) {
        return pair.label == control || pair.box == control;
    });
}
