# The two commands of the README. Both install any missing Debian package first.
JOBS ?= $(shell nproc)

.PHONY: run test deps build-release build-debug build-ci bench package install clean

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

# One clang build with AddressSanitizer, UBSan and the fuzzers' coverage: the game, the
# desktop game, the tests and the fuzz targets (fuzz/run.sh runs those from the same build).
build-ci: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)

# The desktop game's screenshot runs load the system's display and bus libraries, whose own
# leaks are not ours to fix.
test: build-ci
	SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --preset ci -j $(JOBS)

bench: build-release
	./build/release/bench/sakanova_bench

# A Debian package of the release build (build/release/sakanova_*.deb), then its check.
package: build-release
	cmake --build --preset release --target package
	bash tests/app/install/package-test.sh build/release

# Installs the release build under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: build-release
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
