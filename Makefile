# The two set-up commands are `make run` and `make test`; each installs what
# it is missing first, and only that (scripts/install-deps.sh names each
# purpose's packages). Everything builds out of the source tree under build/.

BUILD_DIR ?= build
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench startup-profile package screenshot format clean web web-serve web-monkey

# What every test, benchmark and check needs.
deps:
	@bash scripts/install-deps.sh test

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DOHM_DRILL_TESTS=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

# Only what opening the drill needs: the program alone, configured without
# the tests where the build directory is new.
run:
	@bash scripts/install-deps.sh run
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=Release -DOHM_DRILL_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target ohm-drill
	@bash scripts/run.sh $(BUILD_DIR)/app/ohm-drill

# The tests run side by side, as many at once as the machine has cores: each
# browser test has a server, a port and (WebKit's) a display of its own, and
# the screen-reader tests take turns with one another.
TEST_JOBS ?= $(shell nproc)
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(TEST_JOBS)

# The benchmark table (start-up, memory, handlers, entries, endurance, the
# web page, and where start-up goes in instructions), built in a directory of
# its own and written to docs/performance.md, stamped with date, machine and
# commit.
BENCH_BUILD_DIR ?= build-bench

bench: deps
	cmake -S . -B $(BENCH_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DOHM_DRILL_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD_DIR) --target bench_programs
	@bash bench/run.sh $(BENCH_BUILD_DIR)

# Where start-up goes, in instructions (callgrind) rather than time, by group,
# for the drill, the one-label window and the bare window; the profiles stay
# in $(BENCH_BUILD_DIR)/startup-profile/.
startup-profile: deps
	cmake -S . -B $(BENCH_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DOHM_DRILL_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD_DIR) --target bench_programs
	@bash bench/startup-profile.sh $(BENCH_BUILD_DIR)

# The web page: the drill compiled by em++ in $(WASM_BUILD_DIR), the page's
# static files in $(WEB_BUILD_DIR) (index.html at its root), ready to be
# copied to any static web host. make web-serve serves them on 127.0.0.1.
WASM_BUILD_DIR ?= build-wasm
WEB_BUILD_DIR ?= build-web
WEB_PORT ?= 8000

web:
	@bash scripts/install-deps.sh web
	@bash web/build.sh $(WASM_BUILD_DIR) $(WEB_BUILD_DIR)

# The monkey in the page, long: PAGE_MONKEY_DRILLS drills of random events in
# each of PAGE_MONKEY_ENGINES (chromium unless told; a drill takes some 6 s
# in Chromium, 13 s in Firefox and 23 s in WebKit) on the page built for the
# tests (make test plays a few in every engine).
PAGE_MONKEY_DRILLS ?= 1000
PAGE_MONKEY_ENGINES ?= chromium
web-monkey: build
	ctest --test-dir $(BUILD_DIR) -R web_page_build --output-on-failure
	OHM_DRILL_WEB_DIR=$(BUILD_DIR)/tests/web/page PAGE_MONKEY_DRILLS=$(PAGE_MONKEY_DRILLS) \
		OHM_DRILL_ENGINES=$(PAGE_MONKEY_ENGINES) node tests/web/test_monkey.mjs

web-serve: web
	@node web/serve.mjs $(WEB_BUILD_DIR) $(WEB_PORT)

# The Debian package, $(BUILD_DIR)/ohm-drill_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD_DIR) --target package

# docs/screenshot.png: the window showing its first question, taken on a
# virtual display.
screenshot: build
	@bash scripts/screenshot.sh $(BUILD_DIR)/app/ohm-drill docs/screenshot.png

# Every test again, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer: the first report of either, or a leak that
# LeakSanitizer finds when a test program ends, fails the run (no leak needs
# a suppression). The monkey plays fewer drills here, as the sanitizers slow
# it down. The core's checks built by em++ run here too, under Node, once
# with AddressSanitizer and once with UndefinedBehaviorSanitizer, given the
# same options. The web page's tests (web_*) are left out: the page they
# drive is built by em++ without sanitizers and run in the browsers, so
# nothing they run is built by clang, and make test runs them in every engine.
SANITIZE_BUILD_DIR ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZE_ENV = \
	ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	MONKEY_DRILLS=$(SANITIZE_MONKEY_DRILLS)
SANITIZE_MONKEY_DRILLS ?= 50

.PHONY: sanitize fuzz fuzz-keep

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)" \
		-DOHM_DRILL_CORE_WASM_SANITIZERS=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD_DIR)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD_DIR) --output-on-failure --exclude-regex '^web_'

# The entry fuzzer (libFuzzer, clang) over the named seeds (fuzz/corpus/) and
# the corpus kept from earlier campaigns (fuzz/learned/), then for
# FUZZ_SECONDS (or FUZZ_RUNS executions, whichever comes first), in FUZZ_JOBS
# fuzzers side by side sharing what they find; any finding
# fails and is kept in $(FUZZ_BUILD_DIR)/findings/. New inputs go to
# $(FUZZ_BUILD_DIR)/corpus/; make fuzz-keep folds them, minimised, into
# fuzz/learned/.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?= -1
FUZZ_JOBS ?= 1

fuzz:
	@bash scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DOHM_DRILL_CORE_ONLY=ON -DOHM_DRILL_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR)
	ctest --test-dir $(FUZZ_BUILD_DIR) --output-on-failure
	@bash fuzz/run.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_RUNS) $(FUZZ_JOBS)

fuzz-keep:
	@bash fuzz/keep.sh $(FUZZ_BUILD_DIR)

format:
	@bash scripts/install-deps.sh format
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(WASM_BUILD_DIR) $(WEB_BUILD_DIR)
