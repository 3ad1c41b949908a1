"""The drill's web page played by keyboard under the real Orca, in a real
browser window, as a pupil who cannot see plays it: what Orca speaks, and
that it is heard whole.

The page runs on scripted questions, the desktop test's two, again from the
first once they run out. Question 1 is answered wrong through the keypad,
each press heard, and judged by Enter in the entry box, then right by typing
and Enter; the next button brings question 2. Question 2 is played as a
pupil who types the answer plays every question: back to the entry, the
answer typed, Enter, then the next button. The exit button ends the drill
with the final score.

What the pupil presses, and what Orca does with it: Orca reads the page in
browse mode and switches to focus mode by itself on the entry box, so that
digits and Enter reach the page; on a button it switches back to browse
mode, where Tab, Space and Enter still reach the page. The focus starts in
the entry box, and a judgement leaves it there; the next button leaves it on
that button. Past the last control of the page Tab would go on into the
browser's own controls, so the keypad is reached backwards from the entry
box, and the exit button, first on the page, through Orca's browse mode:
Control+Home to the top of the page, then B to its first button.

Played that way, a question takes four keys beyond the answer's digits:
Shift+Tab to the entry box, Enter, Tab to the next button, Space (three for
question 1, whose focus starts in the entry box). The test prints the count.

    python3 test_orca_page.py firefox|chromium PAGE_DIR

PAGE_DIR: the page built for the tests (web/build.sh ... --for-tests).
"""

from __future__ import annotations

import sys
from pathlib import Path

from browser_page import BROWSERS, PageInBrowser
from headless_orca import HeadlessOrca, run
from orca_steps import Step, Whole, play_under_orca, tabs, typed

WINDOW_NAME = "オームの法則"

# Resistance, pattern 4: R1 = 60 and R2 = 90 at 0.2 A, so E1 = 12; R1 asked.
# Current, pattern 3: R2 = 60 and E2 = 30 given; I = 0.5 asked.
QUESTIONS = ["3,60,90,2,4", "1,30,60,5,3"]

# The page's Tab order is the exit button, the keypad by index 0 to 11, the
# enter button, the entry, the next button and the score.
QUESTION_1 = [
    Step("question 1 is announced", [],
         [Whole("第1問　抵抗を求めよう。Ｅ１ 12 Ｖ、Ｉ 0.2 Ａ。Ｒ１を求めよう")]),
    # Buttons are named for the ear, without the blanks that spread their
    # captions out ("入　　力").
    Step("back to the enter button", tabs(1, back=True), ["入力"]),
    Step("on back to the keypad's １", tabs(11, back=True), ["１"]),
    # Each press is answered by the live region with the entry as it will
    # be judged, without moving the focus.
    Step("１ pressed, heard", ["space"], [Whole("１")]),
    Step("to ５", tabs(4), ["５"]),
    Step("５ pressed, heard with what came before", ["space"], [Whole("１５")]),
    Step("back to ０", tabs(5, back=True), ["０"]),
    Step("０ pressed, the whole entry heard", ["space"], [Whole("１５０")]),
    # Tabbed to, the entry's text is read and then said selected.
    Step("on to the entry, read whole", tabs(13), [" 1 5 0 selected"]),
    Step("a wrong answer is judged by Enter, with the correct value", ["Return"],
         [Whole("不正解、正解は 60")]),
    Step("the right answer typed", typed("60"), answer=True),
    Step("a right answer is judged by Enter, with the score", ["Return"],
         [Whole("正解。得点 10 点")]),
    Step("to the next button", tabs(1), ["次の問題"]),
    Step("question 2 is announced", ["space"],
         [Whole("第2問　電流を求めよう。Ｒ２ 60 Ω、Ｅ２ 30 Ｖ。Ｉを求めよう")]),
]

# Question 2, from its announcement to the next question's, as a pupil who
# types plays every question.
QUESTION_2 = [
    Step("back to the entry", tabs(1, back=True), ["解答欄"]),
    Step("the answer typed", typed("0.5"), answer=True),
    Step("judged by Enter, with the score", ["Return"], [Whole("正解。得点 20 点")]),
    Step("to the next button", tabs(1), ["次の問題"]),
    Step("question 3 is announced", ["space"],
         [Whole("第3問　抵抗を求めよう。Ｅ１ 12 Ｖ、Ｉ 0.2 Ａ。Ｒ１を求めよう")]),
]

THE_END = [
    Step("to the exit button: the top of the page, its first button",
         ["ctrl+Home", "b"], ["終了"]),
    # The run's end takes the focus to the button that starts a new run.
    Step("the end, with the final score", ["space"],
         [Whole("終了。得点 20 点"), "もう一度"]),
]

STEPS = QUESTION_1 + QUESTION_2 + THE_END


def keys_beyond_answer(steps: list[Step]) -> list[str]:
    return [key for step in steps if not step.answer for key in step.keys]


def main(argv: list[str]) -> int:
    if len(argv) != 2 or argv[0] not in BROWSERS:
        print(__doc__, file=sys.stderr)
        return 2
    browser, page_dir = argv[0], Path(argv[1]).resolve()
    if not (page_dir / "index.html").exists():
        print(f"FAIL: no page in {page_dir}: build it first", file=sys.stderr)
        return 1

    def scenario(run_dir: Path) -> int:
        page = PageInBrowser(browser, page_dir, QUESTIONS, run_dir)
        # Attached in time, Orca hears the page from its first question on.
        orca = HeadlessOrca(run_dir, page.command, WINDOW_NAME,
                            first_words=STEPS[0].hear[0], helpers=[page.start_server])
        code = play_under_orca(orca, STEPS)
        keys = keys_beyond_answer(QUESTION_2)
        print(f"keys a pupil presses for a question beyond the answer: {len(keys)} "
              f"({' '.join(keys)})")
        return code

    return run(scenario)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
