# The user's verbs. Thin wrappers over CMake; see README.md.
BUILD      ?= build
TEST_BUILD ?= build-asan
GENERATOR  := -G Ninja

.PHONY: all deps build run test soak bench clean drawing

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETUP_SANITIZE=OFF >/dev/null
	@cmake --build $(BUILD)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "No display found. Setup is a desktop program: run it on a desktop session, or headless with"; \
	    echo "    sudo apt-get install xvfb && xvfb-run -s '-screen 0 1280x1024x24' $(BUILD)/src/app/Setup"; \
	    exit 1; \
	fi
	@$(BUILD)/src/app/Setup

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

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Regenerates the card drawing (1x and 2x) and the desktop icons drawn from it,
# from tools/gen_card_drawing.cpp and tools/card_icon.cpp.
drawing: build
	@$(BUILD)/tools/gen_card_drawing src/app/resources/card.png
	@$(BUILD)/tools/gen_card_drawing --icons dist/icons/hicolor

clean:
	@rm -rf $(BUILD) $(TEST_BUILD)
