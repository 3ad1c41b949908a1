"""What Orca said, read from its debug log: each utterance is a line
"SPEECH OUTPUT: 'text'" followed by the voice; an utterance that Orca
interrupts ("Interrupting presentation", as when a key is pressed or a window
closes) before it could have been spoken whole was not heard."""

from __future__ import annotations

import re
from dataclasses import dataclass

# An utterance takes about this long to speak, per character: Japanese speech
# at an ordinary rate, about seven characters a second.
SECONDS_PER_CHARACTER = 0.14

_TIMESTAMP = r"(\d\d):(\d\d):(\d\d)\.(\d+)"
# The text is followed by the voice, "{...}" or " ACSS...", or by nothing.
_SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?:\{.*\}|\s.*)?$")
_STAMPED = re.compile(r"^" + _TIMESTAMP + r" - (.*)$")
_INTERRUPT = "Interrupting presentation"


@dataclass
class Utterance:
    text: str
    at: float  # seconds since midnight, as Orca stamped the line before it
    line: int  # index of the line in the log
    cut: bool = False  # interrupted before it could have been spoken whole

    def speaking_seconds(self) -> float:
        return max(0.3, len(self.text) * SECONDS_PER_CHARACTER)


def read_speech(log_text: str) -> list[Utterance]:
    """The utterances of an Orca debug log, in order, each marked cut when an
    interruption follows it sooner than it takes to speak.

    Orca stamps most lines with the time of day; a SPEECH OUTPUT line that has
    no stamp of its own takes the time of the nearest stamped line before it.
    """
    utterances: list[Utterance] = []
    interrupts: list[tuple[int, float]] = []  # (line, time)
    now = 0.0
    for index, raw in enumerate(log_text.splitlines()):
        line = raw
        stamped = _STAMPED.match(raw)
        if stamped:
            h, m, s, frac = stamped.group(1, 2, 3, 4)
            now = int(h) * 3600 + int(m) * 60 + int(s) + float("0." + frac)
            line = stamped.group(5)
        speech = _SPEECH.match(line)
        if speech:
            utterances.append(Utterance(speech.group(1), now, index))
        elif _INTERRUPT in line:
            interrupts.append((index, now))
    for utterance in utterances:
        utterance.cut = any(
            line > utterance.line and stop < utterance.at + utterance.speaking_seconds()
            for line, stop in interrupts
        )
    return utterances
