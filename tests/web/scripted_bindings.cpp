// The page built for the tests also offers a drill on scripted draws and a
// fixed clock, so that a test plays exactly the questions it scripts. The
// page for pupils is built without this file.
#include "page_drill.h"
#include "scripted_random.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

namespace {

// The draws are handed out in order, and again from the first once they run
// out, so that every run of a page asks the same questions.
std::unique_ptr<web::PageDrill> ScriptedDrill(emscripten::val draws, std::string timeOfDay) {
    auto random =
        std::make_unique<drill::ScriptedRandom>(emscripten::vecFromJSArray<double>(draws));
    random->RepeatWhenOut();
    return std::make_unique<web::PageDrill>(
        std::move(random), std::make_unique<drill::FixedClock>(std::move(timeOfDay)));
}

} // namespace

EMSCRIPTEN_BINDINGS(scripted_drill) {
    emscripten::function("scriptedDrill", &ScriptedDrill);
}
