# The two commands of the README: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install what is missing first.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
GAME := $(BUILD_DIR)/app/quorlendix
# ctest runs as many tests at once as the machine has cores; every X tier
# has a server and a runtime directory of its own.
JOBS ?= $(shell nproc)

# The first fault ends a sanitized run; the toolkit's own leaks are named in
# the suppression file.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:verify_asan_link_order=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

.PHONY: run test test-plain test-sanitizers static-analysis build deps configure clean

run: build
	./$(GAME)

# Every tier: the plain build's tests, the same tests under the sanitizers,
# and the static analysis.
test: test-plain test-sanitizers static-analysis

test-plain: build
	cd $(BUILD_DIR) && ctest --output-on-failure --timeout 600 -j $(JOBS)

test-sanitizers: deps
	@[ -f $(SANITIZE_DIR)/build.ninja ] || cmake -S . -B $(SANITIZE_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORLENDIX_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure --timeout 900 -j $(JOBS)

static-analysis: build
	bash scripts/static-analysis $(BUILD_DIR)

build: configure
	cmake --build $(BUILD_DIR)

configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps:
	@bash scripts/install-deps

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# `make bench`: a Release build of the game and its benchmarks in its own
# directory, then one table of every figure (bench/run).
BENCH_DIR ?= build-release

.PHONY: bench

bench: deps
	@bash bench/install-deps
	@[ -f $(BENCH_DIR)/build.ninja ] || cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORLENDIX_BENCH=ON
	cmake --build $(BENCH_DIR)
	python3 bench/run $(BENCH_DIR)

# `make deb`: the Debian package quorlendix_<version>_<arch>.deb, from a
# stripped Release build with Debian's flags in its own directory.
DEB_DIR ?= build-deb

.PHONY: deb

deb: deps
	bash packaging/build-deb $(DEB_DIR)
