# The two commands of the README. Both install any missing Debian package first.
JOBS ?= $(shell nproc)

.PHONY: run test deps build-release build-debug asan-test bench clean

deps:
	@bash scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

# Plays the desktop game; with no display, the headless game says so and plays itself.
run: build-release
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -x build/release/sakanova ]; then \
		./build/release/sakanova; \
	else \
		echo "make run: no display found, running the headless game instead (sakanova-cli play --seconds 60)"; \
		./build/release/sakanova-cli play --seconds 60; \
	fi

test: build-debug
	SDL_AUDIODRIVER=dummy ctest --preset debug -j $(JOBS)

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	# The desktop game's screenshot runs load the system's display and bus libraries, whose
	# own leaks are not ours to fix.
	SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --preset asan -j $(JOBS)

bench: build-release
	./build/release/bench/sakanova_bench

clean:
	rm -rf build
