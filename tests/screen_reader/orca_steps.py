"""A scenario played under the headless Orca as a pupil plays it: steps of
keys, each with the words Orca is to say in answer, every one of them heard
whole. Shared by the tests of the drill program and of its web page.
"""

from __future__ import annotations

import sys
from dataclasses import dataclass, field
from typing import Callable, Sequence

from headless_orca import Desktop, HeadlessOrca, SetUpError

# How long Orca may take to say a step's words.
HEAR_SECONDS = 20


class Whole(str):
    """Words that are to be the whole of an utterance: a live region's text,
    which Orca says as it is, and which a part of another utterance (a
    button's name) must not stand in for."""


def says(words: str, text: str) -> bool:
    return text == words if isinstance(words, Whole) else words in text


@dataclass
class Step:
    """Keys pressed in turn, and the words Orca is to say in answer: each is
    a part of one utterance (or, as Whole, all of it), heard whole. answer:
    the keys type the answer (they are the pupil's digits, not keys of the
    drill's own)."""

    what: str
    keys: list[str]
    hear: list[str] = field(default_factory=list)
    answer: bool = False


def tabs(count: int, back: bool = False) -> list[str]:
    return ["shift+Tab" if back else "Tab"] * count


# xdotool's names of the keys that type a character.
_KEY_NAMES = {".": "period", "-": "minus"}


def typed(text: str) -> list[str]:
    """The keys that type text, one character each."""
    return [_KEY_NAMES.get(character, character) for character in text]


def play(desktop: Desktop, steps: Sequence[Step],
         finish: Callable[[Desktop], list[str]] | None = None) -> list[str]:
    """Plays the steps, printing what Orca said to each; then finish (what
    is to happen after the last step), and then every awaited utterance is
    checked to have been heard whole. Returns the failures."""
    failures = []
    awaited: list[tuple[Step, str, int]] = []  # (step, words, log line)
    mark = 0
    for step in steps:
        if step.keys:
            mark = desktop.mark()
            for key in step.keys:
                desktop.key(key)
        for words in step.hear:
            found = desktop.wait_for_speech(
                lambda text, w=words: says(w, text), HEAR_SECONDS, mark)
            if found is None:
                failures.append(f"{step.what}: Orca did not say 「{words}」")
            else:
                awaited.append((step, words, found.line))
        desktop.settle()
        said = " | ".join(f"「{u.text}」" for u in desktop.speech_since(mark))
        print(f"{step.what} [{' '.join(step.keys) or 'start'}] -> {said}", flush=True)

    if finish is not None:
        failures += finish(desktop)

    # Heard whole: nothing interrupted an awaited utterance before it was
    # spoken, behind what was queued before it.
    by_line = {u.line: u for u in desktop.speech()}
    for step, words, line in awaited:
        if by_line[line].cut:
            failures.append(f"{step.what}: 「{words}」 was cut off before it was heard")
    return failures


def play_under_orca(orca: HeadlessOrca, steps: Sequence[Step],
                    finish: Callable[[Desktop], list[str]] | None = None) -> int:
    """Starts the program under Orca, plays the steps and reports: the exit
    code of the test."""
    try:
        with orca.running() as desktop:
            if desktop.restarts:
                print("Orca attached late and was started again", flush=True)
            failures = play(desktop, steps, finish)
    except SetUpError as error:
        print(f"FAIL: the headless desktop: {error}", file=sys.stderr)
        return 1
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        print(f"(Orca's log and the programs' output: {orca.logs}; set "
              "HEADLESS_ORCA_KEEP=DIR to keep them)", file=sys.stderr)
        return 1
    print("PASS: every step was heard")
    return 0
