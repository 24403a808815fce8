# Thin front over CMake: every target first makes sure the Debian packages are there.
# ARCH=arm64 (on an amd64 machine) cross-builds the Linux program, its package and its tests for
# arm64 in build-arm64, against an arm64 Debian tree cached under ~/.cache/tavlo; the tests run
# under qemu-user. Other targets than configure, build, test, package are for the machine's own.
HOST_ARCH := $(shell dpkg --print-architecture 2>/dev/null || echo amd64)
ARCH ?= $(HOST_ARCH)
ifneq ($(ARCH),$(HOST_ARCH))
ifneq ($(HOST_ARCH)-$(ARCH),amd64-arm64)
$(error ARCH=$(ARCH): only arm64 is cross-built, from amd64)
endif
BUILD_DIR ?= build-arm64
DEPS_FLAGS := --arm64
CROSS_FLAGS = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/aarch64-linux-gnu.cmake \
  -DTAVLO_SYSROOT="$$(scripts/arm64/build-sysroot.sh)"
# The arm64 suites (tests/arm64/Arm64Tests.cmake) and what they start.
BUILD_TARGETS := --target tavlo tavlo_docs tavlo_unit_tests
endif
# The time of the last commit: compilers, CPack and the zip take it for "now", so that the same
# commit gives the same packages.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif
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
# make fuzz: clang, libFuzzer and both sanitizers, in its own tree; FUZZ_SECONDS bounds each target's run.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
BUILD_TYPE ?= RelWithDebInfo
# The project's version, as CMakeLists.txt states it.
VERSION := $(shell sed -n 's/^project.Tavlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# make windows: Tavlo.exe, its installer and portable zip, cross-built with MinGW-w64 in build-windows
# against libraries built from Debian's source packages (cached under ~/.cache/tavlo/).
# make test-windows: the same tree's tests under Wine, on a private Xvfb and Wine prefix.
WINDOWS_DIR ?= build-windows

# make release: every download into dist/, from the last commit's time (see SOURCE_DATE_EPOCH):
# the Linux packages for amd64 (build-release) and arm64 (build-arm64), the Windows installer and
# zip (build-windows), and SHA256SUMS over them. scripts/check-reproducible.sh builds it twice.
DIST_DIR ?= dist
RELEASE_DIR ?= build-release

.PHONY: all deps configure build run test test-sanitize fuzz bench clean install package \
        deps-windows configure-windows windows test-windows release pot

all: build

deps:
	@scripts/install-deps.sh $(DEPS_FLAGS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(SANITIZE_FLAGS) $(CROSS_FLAGS) $(RELEASE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) $(BUILD_TARGETS)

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
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target tavlo_fuzz tavlo_fuzz_profile
	tests/fuzz/run-fuzz.sh $(FUZZ_DIR)/tavlo_fuzz $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-work
	tests/fuzz/run-fuzz.sh $(FUZZ_DIR)/tavlo_fuzz_profile $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz-profile-work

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

# The Linux package of a release carries no test: its trees build the program only.
release:
	$(MAKE) package BUILD_DIR=$(RELEASE_DIR) BUILD_TYPE=RelWithDebInfo RELEASE_FLAGS=-DBUILD_TESTING=OFF
	$(MAKE) package ARCH=arm64 BUILD_TYPE=RelWithDebInfo RELEASE_FLAGS=-DBUILD_TESTING=OFF \
	  BUILD_DIR=$(RELEASE_DIR)-arm64 BUILD_TARGETS='--target tavlo tavlo_docs'
	@# The zip's members carry SOURCE_DATE_EPOCH: made afresh, so that an older build's time stays out.
	rm -f $(WINDOWS_DIR)/Tavlo-$(VERSION)-windows-x64.zip
	$(MAKE) windows
	rm -rf $(DIST_DIR) && mkdir -p $(DIST_DIR)
	cp $(RELEASE_DIR)/tavlo_$(VERSION)_amd64.deb $(RELEASE_DIR)-arm64/tavlo_$(VERSION)_arm64.deb \
	  $(WINDOWS_DIR)/Tavlo-$(VERSION)-setup.exe $(WINDOWS_DIR)/Tavlo-$(VERSION)-windows-x64.zip $(DIST_DIR)/
	cd $(DIST_DIR) && sha256sum -- * > SHA256SUMS && cat SHA256SUMS

# make pot: the catalogues' template from the texts the program shows (every Tr(L"...") call);
# msgmerge then brings po/en.po and po/zh_TW.po up to it, and the new texts are translated there.
pot:
	po/extract-texts.sh po/tavlo.pot
	for po in po/*.po; do msgmerge --quiet --update --backup=none --no-wrap "$$po" po/tavlo.pot; done
