# The user's verbs. Thin wrappers over CMake; see README.md.
BUILD      ?= build
APP_BUILD  ?= build-app
TEST_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
PREFIX     ?= /usr/local
GENERATOR  := -G Ninja

.PHONY: all deps build app run install package test bench clean drawing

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
	@cmake --build $(APP_BUILD) --target Setup

run: app
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "No display found. Setup is a desktop program: run it on a desktop session, or headless with"; \
	    echo "    sudo apt-get install xvfb && xvfb-run -s '-screen 0 1280x1024x24' $(APP_BUILD)/src/app/Setup"; \
	    exit 1; \
	fi
	@$(APP_BUILD)/src/app/Setup

install: app
	@DESTDIR="$(DESTDIR)" cmake --install $(APP_BUILD) --prefix "$(PREFIX)"

package: app
	@cd $(APP_BUILD) && cpack -G DEB

test: deps
	@cmake -S . -B $(TEST_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSETUP_SANITIZE=ON -DSETUP_BENCH=OFF >/dev/null
	@cmake --build $(TEST_BUILD)
	@ctest --test-dir $(TEST_BUILD) --output-on-failure

# Optimised like a user's build, without the tests: the start-up pair first
# (the program against a bare Qt window), then the Google Benchmark programs.
bench: deps
	@cmake -S . -B $(BENCH_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETUP_SANITIZE=OFF \
	    -DSETUP_TESTS=OFF -DSETUP_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD)
	@$(BENCH_BUILD)/bench/startup/startup_pair $(BENCH_BUILD)/src/app/Setup \
	    $(BENCH_BUILD)/bench/startup/bare_window $(BENCH_BUILD)/bench/startup/plugins
	@for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Regenerates the card drawing (1x and 2x) and the desktop icons drawn from it,
# from tools/gen_card_drawing.cpp and tools/card_icon.cpp.
drawing: build
	@$(BUILD)/tools/gen_card_drawing src/app/resources/card.png
	@$(BUILD)/tools/gen_card_drawing --icons dist/icons/hicolor

clean:
	@rm -rf $(BUILD) $(APP_BUILD) $(TEST_BUILD) $(BENCH_BUILD)
