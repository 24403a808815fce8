# Thin front over CMake: every target first makes sure the Debian packages are there.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench clean install package

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tavlo

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# DESTDIR stages the files (cmake --install reads it); PREFIX overrides the configured prefix.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix "$(PREFIX)")

package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@echo "Debian package: $$(ls -t $(BUILD_DIR)/tavlo_*.deb | head -n1)"

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tavlo_bench
	scripts/run-bench.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
