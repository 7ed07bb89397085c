# Thin wrapper over CMake. `make play` and `make test` do every set-up step on a
# fresh Debian or Ubuntu machine.
BUILD       ?= build
BUILD_DEBUG ?= build-debug
JOBS        ?= $(shell nproc)

.PHONY: all deps configure build play test bench clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD) && ./velmora

# Every test, headless. A Debug build of the replay tool is built beside the
# Release one so that a test can compare their state hashes.
test: deps
	cmake -S . -B $(BUILD_DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD_DEBUG) -j $(JOBS) --target velmora-replay
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVELMORA_OTHER_REPLAY=$(abspath $(BUILD_DEBUG))/velmora-replay
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	cd $(BUILD) && ./velmora_bench

clean:
	rm -rf $(BUILD) $(BUILD_DEBUG)
