# The user's verbs. Thin wrappers over CMake; see README.md.
BUILD      ?= build
APP_BUILD  ?= build-app
TEST_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
PREFIX     ?= /usr/local
GENERATOR  := -G Ninja
FUZZ_BUILD ?= build-fuzz
DOCS_BUILD ?= build-docs
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := richtext registry baseaddress conversions machine ttys settingsfile

.PHONY: all deps build app lib run install install-lib package test soak bench fuzz docs format clean drawing

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETUP_SANITIZE=OFF >/dev/null
	@cmake --build $(BUILD)

# The program alone, in a tree of its own without tests or benchmarks: what
# run, install and package use.
app: deps
	@cmake -S . -B $(APP_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DSETUP_SANITIZE=OFF \
	    -DSETUP_TESTS=OFF -DSETUP_BENCH=OFF >/dev/null
	@cmake --build $(APP_BUILD) --target Setup setupctrls_designer

run: app
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "No display found. Setup is a desktop program: run it on a desktop session, or headless with"; \
	    echo "    sudo apt-get install xvfb && xvfb-run -s '-screen 0 1280x1024x24' $(APP_BUILD)/src/app/Setup"; \
	    exit 1; \
	fi
	@$(APP_BUILD)/src/app/Setup

# The program, the components' shared library and what a program built on it
# needs (headers, CMake package, pkg-config file).
install: app
	@DESTDIR="$(DESTDIR)" cmake --install $(APP_BUILD) --prefix "$(PREFIX)"

# The library alone, for a program built on it: the shared library (install
# component lib) and its headers, CMake package, pkg-config file and Qt
# Designer plugin (dev),
# without the TX-7Q program and what installs beside it.
lib: deps
	@cmake -S . -B $(APP_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DSETUP_SANITIZE=OFF \
	    -DSETUP_TESTS=OFF -DSETUP_BENCH=OFF >/dev/null
	@cmake --build $(APP_BUILD) --target setupctrls setupctrls_designer

install-lib: lib
	@for component in lib dev; do \
	    DESTDIR="$(DESTDIR)" cmake --install $(APP_BUILD) --prefix "$(PREFIX)" --component $$component || exit 1; \
	done

# Three Debian packages in $(APP_BUILD): libsetupctrls1, libsetupctrls-dev and
# tx7q-setup.
package: app
	@cd $(APP_BUILD) && cpack -G DEB
	@ls $(APP_BUILD)/*.deb

test: deps
	@cmake -S . -B $(TEST_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSETUP_SANITIZE=ON -DSETUP_BENCH=OFF >/dev/null
	@cmake --build $(TEST_BUILD)
	@ctest --test-dir $(TEST_BUILD) --output-on-failure

# A long random walk of user actions on the main window, under the sanitizers;
# SOAK_SEED and SOAK_STEPS choose the walk.
SOAK_STEPS ?= 100000
soak: deps
	@cmake -S . -B $(TEST_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSETUP_SANITIZE=ON -DSETUP_BENCH=OFF >/dev/null
	@cmake --build $(TEST_BUILD) --target test_soak
	@QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    SOAK_STEPS=$(SOAK_STEPS) $(TEST_BUILD)/tests/test_soak

# Optimised like a user's build, without the tests: the start-up pair first
# (the program against a bare Qt window, STARTUP_RUNS runs each), then the
# same pair held to one core (taskset, inherited by both programs), so that
# work moved to the second core shows, then the Google Benchmark programs.
STARTUP_RUNS ?= 40
bench: deps
	@cmake -S . -B $(BENCH_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETUP_SANITIZE=OFF \
	    -DSETUP_TESTS=OFF -DSETUP_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD)
	@$(BENCH_BUILD)/bench/startup/startup_pair $(BENCH_BUILD)/src/app/Setup \
	    $(BENCH_BUILD)/bench/startup/bare_window $(BENCH_BUILD)/bench/startup/plugins $(STARTUP_RUNS)
	@echo "start-up pair on one core (taskset -c 0):"
	@taskset -c 0 $(BENCH_BUILD)/bench/startup/startup_pair $(BENCH_BUILD)/src/app/Setup \
	    $(BENCH_BUILD)/bench/startup/bare_window $(BENCH_BUILD)/bench/startup/plugins $(STARTUP_RUNS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do \
	    if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; \
	done

# Fuzzes each target for FUZZ_SECONDS, starting from its seed corpus in
# fuzz/corpus; what it finds new is kept in $(FUZZ_BUILD)/corpus, failing inputs
# in $(FUZZ_BUILD)/artifacts. Needs clang, hence its own build directory. Leaks
# are left to the corpus replay of `make test`: Qt's caches growing between
# inputs would make libFuzzer stop the world for a leak search after each one.
fuzz:
	@scripts/install-deps fuzz
	@cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DSETUP_FUZZ=ON -DSETUP_TESTS=OFF -DSETUP_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzzers
	@for t in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts/$$t; \
	    log=$(FUZZ_BUILD)/fuzz_$$t.log; \
	    echo "fuzz: $$t for $(FUZZ_SECONDS) s (log: $$log)"; \
	    if ! QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	        LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp:print_suppressions=0 \
	        $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -detect_leaks=0 \
	        -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t/ \
	        $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t >$$log 2>&1; then \
	        tail -n 40 $$log; echo "fuzz: $$t failed; the input is in $(FUZZ_BUILD)/artifacts/$$t"; exit 1; \
	    fi; \
	    grep '^Done' $$log; \
	done

# The components' API reference, from the headers' own comments and the pages in
# docs/api, into $(DOCS_BUILD)/html. Any Doxygen warning fails it.
docs:
	@scripts/install-deps docs
	@rm -rf $(DOCS_BUILD)/html && mkdir -p $(DOCS_BUILD)
	@SETUPCTRLS_DOCS_DIR=$(abspath $(DOCS_BUILD)) doxygen docs/api/Doxyfile
	@echo "docs: $(DOCS_BUILD)/html/index.html"

# Regenerates the card drawing (1x and 2x) and the desktop icons drawn from it,
# from tools/gen_card_drawing.cpp and tools/card_icon.cpp.
drawing: build
	@$(BUILD)/tools/gen_card_drawing src/app/resources/card.png
	@$(BUILD)/tools/gen_card_drawing --icons dist/icons/hicolor

# Formats every C++ source with .clang-format; `make test` fails on a file off it.
format: deps
	@scripts/format

clean:
	@rm -rf $(BUILD) $(APP_BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(DOCS_BUILD)
