#pragma once

#include "controls.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The window's fifty-four controls as they are created, one row each: the
// layout that every front end builds, the desktop window and the web page
// alike. Places and sizes are pixels of the 792 x 573 client area.
namespace drill::control_table {

enum class Kind { Label, TextBox, Button };

// The faces the window asks for: a proportional Japanese gothic and its
// fixed-pitch companion.
enum class Face { Proportional, FixedPitch };

struct FontSpec {
    Face face;
    int pixelSize;
    bool bold;
};

// The colours a control is painted in; Default leaves the platform's.
// Button text is black and highlight text white in the standard scheme.
enum class Colour { Default, ButtonText, HighlightText, DarkBlue, Yellow };

// Where a caption or text stands: labels draw theirs from the top-left
// corner; text boxes centre theirs or align them right or left, vertically
// centred; buttons centre their captions.
enum class Alignment { TopLeft, Left, Centre, Right };

struct Point {
    int x;
    int y;
};

struct Rect {
    int x;
    int y;
    int width;
    int height;
};

struct ControlSpec {
    Kind kind;
    ControlId id;
    Rect geometry;
    std::string text = {}; // caption of a label or button, text of a text box
    FontSpec font;
    Colour back = Colour::Default;
    Colour fore = Colour::Default;
    Alignment alignment = Alignment::Left;
    bool enabled = true;
    // A text box that takes the focus and can be read but not typed into.
    bool readOnly = false;
    bool visible = true;
    bool bordered = false; // labels only: a fixed single border
    // What a screen reader calls the control where its caption or text does
    // not name it well for the ear; empty where it does.
    std::string spokenName = {};
    // A text box in which the Enter key presses this button.
    std::optional<ControlId> enterPresses = {};
};

// A caption in three parts: the text before its first run of ideographic
// blanks, the run, and the text after it. A value box lies over the run
// ("Ｒ１＝", "　　　", "Ω"); a caption without blanks is all before.
struct CaptionParts {
    std::string before;
    std::string blankRun;
    std::string after;
};
CaptionParts PartsOf(std::string_view caption);

// The name to give a control beside its caption where a platform names a
// control by its caption itself (a web page does): its spoken name, or
// nothing where that is only the caption without its blanks ("終了" for
// "終　了"), which a screen reader reads the same.
std::string SpokenNameBesideCaption(const ControlSpec& control);

// Every control, labels first: labels lie beneath every text box and button.
const std::vector<ControlSpec>& Controls();

inline constexpr std::size_t kControlCount = 54;

// The row of a control in Controls().
std::size_t RowOf(ControlId control);

// The order in which the Tab key moves the focus, from the last back to the
// first: exit, the keypad in index order, enter, the entry, next, the score.
// The focus starts on the first.
const std::vector<ControlId>& TabOrder();

// The client area and the font of the window itself.
inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 573;
inline constexpr FontSpec kWindowFont{Face::Proportional, 19, true};

// Where the start of a run puts the progress and mark cells of question i.
Point ProgressCellPlace(int i);
Point MarkCellPlace(int i);

} // namespace drill::control_table
