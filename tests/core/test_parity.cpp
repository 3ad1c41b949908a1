// The same results from every build of the drill. One build writes what it
// makes of a million generated entries and of every question a draw can make
// (`core_parity --write lines.txt`); another makes the same and compares,
// line by line (`core_parity --compare lines.txt`). Any difference fails,
// with the input shown.
//
//   core_parity (--write FILE | --compare FILE) [--entries N]

#include "drill_results.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The writing build and the comparing build must use the same count, since the entry lines come
// first and a different count shifts every question line after them.
constexpr long kDefaultEntries = 1'000'000;
constexpr int kDifferencesShown = 10;

struct Options {
    long entries = kDefaultEntries;
    const char* writeTo = nullptr;
    const char* compareWith = nullptr;
};

// Each flag takes the next argument as its value. Any other argument, or a flag given last with no
// value, fails the parse. A later repeat of a flag replaces the earlier value. A non-numeric count
// reads as 0, which leaves only the question lines.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--entries" && i + 1 < argc) {
            options.entries = std::atol(argv[++i]);
        } else if (arg == "--write" && i + 1 < argc) {
            options.writeTo = argv[++i];
        } else if (arg == "--compare" && i + 1 < argc) {
            options.compareWith = argv[++i];
        } else {
            return false;
        }
    }
    // Comparing the two null tests with != holds only when exactly one of write and compare was
    // given.
    return options.entries >= 0 && (options.writeTo == nullptr) != (options.compareWith == nullptr);
}

// Both builds must produce the lines in this order, entries first, for the line-by-line comparison
// to line up.
void ForEachLine(long entries, const parity::LineSink& sink) {
    parity::EntryLines(entries, sink);
    parity::QuestionLines(sink);
}

// The input text is ignored here, because the file keeps only the results.
int Write(long entries, const char* path) {
    std::ofstream out(path, std::ios::binary);
    ForEachLine(entries, [&](const std::string& line, const std::string&) { out << line << '\n'; });
    // The stream is closed before it is checked, so a failure while flushing the last buffered
    // lines is also reported.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int Compare(long entries, const char* path) {
    std::ifstream other(path, std::ios::binary);
    if (!other) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return EXIT_FAILURE;
    }
    const auto start = std::chrono::steady_clock::now();
    long lines = 0;
    long differences = 0;
    bool otherEnded = false;
    // Once the other file runs out, `lines` still counts every line this build makes, but no more
    // reads or comparisons happen. Every difference is counted, and only the first ten are
    // printed.
    ForEachLine(entries, [&](const std::string& line, const std::string& input) {
        ++lines;
        std::string theirs;
        if (!otherEnded && !std::getline(other, theirs)) {
            otherEnded = true;
        }
        if (otherEnded) {
            return;
        }
        if (theirs != line && ++differences <= kDifferencesShown) {
            std::printf("line %ld differs: %s\n  this build:  %s\n  other build: %s\n", lines,
                        input.c_str(), line.c_str(), theirs.c_str());
        }
    });
    std::string extra;
    // One more read after the last line tells whether the other file is longer. It is tried only
    // if the other file did not already end early.
    const bool otherLonger = !otherEnded && static_cast<bool>(std::getline(other, extra));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%ld entries and every question a draw can make: %ld lines compared in %.1f s, "
                "%ld differ\n",
                entries, lines, seconds, differences);
    if (otherEnded) {
        std::printf("the other build's lines end early (%s)\n", path);
    }
    if (otherLonger) {
        std::printf("the other build has more lines than this one (%s)\n", path);
    }
    return differences == 0 && !otherEnded && !otherLonger ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s (--write FILE | --compare FILE) [--entries N]\n", argv[0]);
        return EXIT_FAILURE;
    }
    // ParseOptions has made sure that exactly one of the two paths is set.
    return options.writeTo ? Write(options.entries, options.writeTo)
                           : Compare(options.entries, options.compareWith);
}
