# The two commands of the README, and a few conveniences around CMake.
#   make run      install what is missing, build the program and start it
#   make test     install what is missing, build with the sanitizers and run the whole suite
#   make package  install what is missing, build the Debian package in $(PACKAGE_BUILD_DIR)

BUILD_DIR         ?= build
TEST_BUILD_DIR    ?= build-test
PACKAGE_BUILD_DIR ?= build-package
CMAKE_FLAGS       ?=

.PHONY: run test bench package build configure deps clean

# Starting the program needs only the program, not the tests and benchmarks beside it.
run: configure
	cmake --build $(BUILD_DIR) --target rovidex
	./$(BUILD_DIR)/app/rovidex

build: configure
	cmake --build $(BUILD_DIR)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

test: deps
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROVIDEX_SANITIZE=ON \
	    -DROVIDEX_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(TEST_BUILD_DIR)
	ctest --test-dir $(TEST_BUILD_DIR) --output-on-failure

bench: build
	./$(BUILD_DIR)/bench/search_bench

package: deps
	./packaging/build-deb $(PACKAGE_BUILD_DIR) $(CMAKE_FLAGS)

deps:
	./scripts/install-deps

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) $(PACKAGE_BUILD_DIR)
