#!/usr/bin/python3
"""Makes the web page's two fonts from Debian's IPA gothic faces.

usage: make_fonts.py PAGE_TEXTS_JSON PROPORTIONAL_TTF FIXED_PITCH_TTF LICENCE_SOURCE OUT_DIR

Each face is cut down to the characters that the page can show in it (as the
drill lists them in PAGE_TEXTS_JSON), stored as WOFF2 and renamed: the IPA
Font License lets a derived font be passed on only under a name of its own,
with the licence beside it and a way back to the original. The licence text
is taken from the Debian copyright file of the fonts (LICENCE_SOURCE).
"""

import json
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# The page's faces: for each face of the control table, the family the page
# asks for and the file it loads.
FACES = {
    "Proportional": ("OhmDrill PGothic", "ohmdrill-pgothic.woff2", "ipagp.ttf"),
    "FixedPitch": ("OhmDrill Gothic", "ohmdrill-gothic.woff2", "ipag.ttf"),
}

LICENCE_FILE = "IPA_Font_License_Agreement_v1.0.txt"

# The name records that name the font itself; every one of them, in every
# platform and language, is replaced.
FONT_NAME_IDS = {1, 3, 4, 6, 16, 17, 18, 21, 22}

README = """The fonts in this folder, {families}, are derived programs of the IPA
fonts (the gothic faces of Debian's fonts-ipafont-gothic package): cut down
to the characters that the drill shows, converted to WOFF2 and renamed, as the
IPA Font License Agreement v1.0 asks of a derived program. They are licensed
under that agreement, whose text is {licence} beside this file.

To replace them with the original fonts, install the original IPA gothic
faces (on Debian: apt-get install fonts-ipafont-gothic), convert each to
WOFF2 with fonttools (pyftsubset FONT.ttf --unicodes='*' --flavor=woff2),
and put the results in place of these files under these file names, each made
from the original font named after it:
{files}
or change the font-face rules of the page's style sheet to load the originals.
"""


def licence_text(copyright_file: Path) -> str:
    """The IPA licence as the Debian copyright file holds it: the stand-alone
    paragraph "License: IPA-1" (not the field of that name in the paragraph
    of the font files), with its one-blank indent removed and " ." lines made
    empty."""
    lines = copyright_file.read_text(encoding="utf-8").splitlines()
    start = next(
        i + 1
        for i, line in enumerate(lines)
        if line == "License: IPA-1" and (i == 0 or not lines[i - 1].strip())
    )
    text = []
    for line in lines[start:]:
        if not line.startswith(" "):
            break
        text.append("" if line.strip() == "." else line[1:])
    return "\n".join(text).strip() + "\n"


def rename(font: TTFont, family: str) -> None:
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in FONT_NAME_IDS]
    postscript = family.replace(" ", "-")
    for name_id, value in ((1, family), (3, postscript + "-Subset"), (4, family), (6, postscript)):
        table.setName(value, name_id, 3, 1, 0x409)
        table.setName(value, name_id, 1, 0, 0)


def make_face(source: Path, characters: str, family: str, out: Path) -> None:
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    rename(font, family)
    subset.save_font(font, str(out), options)


def main() -> None:
    texts_json, proportional, fixed_pitch, licence_source, out_dir = sys.argv[1:6]
    texts = json.loads(Path(texts_json).read_text(encoding="utf-8"))
    sources = {"Proportional": Path(proportional), "FixedPitch": Path(fixed_pitch)}
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    for face, (family, file_name, _) in FACES.items():
        make_face(sources[face], texts["faces"][face], family, out / file_name)
    (out / LICENCE_FILE).write_text(licence_text(Path(licence_source)), encoding="utf-8")
    families = " and ".join(family for family, _, _ in FACES.values())
    files = "\n".join(
        f"  {file_name} ({family}): from {original}" for family, file_name, original in FACES.values()
    )
    (out / "README.txt").write_text(
        README.format(families=families, licence=LICENCE_FILE, files=files), encoding="utf-8"
    )


if __name__ == "__main__":
    main()
