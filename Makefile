# The two set-up commands: `make run` and `make test`.
BUILD ?= build
BUILD_ASAN ?= build-asan
# Ninja when present, chosen only when a build folder is first configured: a folder keeps the
# generator it was made with, even when ninja is installed later by `deps`.
generator = $$([ -f $(1)/CMakeCache.txt ] || { command -v ninja >/dev/null 2>&1 && echo "-G Ninja"; })
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test test-asan fuzz build deps bench format clean install deb

deps:
	sh scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(call generator,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/Kwitarka/kwitarka

test: build
	sh scripts/test-services.sh
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Installs into PREFIX (DESTDIR for staging); each user then works in ~/.local/share/Kwitarka.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written to $(BUILD)/pakiet/.
deb: build
	cd $(BUILD) && cpack -G DEB -B pakiet

test-asan: deps
	cmake -S . -B $(BUILD_ASAN) $(call generator,$(BUILD_ASAN)) -DCMAKE_BUILD_TYPE=Debug -DKW_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	sh scripts/test-services.sh
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets, built with clang and run on the seed corpus of fuzz/corpus.
fuzz: deps
	sh scripts/fuzz.sh

bench: deps
	cmake -S . -B build-bench $(call generator,build-bench) -DCMAKE_BUILD_TYPE=Release -DKW_BENCH=ON -DKW_TESTS=OFF
	cmake --build build-bench -j $(JOBS)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) build-bench build-fuzz
