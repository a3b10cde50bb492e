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

# The sanitizer build: the translator with ASan and UBSan, its fuzz targets, a copy of the
# library with them, and the tests labelled sanitize run with it (short fuzz runs and the
# runtime's and the library's tests included); `make test` runs it too.
ASAN_BUILD ?= build-asan

.PHONY: sanitize
sanitize: setup
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRENZ_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target brenz MelvaskOberon fuzzers runtime-programs
	cd $(ASAN_BUILD) && ctest -L sanitize --output-on-failure --timeout 600 -j $(JOBS)

test: sanitize

# The deliverables: cross builds of CMakePresets.json (build-<preset>), whose
# tests run the translator and the programs it makes under qemu.
DELIVERABLES := armv6j_hardfp powerpc powerpc-clang

.PHONY: deliverables test-deliverables clean-deliverables
deliverables: setup
	for d in $(DELIVERABLES); do \
	  cmake --preset $$d && cmake --build --preset $$d -j $(JOBS) || exit 1; \
	done

# The two PowerPC builds write the same library symbol files, but for prf's,
# which holds the build's own prefix.
test-deliverables: deliverables
	status=0; for d in $(DELIVERABLES); do \
	  ctest --preset $$d -j $(JOBS) || status=1; \
	done; \
	sym=stage/brenz-1.1/lib/brenz/sym; \
	for f in build-powerpc/$$sym/*.sym; do \
	  [ "$${f##*/}" = prf.sym ] || cmp "$$f" "build-powerpc-clang/$$sym/$${f##*/}" || status=1; \
	done; exit $$status

test: test-deliverables
clean: clean-deliverables
clean-deliverables:
	rm -rf $(DELIVERABLES:%=build-%)
