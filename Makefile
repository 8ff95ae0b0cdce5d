# The two commands of the README: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install what is missing first.

BUILD_DIR ?= build
GAME := $(BUILD_DIR)/app/window/quorlendix

.PHONY: run test build deps configure clean

run: build
	./$(GAME)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure --timeout 600

build: configure
	cmake --build $(BUILD_DIR)

configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps:
	@bash scripts/install-deps

clean:
	rm -rf $(BUILD_DIR)
