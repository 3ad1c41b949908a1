// The drill session as the web page plays it: each operation's screen
// change flattened into a plain object (names of controls instead of
// enums, a key left out instead of an empty optional). The page applies it
// and holds no rule of its own. (The drill's tables reach the page at build
// time: see page_tables.cpp.)
#include "page_drill.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace drill;
using emscripten::val;

// A control's change: its name and only the properties that change.
val ControlOf(const ControlChange& change) {
    val control = val::object();
    control.set("name", NameOf(change.control));
    if (change.text) {
        control.set("text", *change.text);
    }
    if (change.shown) {
        control.set("shown", *change.shown);
    }
    if (change.place) {
        control.set("x", change.place->x);
        control.set("y", change.place->y);
    }
    if (change.spokenName) {
        control.set("spokenName", *change.spokenName);
    }
    return control;
}

val ControlsOf(const std::vector<ControlChange>& changes) {
    val controls = val::array();
    for (const ControlChange& change : changes) {
        controls.call<void>("push", ControlOf(change));
    }
    return controls;
}

// A screen change as the page applies it; a key is there only where the
// change sets it.
val ToPage(const ScreenChange& change) {
    val page = val::object();
    page.set("controls", ControlsOf(change.controls));
    if (change.question) {
        val question = val::object();
        question.set("questionNo", change.question->questionNo);
        question.set("kind", static_cast<int>(change.question->kind));
        question.set("layout", ControlsOf(change.question->layout));
        question.set("figureDescription", change.question->figureDescription);
        page.set("question", question);
    }
    if (change.end) {
        val end = val::object();
        end.set("scoreText", change.end->scoreText);
        page.set("end", end);
    }
    if (change.status) {
        page.set("status", *change.status);
    }
    if (change.announcement) {
        page.set("announcement", *change.announcement);
    }
    if (change.alert) {
        page.set("alert", NameOf(*change.alert));
    }
    if (change.focus) {
        page.set("focus", NameOf(*change.focus));
    }
    return page;
}

} // namespace

namespace web {

PageDrill::PageDrill(std::unique_ptr<RandomSource> random, std::unique_ptr<Clock> clock)
    : random_(std::move(random)), clock_(std::move(clock)), session_(*random_, *clock_) {}

std::unique_ptr<PageDrill> PageDrill::System() {
    return std::make_unique<PageDrill>(std::make_unique<MixingRandom>(),
                                       std::make_unique<SystemClock>());
}

val PageDrill::Start() {
    return ToPage(session_.Start());
}
val PageDrill::PressKey(const std::string& entry, int index) const {
    return ToPage(session_.PressKey(entry, index));
}
val PageDrill::Enter(const std::string& entry) {
    return ToPage(session_.Enter(entry));
}
val PageDrill::Next() {
    return ToPage(session_.Next());
}
val PageDrill::Exit() {
    return ToPage(session_.Exit());
}

} // namespace web

EMSCRIPTEN_BINDINGS(drill) {
    emscripten::class_<web::PageDrill>("Drill")
        .class_function("system", &web::PageDrill::System)
        .function("start", &web::PageDrill::Start)
        .function("pressKey", &web::PageDrill::PressKey)
        .function("enter", &web::PageDrill::Enter)
        .function("next", &web::PageDrill::Next)
        .function("exit", &web::PageDrill::Exit);
}
