# Thin wrapper over CMake. `make play` and `make test` do every set-up step on a
# fresh Debian or Ubuntu machine.
BUILD       ?= build
BUILD_DEBUG ?= build-debug
BUILD_ASAN  ?= build-asan
JOBS        ?= $(shell nproc)

.PHONY: all deps configure build play test sanitize bench clean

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

# Every test again in a build checked by AddressSanitizer (with leak checking)
# and UndefinedBehaviorSanitizer; the first report stops the program, so a
# report anywhere (the data generator at build time included) fails the run.
# The replay tool of the Release build is built too, so that the cross-build
# hash tests compare the checked build with it.
SANITIZE_FLAGS := -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined
sanitize: export ASAN_OPTIONS := detect_leaks=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:strict_string_checks=1
sanitize: export UBSAN_OPTIONS := halt_on_error=1:print_stacktrace=1
sanitize: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target velmora-replay
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
	  -DVELMORA_OTHER_REPLAY=$(abspath $(BUILD))/velmora-replay
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

bench: build
	cd $(BUILD) && ./velmora_bench

clean:
	rm -rf $(BUILD) $(BUILD_DEBUG) $(BUILD_ASAN)
