# The two commands: `make run` starts the program, `make test` runs every test.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
# WERROR=ON treats compiler warnings as errors (CI does).
WERROR ?= OFF

.PHONY: setup configure build run test bench clean

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DORBISK_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@scripts/run

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: build
	@$(BUILD)/orbisk-bench

clean:
	rm -rf $(BUILD)
