"""What Orca said, read from its debug log, and what of it was heard.

Each utterance is a line "SPEECH OUTPUT: 'text'" followed by the voice. Orca
hands its utterances to speech-dispatcher as messages, which are queued and
spoken one after another; when Orca interrupts its presentation ("Interrupting
presentation", as when a key is pressed or a window closes) everything still
queued or being spoken is dropped. An utterance that was not spoken whole by
then was not heard.
"""

from __future__ import annotations

import re
from dataclasses import dataclass

# An utterance takes about this long to speak, per character: Japanese speech
# at an ordinary rate, about seven characters a second.
SECONDS_PER_CHARACTER = 0.14

_TIMESTAMP = r"(\d\d):(\d\d):(\d\d)\.(\d+)"
# The text is followed by the voice, "{...}", "[{...}]" or " ACSS...", or by
# nothing.
_SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*?)'(?:\{.*\}|\[.*\]|\s.*)?$")
_STAMPED = re.compile(r"^" + _TIMESTAMP + r" - (.*)$")
_INTERRUPT = "Interrupting presentation"


@dataclass
class Utterance:
    text: str
    at: float  # when Orca said it: seconds since midnight, as Orca stamps
    line: int  # index of the line in the log
    start: float = 0.0  # when its speaking began, behind what was queued
    end: float = 0.0  # when its speaking ended or would have ended
    cut: bool = False  # interrupted before it was spoken whole

    def speaking_seconds(self) -> float:
        return max(0.3, len(self.text) * SECONDS_PER_CHARACTER)


def read_speech(log_text: str) -> list[Utterance]:
    """The utterances of an Orca debug log, in order, each with the time its
    speaking would take behind the utterances queued before it, and marked
    cut when an interruption came before it was spoken whole.

    Orca stamps most lines with the time of day; a SPEECH OUTPUT line that has
    no stamp of its own takes the time of the nearest stamped line before it.
    """
    utterances: list[Utterance] = []
    queued: list[Utterance] = []
    speaking_until = 0.0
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
            utterance = Utterance(speech.group(1), now, index)
            utterance.start = max(now, speaking_until)
            utterance.end = utterance.start + utterance.speaking_seconds()
            speaking_until = utterance.end
            utterances.append(utterance)
            queued.append(utterance)
        elif _INTERRUPT in line:
            for utterance in queued:
                if utterance.end > now:
                    utterance.cut = True
            queued = []
            speaking_until = now
    return utterances
