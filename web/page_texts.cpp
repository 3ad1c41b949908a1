// Lists what the web page can show, as JSON on standard output: the title
// and short name of the page, and for each of the two faces every character
// that a control in that face can show. The page's fonts are cut down to
// these characters at build time. Every text comes from the drill itself: the
// control table, and a session played through all fifteen question layouts
// with a wrong and a right answer and to the end of the run.
#include "control_table.h"
#include "identity.h"
#include "json_text.h"
#include "judging.h"
#include "page_words.h"
#include "scripted_random.h"
#include "session.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace drill;
namespace table = drill::control_table;

// What the pupil may type into the entry box and the drill reads: digits,
// points, signs and blanks, half-width and full-width. Other typed
// characters are shown in the device's own font.
constexpr std::string_view kEntryCharacters = "0123456789.+- "
                                              "０１２３４５６７８９．＋－　";

// The draws that make one question of a kind (1 to 3) and pattern (1 to 5),
// with R1 = R2 = 30 ohms and I = 0.3 A.
std::vector<double> QuestionDraws(int kind, int pattern) {
    const double kindDraw[] = {0, 0.2, 0.6, 0.9};
    return {kindDraw[kind], 0.35, 0.35, 0.35, (pattern - 0.5) / 15.0};
}

// The characters seen in each face, each as its UTF-8 bytes.
class Characters {
  public:
    void Add(table::Face face, std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = start + 1;
            // Continuation bytes (10xxxxxx) belong to the character before.
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
                ++end;
            }
            seen_[face].insert(std::string(text.substr(start, end - start)));
            start = end;
        }
    }
    void AddShownIn(ControlId control, std::string_view text) {
        Add(table::Controls()[table::RowOf(control)].font.face, text);
    }
    // Every text a screen change gives a control, in the control's face;
    // the final score in the window's.
    void AddShownBy(const ScreenChange& change) {
        const auto addAll = [this](const std::vector<ControlChange>& controls) {
            for (const ControlChange& control : controls) {
                AddShownIn(control.control, control.text.value_or(""));
            }
        };
        addAll(change.controls);
        if (change.question) {
            addAll(change.question->layout);
        }
        if (change.end) {
            Add(table::kWindowFont.face, change.end->scoreText);
        }
    }
    std::string Of(table::Face face) const {
        std::string all;
        if (const auto found = seen_.find(face); found != seen_.end()) {
            for (const std::string& character : found->second) {
                all += character;
            }
        }
        return all;
    }

  private:
    std::map<table::Face, std::set<std::string>> seen_;
};

} // namespace

int main() {
    Characters characters;
    for (const table::ControlSpec& row : table::Controls()) {
        characters.Add(row.font.face, row.text);
    }

    const FixedClock clock("12:00:00");
    for (int kind = 1; kind <= 3; ++kind) {
        for (int pattern = 1; pattern <= 5; ++pattern) {
            ScriptedRandom random(QuestionDraws(kind, pattern));
            Session session(random, clock);
            characters.AddShownBy(session.Start());
            characters.AddShownBy(session.Enter("0"));
            characters.AddShownBy(session.Exit());
        }
    }
    characters.AddShownIn({ControlName::Text2, 1}, kCorrectMark);
    characters.AddShownIn({ControlName::Text12}, "0123456789");
    characters.AddShownIn({ControlName::Text7}, kEntryCharacters);
    characters.Add(table::kWindowFont.face, web::kNewRunCaption);

    std::printf("{\"title\": %s, \"shortName\": %s, \"faces\": {\"Proportional\": %s, "
                "\"FixedPitch\": %s}}\n",
                web::Quoted(identity::kTitle).c_str(), web::Quoted(identity::kShortName).c_str(),
                web::Quoted(characters.Of(table::Face::Proportional)).c_str(),
                web::Quoted(characters.Of(table::Face::FixedPitch)).c_str());
    return 0;
}
