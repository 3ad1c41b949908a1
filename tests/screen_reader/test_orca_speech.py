"""Reading what Orca said out of its debug log: the utterances with their
texts, and which of them an interruption cut before they were spoken."""

import unittest

from orca_speech import read_speech

# Lines as Orca 43 writes them: a spoken text, then its voice either straight
# after the closing quote or after a blank (key echo).
LOG = """\
19:17:29.599039 - SPEECH OUTPUT: 'Screen reader on.'{'established': False}
19:17:30.133656 - SPEECH OUTPUT: 'オームの法則（直列） フレーム.'{'established': False}
19:17:32.088243 - DEFAULT: Interrupting presentation
19:17:32.093314 - SPEECH OUTPUT: 'tab ' {'established': False}
19:17:32.353853 - SPEECH OUTPUT: '０ プッシュボタン.'{'established': False}
SPEECH OUTPUT: '通知 不正解、正解は 0.7'
19:17:33.953732 - EVENT MANAGER: a line of Orca's own
19:17:34.000000 - SPEECH OUTPUT: '終了。得点 70 点'{'established': False}
19:17:34.100000 - DEFAULT: Interrupting presentation
19:17:40.000000 - SPEECH OUTPUT: 'it's a quote' {'established': False}
20:10:08.313658 - SPEECH OUTPUT: 'Ｅ１＝　　　Ｖ 12'[{'established': False}]
"""


class ReadSpeech(unittest.TestCase):
    def test_texts_in_order(self):
        self.assertEqual(
            [u.text for u in read_speech(LOG)],
            ["Screen reader on.", "オームの法則（直列） フレーム.", "tab ",
             "０ プッシュボタン.", "通知 不正解、正解は 0.7", "終了。得点 70 点",
             "it's a quote", "Ｅ１＝　　　Ｖ 12"])

    def test_cut_by_interruption_before_spoken_whole(self):
        cases = [
            # (text, cut): an interruption before the utterance has been
            # spoken, behind those queued before it, cuts it; one after it
            # has been spoken, or one before it was said, does not.
            ("Screen reader on.", False),
            # Queued behind the 2.4 s of "Screen reader on.", it had begun
            # only 0.1 s before the key that cut it.
            ("オームの法則（直列） フレーム.", True),
            ("tab ", False),
            ("０ プッシュボタン.", False),
            # Queued behind the button, not yet spoken when the window closed.
            ("通知 不正解、正解は 0.7", True),
            # The window closed 0.1 s after the final score.
            ("終了。得点 70 点", True),
            ("it's a quote", False),
        ]
        utterances = {u.text: u for u in read_speech(LOG)}
        for text, cut in cases:
            with self.subTest(text=text):
                self.assertEqual(utterances[text].cut, cut)

    def test_utterances_are_spoken_one_after_another(self):
        utterances = {u.text: u for u in read_speech(LOG)}
        self.assertEqual(utterances["０ プッシュボタン."].start, utterances["tab "].end)
        # After an interruption the next utterance is spoken at once.
        self.assertEqual(utterances["tab "].start, utterances["tab "].at)

    def test_unstamped_line_takes_the_time_before_it(self):
        utterances = {u.text: u for u in read_speech(LOG)}
        self.assertEqual(utterances["通知 不正解、正解は 0.7"].at,
                         utterances["０ プッシュボタン."].at)


if __name__ == "__main__":
    unittest.main()
