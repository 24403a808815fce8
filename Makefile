# Thin front over CMake: every target first makes sure the Debian packages are there.
# SANITIZE=1 builds and tests with AddressSanitizer and UndefinedBehaviorSanitizer in a tree of
# its own, so that the everyday build is never rebuilt for it.
SANITIZE ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
SANITIZE_FLAGS := -DTAVLO_SANITIZE=ON
# A package of an instrumented program depends on the sanitizer runtimes: nobody ships one.
CTEST_FLAGS := -LE packaging
else
BUILD_DIR ?= build
SANITIZE_FLAGS := -DTAVLO_SANITIZE=OFF
endif
# make fuzz: clang, libFuzzer and both sanitizers, in its own tree; FUZZ_SECONDS bounds the run.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# make windows: Tavlo.exe, its installer and portable zip, cross-built with MinGW-w64 in build-windows
# against libraries built from Debian's source packages (cached under ~/.cache/tavlo/).
# make test-windows: the same tree's tests under Wine, on a private Xvfb and Wine prefix.
WINDOWS_DIR ?= build-windows

.PHONY: all deps configure build run test test-sanitize fuzz bench clean install package \
        deps-windows configure-windows windows test-windows

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(SANITIZE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tavlo

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_FLAGS)

test-sanitize:
	$(MAKE) test SANITIZE=1

fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang++ (scripts/install-deps.sh installs it)" >&2; exit 1; }
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTAVLO_SANITIZE=ON -DTAVLO_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target tavlo_fuzz
	tests/fuzz/run-fuzz.sh $(FUZZ_DIR)/tavlo_fuzz $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-work

# DESTDIR stages the files (cmake --install reads it); PREFIX overrides the configured prefix.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix "$(PREFIX)")

package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@echo "Debian package: $$(ls -t $(BUILD_DIR)/tavlo_*.deb | head -n1)"

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tavlo_bench tavlo tavlo_bare_dialog tavlo_same_controls
	scripts/run-bench.sh $(BUILD_DIR)

deps-windows:
	@scripts/install-deps.sh --windows
	@scripts/windows/build-deps.sh >/dev/null

configure-windows: deps-windows
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DTAVLO_DEPS_PREFIX="$$(scripts/windows/build-deps.sh --print-prefix)" \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/tests/windows/wine-run.sh

windows: configure-windows
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target tavlo
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target windows-packages

test-windows: windows
	cmake --build $(WINDOWS_DIR) -j $(JOBS)
	tests/windows/run-tests.sh $(WINDOWS_DIR)

clean:
	rm -rf $(BUILD_DIR)
