#!/usr/bin/env python3
"""Where start-up goes, in instructions: reads the callgrind profiles that
bench/startup-profile.sh records (from the start of each program to its first
paint) and prints Markdown tables.

usage: startup_profile.py PROFILE_DIR

For each platform the directory holds, per program (drill, label, bare):
  PROGRAM-PLATFORM.callgrind      the whole run, each function split by its
                                  chain of callers (--separate-callers)
  PROGRAM-PLATFORM.engines.log    valgrind's messages and the toolkit's font
                                  requests, interleaved, from a second run
                                  that counts only inside the creation of font
                                  engines and dumps after each
  PROGRAM-PLATFORM.engines.N      one of those dumps per font engine

Every instruction of a run falls into exactly one group: the first group in
GROUPS whose marker names a function anywhere in the instruction's chain of
callers. Specific work (a glyph, a font engine, the text machinery) is listed
before the phases that cause it (creating the controls, the first paint), so a
phase's row is what it costs besides the fonts and text it asks for.
"""

import collections
import os
import re
import sys

PROGRAMS = [
    ("drill", "drill"),
    ("label", "one-label window"),
    ("bare", "bare window"),
]
PLATFORMS = [("xcb", "Xvfb"), ("offscreen", "offscreen")]

# (row, marker): a regular expression over function names, matched against
# each function in the chain of callers of an instruction.
GROUPS = [
    ("Glyph images drawn (hinted, emboldened, rasterised)", r"^QFontEngineFT::loadGlyphFor\("),
    ("Glyph metrics for layout (hinted outlines)", r"^QFontEngineFT::(loadGlyph|recalcAdvances)\("),
    ("Font engines: one per face, size and weight (fontconfig's settings for each)",
     r"^QFontDatabasePrivate::(loadEngine|findFont)\("),
    ("Fallback faces of a family (fontconfig's sorted list)",
     r"^QFontconfigDatabase::fallbacksForFamily"),
    ("Font configuration read (fontconfig's files)", r"^FcInit(LoadConfigAndFonts)?$"),
    ("Installed faces listed for the toolkit", r"^QFontconfigDatabase::populateFontDatabase"),
    ("Text layout, shaping and drawing (besides glyphs and engines)",
     r"^(QTextEngine|QTextLayout|QTextLine|QWidgetLineControl)::|^QPainter::drawText|"
     r"^QPainter::drawTextItem|^QRasterPaintEngine::(drawTextItem|drawCachedGlyphs)|"
     r"^QFontMetrics(F)?::|^hb_"),
    ("Accessibility (interfaces, names, events)",
     r"^QAccessible|^accessibility::|^Form1::DescribeForScreenReaders|"
     r"^QWidget::setAccessible(Name|Description)"),
    ("Window icon and program identity",
     r"^program_identity::|^QXcbWindow::setWindowIcon|^QIcon::|^QPixmapIconEngine::"),
    ("The circuit figure", r"^figure_drawing::|^DrawingSurface::|^Form1::paintEvent"),
    ("The first question (session, Form_Load, Form_Activate)",
     r"^Form1::(Form_Load|Form_Activate|NewQuestion)|^drill::Session::"),
    ("Creating the controls (widgets, fonts set, texts set)",
     r"^Form1::CreateControls|^control_factory::CreateControl|^QLabel::QLabel|"
     r"^QWidget::setFont|^QLabel::setText"),
    ("Showing the window (native window, polish)", r"^QWidget::show\(\)"),
    ("First layout and paint (styles, frames, backgrounds, flush)",
     r"^QWidgetRepaintManager::|^QWidgetPrivate::(syncBackingStore|drawWidget)|"
     r"^QBackingStore::flush"),
    ("Toolkit start (QApplication: platform, display, style)", r"^QApplication::QApplication\("),
    ("The window's own set-up (palette, tab order, bindings, place)",
     r"^Form1::Form1\(|^screen_fit::"),
    ("Event loop and window-system events", r"^Q(Core|Gui)?Application::exec"),
    ("main, the rest", r"^main$"),
]
BEFORE_MAIN = "Loading and linking the libraries (before main)"

NO_ENGINE_BELOW = 100_000
GLYPH_LOAD = re.compile(r"^QFontEngineFT::loadGlyph\(")
ENGINE_SETUP = re.compile(r"^QFontconfigDatabase::setupFontEngine")


def read_profile(path):
    """Self cost per function context, and the calls into each context."""
    names = {"fn": {}, "ob": {}, "fl": {}}
    kind = {"fn": "fn", "cfn": "fn", "ob": "ob", "cob": "ob",
            "fl": "fl", "fi": "fl", "fe": "fl", "cfi": "fl", "cfl": "fl"}
    compressed = re.compile(r"\((\d+)\)(?: (.*))?$")

    def name(key, value):
        table = names[kind[key]]
        match = compressed.match(value)
        if not match:
            return value
        if match.group(2) is not None:
            table[match.group(1)] = match.group(2)
        return table[match.group(1)]

    own = collections.Counter()
    calls_into = collections.Counter()
    fn = callee = None
    in_call = False
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            head = line[:1]
            if head.isdigit() or head in "+-*":
                fields = line.split()
                if in_call:
                    in_call = False  # the inclusive cost of the call: not own cost
                elif len(fields) > 1:
                    own[fn] += int(fields[1])
                continue
            key, sep, value = line.rstrip("\n").partition("=")
            if not sep:
                continue
            if key == "fn":
                fn = name(key, value)
            elif key == "cfn":
                callee = name(key, value)
            elif key == "calls":
                calls_into[callee] += int(value.split()[0])
                in_call = True
            elif key in kind:
                name(key, value)
    return own, calls_into


def chain_of(context):
    # "f'caller'caller's caller", with "'2" marking a recursion level.
    return [part for part in context.split("'") if part and not part.isdigit()]


class Grouping:
    def __init__(self):
        self.markers = [(row, re.compile(pattern)) for row, pattern in GROUPS]
        self.memo = {}

    def groups_of(self, function):
        found = self.memo.get(function)
        if found is None:
            found = {i for i, (_, marker) in enumerate(self.markers) if marker.search(function)}
            self.memo[function] = found
        return found

    def row_of(self, context):
        chain = chain_of(context)
        if "main" not in chain:
            return BEFORE_MAIN
        hits = set()
        for function in chain:
            hits |= self.groups_of(function)
        return self.markers[min(hits)][0]


def summarise(path, grouping):
    own, calls_into = read_profile(path)
    rows = collections.Counter()
    for context, cost in own.items():
        rows[grouping.row_of(context)] += cost
    counts = collections.Counter()
    for context, n in calls_into.items():
        chain = chain_of(context)
        if not chain:
            continue
        if GLYPH_LOAD.search(chain[0]):
            images = any(f.startswith("QFontEngineFT::loadGlyphFor(") for f in chain)
            counts["glyph images" if images else "glyph metrics"] += n
        elif ENGINE_SETUP.search(chain[0]):
            counts["engines"] += n
    return sum(own.values()), rows, counts


def read_engines(log_path):
    """Each font engine made, in order: its request and its instructions."""
    engines = []
    request = {}
    directory = os.path.dirname(log_path)
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            for key in ("family", "weight", "pixelSize"):
                match = re.match(r"\s+%s: (.*?)(?: \[|,|$)" % key, line)
                if match:
                    request[key] = match.group(1).strip()
            dump = re.search(r"Dump to (\S+)", line)
            if dump:
                cost = 0
                dump_path = os.path.join(directory, os.path.basename(dump.group(1)))
                with open(dump_path, encoding="utf-8", errors="replace") as part:
                    for part_line in part:
                        if part_line.startswith("summary:"):
                            cost = int(part_line.split()[1])
                weight = int(request.get("weight", "400") or 400)
                engines.append((
                    "%s %s px %s" % (request.get("family", "?"), request.get("pixelSize", "?"),
                                     "bold" if weight >= 600 else "regular"),
                    cost))
    # Asking for a name that is only an alias ("Sans Serif") makes no engine
    # and costs next to nothing; an engine costs a million or more.
    return [(label, cost) for label, cost in engines if cost >= NO_ENGINE_BELOW]


def millions(n):
    return "%.2f M" % (n / 1e6)


def group_table(directory, platform, grouping):
    found = {}
    for program, _ in PROGRAMS:
        path = os.path.join(directory, "%s-%s.callgrind" % (program, platform))
        if os.path.exists(path):
            found[program] = summarise(path, grouping)
    if not found:
        return []
    columns = [(p, title) for p, title in PROGRAMS if p in found]
    out = ["| Group | " + " | ".join(title for _, title in columns) +
           (" | drill − one-label |" if "drill" in found and "label" in found else " |"),
           "|---|" + "---:|" * len(columns) +
           ("---:|" if "drill" in found and "label" in found else "")]
    order = [BEFORE_MAIN] + [row for row, _ in GROUPS]
    for row in order:
        cells = [found[p][1][row] for p, _ in columns]
        if not any(cells):
            continue
        line = "| %s | %s |" % (row, " | ".join(millions(c) for c in cells))
        if "drill" in found and "label" in found:
            line += " %s |" % millions(found["drill"][1][row] - found["label"][1][row])
        out.append(line)
    totals = [found[p][0] for p, _ in columns]
    line = "| **Total, start to first paint** | %s |" % " | ".join(
        "**%s**" % millions(t) for t in totals)
    if "drill" in found and "label" in found:
        line += " **%s** (%.2fx) |" % (millions(found["drill"][0] - found["label"][0]),
                                      found["drill"][0] / found["label"][0])
    out.append(line)
    counts = []
    for p, title in columns:
        c = found[p][2]
        counts.append("%s: %d font engines, %d glyph metrics, %d glyph images" % (
            title, c["engines"], c["glyph metrics"], c["glyph images"]))
    out.append("")
    out.append("Counted: " + "; ".join(counts) + ".")
    return out


def engine_table(directory, platform):
    out = []
    for program, title in PROGRAMS:
        log = os.path.join(directory, "%s-%s.engines.log" % (program, platform))
        if not os.path.exists(log):
            continue
        engines = read_engines(log)
        if not engines:
            continue
        out.append("")
        out.append("Font engines of the %s, in the order made (%d, %s in all):" % (
            title, len(engines), millions(sum(c for _, c in engines))))
        out.append("")
        out.append("| Face, size, weight | Instructions |")
        out.append("|---|---:|")
        for label, cost in engines:
            out.append("| %s | %s |" % (label, millions(cost)))
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: startup_profile.py PROFILE_DIR")
    directory = sys.argv[1]
    grouping = Grouping()
    for platform, title in PLATFORMS:
        table = group_table(directory, platform, grouping)
        if not table:
            continue
        print()
        print("### %s: instructions from start to first paint, by group" % title)
        print()
        print("\n".join(table))
        print("\n".join(engine_table(directory, platform)))


if __name__ == "__main__":
    main()
