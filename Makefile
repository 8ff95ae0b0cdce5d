# The README's two commands: `make run` builds and starts the game,
# `make test` builds and runs every test. Each first installs the Debian
# packages it needs that are missing (scripts/install-deps): `make run` the
# game's own, `make test` the tests' and the Debian tools on top.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
GAME := $(BUILD_DIR)/app/quorlendix
# ctest runs as many tests at once as the machine has cores; every X tier
# has a server and a runtime directory of its own.
JOBS ?= $(shell nproc)

# A player's build is the game alone. The tests' build adds the tests and
# the benchmarks' programs (which the static analysis reads), and fails on
# any compiler warning; a build directory once configured for the tests
# stays so, and `make run` uses it as it is.
CONFIGURE := cmake -S . -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
TEST_SETTINGS := BUILD_TESTING QUORLENDIX_BENCH QUORLENDIX_WERROR
# Whether the cache of build directory $(1) has every one of the tests' settings on.
configured_for_tests = $(foreach setting,$(TEST_SETTINGS),grep -qx '$(setting):BOOL=ON' $(1)/CMakeCache.txt 2>/dev/null &&) true
TEST_FLAGS := $(foreach setting,$(TEST_SETTINGS),-D$(setting)=ON)

# The first fault ends a sanitized run; the toolkit's own leaks are named in
# the suppression file. Its path is quoted for the shell and again for the
# sanitizers, which split their options at blanks: the checkout's path may
# hold a space.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:verify_asan_link_order=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS="suppressions='$(CURDIR)/tests/sanitizers/lsan.supp':print_suppressions=0"
# A selection that selects no test is a mistake, never a pass.
CTEST := ctest --output-on-failure --no-tests=error

.PHONY: run build configure test test-plain test-sanitizers static-analysis build-tests configure-tests \
	deps-play deps-test clean

run: build
	./$(GAME)

build: configure
	cmake --build $(BUILD_DIR)

configure: deps-play
	@[ -f $(BUILD_DIR)/build.ninja ] || $(CONFIGURE) -B $(BUILD_DIR) -DBUILD_TESTING=OFF -DQUORLENDIX_BENCH=OFF

# Every tier: the plain build's tests, the same tests under the sanitizers,
# and the static analysis.
test: test-plain test-sanitizers static-analysis

test-plain: build-tests
	cd $(BUILD_DIR) && $(CTEST) --timeout 600 -j $(JOBS)

# One tier of the plain build's tests, by its label (tests/tiers.cmake):
# make test-logic, make test-e2e, make test-by-ear, ...
test-%: build-tests
	cd $(BUILD_DIR) && $(CTEST) --timeout 600 -j $(JOBS) -L '^$*$$'

test-sanitizers: deps-test
	@$(call configured_for_tests,$(SANITIZE_DIR)) || $(CONFIGURE) -B $(SANITIZE_DIR) $(TEST_FLAGS) -DQUORLENDIX_SANITIZE=ON
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) $(CTEST) --timeout 900 -j $(JOBS)

static-analysis: build-tests
	bash scripts/static-analysis $(BUILD_DIR)

build-tests: configure-tests
	cmake --build $(BUILD_DIR)

configure-tests: deps-test
	@$(call configured_for_tests,$(BUILD_DIR)) || $(CONFIGURE) -B $(BUILD_DIR) $(TEST_FLAGS)

deps-play:
	@bash scripts/install-deps play

deps-test:
	@bash scripts/install-deps play deb test

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# `make bench`: a Release build of the game and its benchmarks in its own
# directory, then one table of every figure (bench/run).
BENCH_DIR ?= build-release

.PHONY: bench

bench: deps-play
	@bash bench/install-deps
	@[ -f $(BENCH_DIR)/build.ninja ] || cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORLENDIX_BENCH=ON
	cmake --build $(BENCH_DIR)
	python3 bench/run $(BENCH_DIR)

# `make deb`: the Debian package quorlendix_<version>_<arch>.deb, from a
# stripped Release build with Debian's flags in its own directory, the same
# bytes for the same commit (packaging/build-deb).
DEB_DIR ?= build-deb

# `make dist`: the source tarball quorlendix-<version>.tar.xz of the
# commit checked out, in the top folder (packaging/make-dist).

.PHONY: deb dist

deb:
	@bash scripts/install-deps play deb
	bash packaging/build-deb $(DEB_DIR)

dist:
	@bash scripts/install-deps dist
	bash packaging/make-dist .
