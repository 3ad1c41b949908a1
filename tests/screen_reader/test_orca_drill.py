"""A question of the drill played by keyboard under the real Orca, as a pupil
who cannot see plays it: what Orca speaks, and that it is heard whole.

The drill runs on two scripted questions. Question 1 asks for R1 from E1 and
I; it is answered wrong through the keypad, each press heard, and judged by
Enter in the entry box, then right by typing into the entry and Enter. The
next button brings question 2, whose givens R2 and E2 question 1
did not show: the pupil reviews the window line by line with Orca's flat
review and asks the standing of the run of its status-bar command. The
score is read by tabbing to it, and the exit button ends the drill with the
final score.

    python3 test_orca_drill.py PATH/TO/scripted_drill
"""

from __future__ import annotations

import subprocess
import sys
from pathlib import Path

from headless_orca import Desktop, HeadlessOrca, run
from orca_steps import Step, play_under_orca, tabs

WINDOW_NAME = "オームの法則"

# Resistance, pattern 4: R1 = 60 and R2 = 90 at 0.2 A, so E1 = 12; R1 asked.
# Current, pattern 3: R2 = 60 and E2 = 30 given; I = 0.5 asked.
QUESTIONS = ["3,60,90,2,4", "1,30,60,5,3"]


# The focus starts on the entry box; the Tab order is the exit button, the
# keypad by index 0 to 11, the enter button, the entry, the next button and
# the score, and round again.
STEPS = [
    Step("question 1 is announced", [],
         ["第1問　抵抗を求めよう。Ｅ１ 12 Ｖ、Ｉ 0.2 Ａ。Ｒ１を求めよう"]),
    Step("to the keypad's １", tabs(5), ["１"]),
    # Each press is answered with the entry as it will be judged, without
    # moving the focus.
    Step("１ pressed, heard", ["space"], ["１"]),
    Step("to ５", tabs(4), ["５"]),
    Step("５ pressed, heard with what came before", ["space"], ["１５"]),
    Step("back to ０", tabs(5, back=True), ["０"]),
    Step("０ pressed, the whole entry heard", ["space"], ["１５０"]),
    # Tabbed to, the entry's text is read and then said selected, each time
    # whole: a text box that loses its last character says " 1 5  selected".
    Step("back to the entry, read whole", tabs(4, back=True), [" 1 5 0 selected"]),
    Step("a wrong answer is judged by Enter, with the correct value", ["Return"],
         ["不正解、正解は 60"]),
    Step("the right answer typed", ["6", "0"]),
    Step("a right answer is judged by Enter, with the score", ["Return"],
         ["正解。得点 10 点"]),
    Step("to the next button", tabs(1), ["次の問題"]),
    Step("question 2 is announced", ["space"],
         ["第2問　電流を求めよう。Ｒ２ 60 Ω、Ｅ２ 30 Ｖ。Ｉを求めよう"]),
    # Flat review, line by line from the top: the banner's line, then the
    # row of E1 and E2, …, the row of R1 and R2.
    Step("flat review from the top", ["Insert+KP_Home"], ["電流を求めよう"]),
    Step("flat review, the row of E2", ["KP_Page_Up"], ["Ｅ２＝　　　Ｖ 30"]),
    Step("flat review, three lines on", ["KP_Page_Up"] * 3),
    Step("flat review, the row of R2", ["KP_Page_Up"], ["Ｒ２＝　　　Ω 60"]),
    Step("the status bar on request", ["Insert+KP_Enter Insert+KP_Enter"],
         ["第2問　得点 10 点"]),
    Step("the score is read whole", tabs(1), ["10 selected"]),
    Step("to the exit button", tabs(1), ["終了"]),
    Step("the end, with the final score", ["space"], ["終了。得点 10 点"]),
]

# The program ends by itself after the final words.
END_SECONDS = 15


def program_ends(desktop: Desktop) -> list[str]:
    """The window stays for the final words, then the program ends by
    itself."""
    try:
        code = desktop.program.wait(END_SECONDS)
    except subprocess.TimeoutExpired:
        return [f"the program was still running {END_SECONDS} s after the end"]
    return [f"the program ended with {code}"] if code != 0 else []


def main(argv: list[str]) -> int:
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    program = str(Path(argv[0]).resolve())

    def scenario(run_dir: Path) -> int:
        # Attached in time, Orca hears the program from its first words on.
        orca = HeadlessOrca(run_dir, [program, *QUESTIONS], WINDOW_NAME,
                            first_words=STEPS[0].hear[0])
        return play_under_orca(orca, STEPS, finish=program_ends)

    return run(scenario)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
