#pragma once

#include "random_source.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A random source and a clock whose every answer is chosen beforehand, so
// that a run asks exactly the questions a script draws: for tests, for the
// page built for the tests, and for build tools that walk every layout.
namespace drill {

// Hands out the scripted numbers in order and records every reseed. When the
// script runs out it hands out a fallback number, or, once told to repeat,
// the script again from its first number.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<double> script) : script_(std::move(script)) {}

    void Append(std::initializer_list<double> values) { script_.insert(script_.end(), values); }
    void SetFallback(double u) { fallback_ = u; }
    void RepeatWhenOut() { repeat_ = true; }

    double Next() override {
        ++draws_;
        if (next_ == script_.size() && repeat_) {
            next_ = 0;
        }
        if (next_ == script_.size()) {
            exhausted_ = true;
            return fallback_;
        }
        return script_[next_++];
    }
    void Reseed(double seed) override { reseeds_.push_back(seed); }

    int Draws() const { return draws_; }
    std::size_t Remaining() const { return script_.size() - next_; }
    bool Exhausted() const { return exhausted_; }
    const std::vector<double>& Reseeds() const { return reseeds_; }

  private:
    std::vector<double> script_;
    std::size_t next_ = 0;
    std::vector<double> reseeds_;
    double fallback_ = 0.5;
    int draws_ = 0;
    bool exhausted_ = false;
    bool repeat_ = false;
};

// A clock that always says the time it is set to.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(std::string timeOfDay = "12:34:56") : time_(std::move(timeOfDay)) {}
    std::string TimeOfDay() const override { return time_; }
    void Set(std::string timeOfDay) { time_ = std::move(timeOfDay); }

  private:
    std::string time_;
};

} // namespace drill
