# The two commands of the README, and a few conveniences around CMake.
#   make run      install what is missing, build the program and start it
#   make test     install what is missing, and run the whole suite: linux-test, windows-test,
#                 web-test, fuzz-test and release-check side by side, each part's output in
#                 $(TEST_LOG_DIR)/<part>.log, and a table of their times and results at the end
#   make check    the developer's quick loop: the format check, the engine's tests and the
#                 window tests in a Release build of the Linux program, in $(CHECK_BUILD_DIR),
#                 and the window tests and the soak on the null back end, in
#                 $(CHECK_NULL_BUILD_DIR)
#   make linux-test    the format check (scripts/check-format), then build with the sanitizers
#                      and run the window tests and the soak on the null back end (no display,
#                      in $(NULL_BUILD_DIR)) and the tests of the Linux program
#   make bench    each start-up, the page's size and the first search beside its floor, the
#                 toolkit's smallest program, as ratios (bench/bench.mjs)
#   make search-bench  the search against the plain walk over every candidate, case by case
#   make package  install what is missing, build the Debian package in $(PACKAGE_BUILD_DIR)
#   make windows       cross-build the Windows program, $(WINDOWS_BUILD_DIR)/app/rovidex.exe
#   make windows-test  cross-build and run the Windows tests under Wine
#   make windows-zip   the Windows program for download, rovidex-<version>-win64.zip
#   make web           the program as one web page, $(WEB_BUILD_DIR)/rovidex.html
#   make web-test      the engine's tests as WebAssembly, and the page driven in Chromium
#   make web-bench     the page's load and search times against the native program's, and its
#                      first page on a slowed CPU against an earlier commit's page, built in
#                      $(WEB_BENCH_BUILD_DIR)
#   make fuzz-test     the fuzz targets, each for a short while, as tests
#   make fuzz          every fuzz target for FUZZ_SECONDS (default 60) each, the corpus kept in
#                      build-fuzz/fuzzing
#   make release       the three downloads, their checksums and notes in dist/<version>/
#   make release-check build the release twice, differently, and compare the files

BUILD_DIR         ?= build
TEST_BUILD_DIR    ?= build-test
PACKAGE_BUILD_DIR ?= build-package
WINDOWS_BUILD_DIR ?= build-windows
WEB_BUILD_DIR     ?= build-web
WEB_BENCH_BUILD_DIR ?= build-web-bench
BENCH_WINDOWS_BUILD_DIR ?= build-bench-windows
BENCH_WEB_BUILD_DIR ?= build-bench-web
FUZZ_BUILD_DIR    ?= build-fuzz
FUZZ_SECONDS      ?= 60
RELEASE_BUILD_DIR ?= build-release
CHECK_BUILD_DIR   ?= build-check
NULL_BUILD_DIR    ?= build-null
CHECK_NULL_BUILD_DIR ?= build-check-null
TEST_LOG_DIR      ?= build-logs
DIST_DIR          ?= dist
CMAKE_FLAGS       ?=

# `make -jN` hands its job count on to the builds; without it, or with a bare -j, Ninja keeps its
# own default. MAKEFLAGS carries -jN only while the recipes run, so this is expanded there.
build_jobs = $(patsubst -j%,%,$(lastword $(filter -j%,$(MAKEFLAGS))))
with_jobs = $(if $(build_jobs),CMAKE_BUILD_PARALLEL_LEVEL=$(build_jobs))
# CTest runs as many tests at a time as there are cores; tests that share something (a Wine
# desktop, the Orca screen reader) say so with a resource lock, and CTest runs those one at a
# time.
TEST_JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ctest = ctest --output-on-failure --parallel $(TEST_JOBS) --test-dir

.PHONY: run test check linux-test bench search-bench package build configure clean windows windows-test \
        windows-zip windows-configure web web-test web-configure web-bench fuzz fuzz-test \
        fuzz-configure release release-check

# Each target installs what its purpose needs and nothing else: starting the program needs
# neither the tests' tools nor the Windows cross-compiler.
deps = ./scripts/install-deps

# Starting the program needs only the program, not the tests and benchmarks beside it.
run: configure
	$(with_jobs) cmake --build $(BUILD_DIR) --target rovidex
	./$(BUILD_DIR)/app/rovidex

build: configure
	$(with_jobs) cmake --build $(BUILD_DIR)

configure:
	$(deps) run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DROVIDEX_BUILD_TESTS=OFF \
	    -DROVIDEX_BUILD_BENCH=OFF $(CMAKE_FLAGS)

# The parts share nothing but the installed packages: each builds in a folder of its own. So
# everything is installed first, once, and then the parts run side by side.
test_parts = linux-test windows-test web-test fuzz-test release-check
test:
	$(deps) linux-test windows-test web-test fuzz release-check
	MAKE="$(MAKE)" ./scripts/run-parts $(TEST_LOG_DIR) $(test_parts)

# A Release build without the sanitizers builds quicker and runs the engine's full sweep in
# seconds; the window tests run on Qt's offscreen platform. No test that needs a desktop, a
# browser or Wine.
check:
	$(deps) linux-test
	./scripts/check-format
	cmake -S . -B $(CHECK_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DROVIDEX_BUILD_BENCH=OFF \
	    $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(CHECK_BUILD_DIR) --target engine_tests window_tests
	$(ctest) $(CHECK_BUILD_DIR) -R '^(engine_tests|window_tests)$$'
	cmake -S . -B $(CHECK_NULL_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DROVIDEX_PLATFORM=null -DROVIDEX_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(CHECK_NULL_BUILD_DIR) --target $(null_targets)
	$(ctest) $(CHECK_NULL_BUILD_DIR) -R '^window_'

# The null back end needs no window system: its window tests and soak run in seconds, before
# the Linux program's. The engine's tests, the same in both builds, run in the Linux program's.
null_targets = rovidex window_tests window_soak
linux-test:
	$(deps) linux-test
	./scripts/check-format
	cmake -S . -B $(NULL_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROVIDEX_SANITIZE=ON \
	    -DROVIDEX_PLATFORM=null -DROVIDEX_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(NULL_BUILD_DIR) --target $(null_targets)
	$(ctest) $(NULL_BUILD_DIR) -R '^window_'
	cmake -S . -B $(TEST_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROVIDEX_SANITIZE=ON \
	    -DROVIDEX_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(TEST_BUILD_DIR)
	$(ctest) $(TEST_BUILD_DIR)

# Each back end beside its floor, the toolkit's smallest program (bench/floor): a Release build of
# each, the Linux one in $(BUILD_DIR), the Windows program and the page in folders of their own.
bench:
	$(deps) bench
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DROVIDEX_BUILD_TESTS=OFF \
	    -DROVIDEX_BUILD_BENCH=ON $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(BUILD_DIR) --target rovidex floor paint-mark search-first
	cmake -S . -B $(BENCH_WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DROVIDEX_BUILD_TESTS=OFF \
	    -DROVIDEX_BUILD_BENCH=ON $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(BENCH_WINDOWS_BUILD_DIR) --target rovidex floor
	cmake -S . -B $(BENCH_WEB_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DROVIDEX_BUILD_TESTS=OFF \
	    -DROVIDEX_BUILD_BENCH=ON $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(BENCH_WEB_BUILD_DIR) --target rovidex floor
	cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
	node bench/bench.mjs $(BUILD_DIR) $(BENCH_WINDOWS_BUILD_DIR) $(BENCH_WEB_BUILD_DIR)

# The search against the plain walk over every candidate, case by case (Google Benchmark).
search-bench:
	$(deps) search-bench
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DROVIDEX_BUILD_TESTS=OFF \
	    -DROVIDEX_BUILD_BENCH=ON $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(BUILD_DIR) --target search_bench
	./$(BUILD_DIR)/bench/search_bench

package:
	$(deps) package
	$(with_jobs) ./packaging/build-deb $(PACKAGE_BUILD_DIR) $(CMAKE_FLAGS)

# One Release build for the program and its tests: the tests try what is shipped. What is
# installed first depends on what the build is for: the tests need Wine before the configure,
# which looks for it to run them.
windows_purpose = windows
windows-test: windows_purpose = windows-test
windows-zip: windows_purpose = windows-zip
windows-configure:
	$(deps) $(windows_purpose)
	cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DROVIDEX_BUILD_BENCH=OFF $(CMAKE_FLAGS)

windows: windows-configure
	$(with_jobs) cmake --build $(WINDOWS_BUILD_DIR) --target rovidex

windows-test: windows-configure
	$(with_jobs) cmake --build $(WINDOWS_BUILD_DIR)
	./scripts/wine-prefix $(WINDOWS_BUILD_DIR)/wine-prefix
	$(ctest) $(WINDOWS_BUILD_DIR)

windows-zip: windows
	./packaging/make-windows-zip $(WINDOWS_BUILD_DIR)

# The page and its tests share one Release build, as the Windows program's do.
web_purpose = web
web-test: web_purpose = web-test
web-configure:
	$(deps) $(web_purpose)
	cmake -S . -B $(WEB_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DROVIDEX_BUILD_BENCH=OFF $(CMAKE_FLAGS)

web: web-configure
	$(with_jobs) cmake --build $(WEB_BUILD_DIR) --target rovidex

# The browser suite's npm packages, exactly as tests/web/package-lock.json pins them; Debian's
# Chromium, Firefox ESR and WebKitGTK run the page, so no browser is downloaded.
web-test: web-configure
	cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
	$(with_jobs) cmake --build $(WEB_BUILD_DIR)
	$(ctest) $(WEB_BUILD_DIR)

# The page's timings against the native program's, as ratios: a Release build of each, in
# folders of their own, so that neither the page's tests nor `make run` are reconfigured; and its
# first page on a slowed CPU against the page of an earlier commit, exported with git archive
# and built beside them.
WEB_BENCH_EARLIER ?= f59f732
web_bench_page = $(WEB_BENCH_BUILD_DIR)/web
web_bench_native = $(WEB_BENCH_BUILD_DIR)/native
web_bench_earlier = $(WEB_BENCH_BUILD_DIR)/earlier
web-bench:
	$(deps) web-bench
	cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
	rm -rf $(web_bench_earlier)/source && mkdir -p $(web_bench_earlier)/source
	git archive $(WEB_BENCH_EARLIER) | tar -x -C $(web_bench_earlier)/source
	cmake -S $(web_bench_earlier)/source -B $(web_bench_earlier)/build -G Ninja \
	    -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake \
	    -DROVIDEX_BUILD_TESTS=OFF -DROVIDEX_BUILD_BENCH=OFF
	$(with_jobs) cmake --build $(web_bench_earlier)/build --target rovidex
	cmake -S . -B $(web_bench_page) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DROVIDEX_BUILD_TESTS=OFF \
	    -DROVIDEX_BUILD_BENCH=ON $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(web_bench_page) --target rovidex search-time
	cmake -S . -B $(web_bench_native) -G Ninja -DCMAKE_BUILD_TYPE=Release -DROVIDEX_BUILD_TESTS=OFF \
	    -DROVIDEX_BUILD_BENCH=ON $(CMAKE_FLAGS)
	$(with_jobs) cmake --build $(web_bench_native) --target rovidex search-time
	node bench/page_bench.mjs $(web_bench_page)/rovidex.html \
	    $(web_bench_page)/bench/search-time.html $(web_bench_native)/bench/search-time \
	    $(web_bench_native)/app/rovidex $(web_bench_earlier)/build/rovidex.html

# The fuzz targets: clang's libFuzzer with its sanitizers, and no window back end. The tests
# run each target briefly on a fresh copy of its seeds; `make fuzz` runs them for as long as
# asked and keeps what they add to the corpus, and any input that fails, in the build folder.
fuzz_targets = $(patsubst tests/fuzz/%_fuzz.cpp,%,$(wildcard tests/fuzz/*_fuzz.cpp))
fuzz-configure:
	$(deps) fuzz
	cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DROVIDEX_FUZZ=ON $(CMAKE_FLAGS)

fuzz-test: fuzz-configure
	$(with_jobs) cmake --build $(FUZZ_BUILD_DIR)
	$(ctest) $(FUZZ_BUILD_DIR) -L fuzz

fuzz: fuzz-configure
	$(with_jobs) cmake --build $(FUZZ_BUILD_DIR)
	for name in $(fuzz_targets); do \
	    ./tests/fuzz/run-fuzz $(FUZZ_BUILD_DIR)/tests/fuzz/$${name}_fuzz tests/fuzz \
	        $(FUZZ_BUILD_DIR)/fuzzing/$$name $(FUZZ_SECONDS) || exit 1; \
	done

# A release is built from the commit, exported into a folder of its own, never from the working
# tree; the check builds the working tree's tracked files twice and compares them byte for byte.
release:
	$(deps) release
	$(with_jobs) ./packaging/make-release $(RELEASE_BUILD_DIR) $(DIST_DIR)

release-check:
	$(deps) release-check
	$(with_jobs) ./tests/release/check-reproducible $(RELEASE_BUILD_DIR)-check

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR) $(CHECK_BUILD_DIR) $(NULL_BUILD_DIR) $(CHECK_NULL_BUILD_DIR) $(TEST_LOG_DIR) $(PACKAGE_BUILD_DIR) $(WINDOWS_BUILD_DIR) $(WEB_BUILD_DIR) \
	    $(WEB_BENCH_BUILD_DIR) $(FUZZ_BUILD_DIR) $(RELEASE_BUILD_DIR) $(RELEASE_BUILD_DIR)-check
