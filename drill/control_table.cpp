#include "control_table.h"

#include "identity.h"
#include "keypad.h"
#include "quantity.h"
#include "spoken_text.h"

#include <array>

namespace drill::control_table {

namespace {

using enum ControlName;

constexpr FontSpec kBanner{Face::Proportional, 32, true};
constexpr FontSpec kQuantity{Face::FixedPitch, 19, true};
constexpr FontSpec kProgress{Face::Proportional, 21, true};
constexpr FontSpec kMark{Face::FixedPitch, 21, true};
constexpr FontSpec kScore{Face::Proportional, 24, true};
constexpr FontSpec kValue{Face::Proportional, 16, true};
constexpr FontSpec kClearKeyFont{Face::Proportional, 13, true};
constexpr FontSpec kCredit{Face::Proportional, 11, false};

// The keypad as a 3 x 4 grid: digit d (1 to 9) sits in row (9 - d) / 3 and
// column (d - 1) % 3, like a calculator's; 0, the point and clear fill the
// bottom row from left to right. Captions are full-width; the point key is
// named for the ear by what it enters.
struct KeypadKey {
    const char* caption;
    const char* spokenName;
    int row;
    int column;
};

constexpr int DigitRow(int d) {
    return d == 0 ? 3 : (9 - d) / 3;
}
constexpr int DigitColumn(int d) {
    return d == 0 ? 0 : (d - 1) % 3;
}

constexpr std::array<KeypadKey, kKeyCount> kKeys = {{
    {"０", "", DigitRow(0), DigitColumn(0)},
    {"１", "", DigitRow(1), DigitColumn(1)},
    {"２", "", DigitRow(2), DigitColumn(2)},
    {"３", "", DigitRow(3), DigitColumn(3)},
    {"４", "", DigitRow(4), DigitColumn(4)},
    {"５", "", DigitRow(5), DigitColumn(5)},
    {"６", "", DigitRow(6), DigitColumn(6)},
    {"７", "", DigitRow(7), DigitColumn(7)},
    {"８", "", DigitRow(8), DigitColumn(8)},
    {"９", "", DigitRow(9), DigitColumn(9)},
    {"クリア", "", 3, 2},
    {"・", "小数点", 3, 1},
}};

// A quantity label: a white caption on the window's black whose blank run
// the value box lies over.
ControlSpec QuantityLabel(ControlName name, Rect geometry, const char* caption) {
    return {.kind = Kind::Label,
            .id = {name},
            .geometry = geometry,
            .text = caption,
            .font = kQuantity,
            .back = Colour::ButtonText,
            .fore = Colour::HighlightText,
            .alignment = Alignment::TopLeft};
}

// A value box: disabled, centred, showing what the question gives, named
// for the ear by its quantity and unit.
ControlSpec ValueBox(Quantity quantity, Rect geometry, const char* text) {
    return {.kind = Kind::TextBox,
            .id = {FactsOf(quantity).pair->box},
            .geometry = geometry,
            .text = text,
            .font = kValue,
            .alignment = Alignment::Centre,
            .enabled = false,
            .spokenName = ValueBoxName(quantity)};
}

// A label on the window's black in the window font or a font of its own.
ControlSpec Caption(ControlName name, Rect geometry, const char* text, FontSpec font, Colour fore) {
    return {.kind = Kind::Label,
            .id = {name},
            .geometry = geometry,
            .text = text,
            .font = font,
            .back = Colour::ButtonText,
            .fore = fore,
            .alignment = Alignment::TopLeft};
}

ControlSpec Button(ControlId id, Rect geometry, const char* caption, FontSpec font,
                   const char* spokenName = "") {
    return {.kind = Kind::Button,
            .id = id,
            .geometry = geometry,
            .text = caption,
            .font = font,
            .alignment = Alignment::Centre,
            .spokenName = spokenName};
}

std::vector<ControlSpec> Build() {
    ControlSpec banner =
        Caption(Label1, {8, 0, 345, 41}, "電流・電圧・抵抗の練習", kBanner, Colour::Yellow);
    banner.back = Colour::DarkBlue;
    banner.bordered = true;
    ControlSpec message = Caption(Label9, {592, 152, 169, 25}, "", kWindowFont, Colour::Yellow);
    message.visible = false;
    message.spokenName = "判定";

    std::vector<ControlSpec> rows = {
        banner,
        Caption(Label10, {360, 16, 241, 25}, "", kWindowFont, Colour::HighlightText),
        Caption(Label8, {592, 72, 161, 25}, "得点　　　　　　点", kProgress, Colour::HighlightText),
        message,
        QuantityLabel(Label4, {112, 48, 145, 17}, "Ｅ１＝　　　Ｖ"),
        QuantityLabel(Label6, {336, 48, 145, 17}, "Ｅ２＝　　　Ｖ"),
        QuantityLabel(Label2, {112, 144, 145, 17}, "Ｒ１＝　　　Ω"),
        QuantityLabel(Label5, {336, 144, 145, 17}, "Ｒ２＝　　　Ω"),
        QuantityLabel(Label7, {264, 240, 121, 17}, "Ｅ＝　　　Ｖ"),
        QuantityLabel(Label3, {56, 272, 121, 17}, "Ｉ＝　　　Ａ"),

        ValueBox(Quantity::E1, {176, 40, 57, 25}, "ｅ１"),
        ValueBox(Quantity::E2, {400, 40, 57, 25}, "ｅ２"),
        ValueBox(Quantity::R1, {176, 136, 57, 25}, "ｒ１"),
        ValueBox(Quantity::R2, {400, 136, 57, 25}, "ｒ２"),
        ValueBox(Quantity::E, {304, 232, 57, 25}, "e"),
        ValueBox(Quantity::I, {96, 264, 57, 28}, ""),
        // The score can take the focus and be read, but only a correct answer
        // changes it.
        {.kind = Kind::TextBox,
         .id = {Text12},
         .geometry = {640, 64, 81, 33},
         .font = kScore,
         .alignment = Alignment::Centre,
         .readOnly = true,
         .spokenName = "得点"},
        // Enter in the entry box judges the entry, as the enter button does.
        {.kind = Kind::TextBox,
         .id = {Text7},
         .geometry = {584, 304, 145, 33},
         .font = kWindowFont,
         .alignment = Alignment::Right,
         .spokenName = "解答欄",
         .enterPresses = ControlId{Command3}},
        {.kind = Kind::TextBox,
         .id = {Text11},
         .geometry = {600, 552, 185, 20},
         .text = identity::kCreditLine,
         .font = kCredit,
         .alignment = Alignment::Left,
         .enabled = false,
         .spokenName = "クレジット"},
    };

    // The progress and mark cells as created, two rows of ten; the start of a
    // run moves them into their places.
    const auto cell = [](ControlName array, int i, int top, FontSpec font) {
        return ControlSpec{.kind = Kind::TextBox,
                           .id = {array, i},
                           .geometry = {104 + 40 * (i - 1), top, 41, 33},
                           .font = font,
                           .alignment = Alignment::Centre,
                           .enabled = false};
    };
    for (int i = 1; i <= 10; ++i) {
        rows.push_back(cell(Text1, i, 496, kProgress));
    }
    for (int i = 1; i <= 10; ++i) {
        rows.push_back(cell(Text2, i, 528, kMark));
    }

    // Blanks spread a caption out ("終　了") and a single character says too
    // little ("次"), so these buttons are named for the ear.
    rows.push_back(Button({Command1}, {688, 8, 97, 33}, "終　了", kValue, "終了"));
    // The keypad: 49 x 33 buttons at steps of 48 across and 32 down, so that
    // neighbours share their edge pixels.
    for (int index = 0; index < kKeyCount; ++index) {
        const KeypadKey& key = kKeys[static_cast<std::size_t>(index)];
        rows.push_back(Button({Command2, index},
                              {584 + 48 * key.column, 336 + 32 * key.row, 49, 33}, key.caption,
                              index == kClearKey ? kClearKeyFont : kWindowFont, key.spokenName));
    }
    rows.push_back(Button({Command3}, {584, 464, 145, 33}, "入　　力", kWindowFont, "入力"));
    rows.push_back(Button({Command5}, {736, 464, 57, 33}, "次", kWindowFont, "次の問題"));
    return rows;
}

} // namespace

const std::vector<ControlSpec>& Controls() {
    static const std::vector<ControlSpec> rows = Build();
    return rows;
}

std::size_t RowOf(ControlId control) {
    const std::vector<ControlSpec>& rows = Controls();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].id == control) {
            return row;
        }
    }
    return rows.size();
}

const std::vector<ControlId>& TabOrder() {
    static const std::vector<ControlId> order = [] {
        std::vector<ControlId> ids{{Command1}};
        for (int index = 0; index < kKeyCount; ++index) {
            ids.push_back({Command2, index});
        }
        ids.insert(ids.end(), {{Command3}, {Text7}, {Command5}, {Text12}});
        return ids;
    }();
    return order;
}

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, kIdeographicSpace.size()) == kIdeographicSpace) {
            at += kIdeographicSpace.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

} // namespace

CaptionParts PartsOf(std::string_view caption) {
    const std::size_t start = caption.find(kIdeographicSpace);
    if (start == std::string_view::npos) {
        return {std::string(caption), "", ""};
    }
    std::size_t end = start;
    while (caption.substr(end, kIdeographicSpace.size()) == kIdeographicSpace) {
        end += kIdeographicSpace.size();
    }
    return {std::string(caption.substr(0, start)), std::string(caption.substr(start, end - start)),
            std::string(caption.substr(end))};
}

std::string SpokenNameBesideCaption(const ControlSpec& control) {
    if (!control.text.empty() && WithoutBlanks(control.text) == control.spokenName) {
        return "";
    }
    return control.spokenName;
}

Point ProgressCellPlace(int i) {
    return {50 + 36 * i, 445};
}
Point MarkCellPlace(int i) {
    return {50 + 36 * i, 477};
}

} // namespace drill::control_table
