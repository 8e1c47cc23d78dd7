# Thin wrapper over CMake presets. `make test` and `make run` install what is missing first.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
ARGS ?=
# Seconds each fuzz target runs for under `make fuzz`.
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test run bench fuzz clean

all: build

deps:
	@./scripts/install-deps.sh $(PRESET)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	@ctest --preset $(PRESET)

run: build
	@./scripts/run-game.sh $(BUILD_DIR)/glimmerhold $(ARGS)

bench: build
	@./scripts/run-bench.sh $(BUILD_DIR)

# Builds the libFuzzer targets (fuzz preset, clang) and runs each for FUZZ_SECONDS from its seed
# corpus; what a run finds is written to build/fuzz/findings/<target>/.
fuzz:
	@$(MAKE) --no-print-directory build PRESET=fuzz
	@./scripts/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

clean:
	@rm -rf build
