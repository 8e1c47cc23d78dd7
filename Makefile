# Thin wrapper over CMake presets. `make test` and `make run` install what is missing first.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@./scripts/install-deps.sh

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

clean:
	@rm -rf build
