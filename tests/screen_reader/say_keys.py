"""By hand: starts a program, or the web page in a browser, under a headless
Orca, presses keys in it and prints what Orca said to each, e.g.

    python3 say_keys.py --window-name NAME [--arg ARG ...] PROGRAM Tab Tab space
    python3 say_keys.py --window-name NAME --page PAGE_DIR --browser firefox \
        --arg 3,60,90,2,4 Tab space

With --page, the arguments are the page's scripted questions, as
serve_page.mjs takes them. Keys are xdotool's names; keys joined by a blank
("KP_Add KP_Add") are pressed as a double press.
"""

from __future__ import annotations

import sys
from pathlib import Path
from typing import Sequence

from browser_page import BROWSERS, PageInBrowser
from headless_orca import Desktop, HeadlessOrca, run
from orca_speech import Utterance


def transcript(desktop: Desktop, keys: Sequence[str]) -> list[tuple[str, list[Utterance]]]:
    """Presses each key in turn, waiting until Orca is quiet after it, and
    returns what Orca said to each."""
    said = []
    for key in keys:
        mark = desktop.mark()
        desktop.key(key)
        desktop.settle()
        said.append((key, desktop.speech_since(mark)))
    return said


def format_transcript(said, opening: list[Utterance] | None = None) -> str:
    lines = []
    if opening is not None:
        lines.append("(start) -> " + " | ".join(_shown(u) for u in opening))
    for key, utterances in said:
        lines.append(f"{key} -> " + " | ".join(_shown(u) for u in utterances))
    return "\n".join(lines)


def _shown(utterance: Utterance) -> str:
    return f"「{utterance.text}」" + (" (cut)" if utterance.cut else "")


def main(argv: Sequence[str]) -> int:
    import argparse
    parser = argparse.ArgumentParser(
        description="Starts PROGRAM under a headless Orca, presses KEYs and "
                    "prints what Orca said to each.")
    parser.add_argument("--window-name", required=True)
    parser.add_argument("--arg", action="append", default=[],
                        help="an argument for PROGRAM, or a question of the "
                             "page (repeat for more)")
    parser.add_argument("--page", type=Path,
                        help="the page built for the tests, opened in --browser")
    parser.add_argument("--browser", choices=sorted(BROWSERS), default="firefox")
    parser.add_argument("words", nargs="*", metavar="[PROGRAM] KEY",
                        help="the program (not with --page), then the keys")
    args = parser.parse_args(argv)
    args.program, args.keys = (None, args.words) if args.page else (
        args.words[0] if args.words else parser.error("PROGRAM is missing"),
        args.words[1:])

    def scenario(run_dir: Path) -> int:
        if args.page:
            page = PageInBrowser(args.browser, args.page.resolve(), args.arg, run_dir)
            orca = HeadlessOrca(run_dir, page.command, args.window_name,
                                helpers=[page.start_server])
        else:
            orca = HeadlessOrca(run_dir, [args.program, *args.arg], args.window_name)
        with orca.running() as desktop:
            opening = desktop.speech()
            said = transcript(desktop, args.keys)
            print(format_transcript(said, opening))
            if desktop.restarts:
                print(f"(Orca was started {desktop.restarts + 1} times)")
        return 0

    return run(scenario)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
