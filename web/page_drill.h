#pragma once

#include "random_source.h"
#include "session.h"

#include <emscripten/val.h>

#include <memory>
#include <string>

// One drill session as the page holds it, with the random source and clock
// it draws from; each operation returns the screen change as a plain object.
namespace web {

class PageDrill {
  public:
    PageDrill(std::unique_ptr<drill::RandomSource> random, std::unique_ptr<drill::Clock> clock);

    // A session on the system's random numbers and clock, as a pupil plays.
    static std::unique_ptr<PageDrill> System();

    emscripten::val Start();
    emscripten::val PressKey(const std::string& entry, int index) const;
    emscripten::val Enter(const std::string& entry);
    emscripten::val Next();
    emscripten::val Exit();

  private:
    std::unique_ptr<drill::RandomSource> random_;
    std::unique_ptr<drill::Clock> clock_;
    drill::Session session_;
};

} // namespace web
