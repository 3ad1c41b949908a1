#pragma once

#include "random_source.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Draws and a time of day that a test or a build step chooses, so that a
// drill run in the page or in a tool asks exactly the questions it scripts.
namespace web {

// Hands out the scripted draws in order and then again from the first, so
// that every run asks the same questions; reseeding changes nothing.
class ScriptedRandom final : public drill::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
    double Next() override {
        if (draws_.empty()) {
            return 0.5;
        }
        const double u = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return u;
    }
    void Reseed(double) override {}

  private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

class FixedClock final : public drill::Clock {
  public:
    explicit FixedClock(std::string timeOfDay) : time_(std::move(timeOfDay)) {}
    std::string TimeOfDay() const override { return time_; }

  private:
    std::string time_;
};

} // namespace web
