# Front door of the build: `make` builds, stages and runs the example;
# `make test` builds and runs the whole test suite.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build example test clean

all: example

setup:
	./tools/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

example: build
	cmake --build $(BUILD) --target run-example

test: build
	cd $(BUILD) && ctest --output-on-failure --timeout 300 -j $(JOBS)

clean:
	rm -rf $(BUILD)
