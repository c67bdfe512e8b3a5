# The two commands of the README, `make run` and `make test`; `make screenshot` and `make pictures`;
# `make install` (PREFIX, DESTDIR), `make uninstall` and `make deb`; `make fuzz` and `make fuzz-run`.
# `make web` (the page, in build/web/) and `make serve-web`.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
RELEASE_DIR := build/release
TEST_DIR := build/test
RELEASE_TEST_DIR := build/release-test
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
DEB_DIR := build/deb

.PHONY: run test deps release test-build release-test-build bench screenshot pictures install uninstall deb clean fuzz fuzz-run web serve-web

run: release
	./$(RELEASE_DIR)/fraktalas $(ARGS)

# Every test on the sanitized build, then the unit tests again on an optimised build without
# sanitizers: the optimiser has changed floating-point results before where the sanitizers'
# instrumentation hid the change.
test: test-build release-test-build
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)
	./$(RELEASE_TEST_DIR)/tests/fraktalas_tests --gtest_brief=1

deps:
	@tools/ensure-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DFRAKTALAS_TESTS=OFF -DFRAKTALAS_BENCH=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(RELEASE_DIR) -j $(JOBS)

test-build: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DFRAKTALAS_SANITIZE=ON -DFRAKTALAS_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)

release-test-build: deps
	cmake -S . -B $(RELEASE_TEST_DIR) -DCMAKE_BUILD_TYPE=Release -DFRAKTALAS_TESTS=ON -DFRAKTALAS_BENCH=OFF
	cmake --build $(RELEASE_TEST_DIR) -j $(JOBS)

# The README's picture: the tree demo, played by the release build without a window.
screenshot: release
	./$(RELEASE_DIR)/fraktalas --headless --script demos/tree.txt --screenshot docs/screenshot.png

# The README's exported picture: the tree demo's design, fitted, as a PNG.
pictures: release
	./$(RELEASE_DIR)/fraktalas --export docs/tree-export.png --size 960x720 --fit demos/tree.json

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DFRAKTALAS_TESTS=OFF -DFRAKTALAS_BENCH=ON
	cmake --build build/bench -j $(JOBS)

# libFuzzer targets (clang) in fuzz/; fuzz-run runs each for FUZZ_SECONDS.
fuzz:
	@tools/ensure-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFRAKTALAS_FUZZ=ON \
	  -DFRAKTALAS_SANITIZE=ON -DFRAKTALAS_TESTS=OFF -DFRAKTALAS_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets

fuzz-run: fuzz
	fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# DESTDIR, when set, is honoured by cmake --install (and by uninstall, which reads its manifest).
install: release
	cmake --install $(RELEASE_DIR)

uninstall:
	cmake --build $(RELEASE_DIR) --target uninstall

# The Debian package, built for /usr with its dependencies found by dpkg-shlibdeps:
# build/deb/fraktalas_VERSION_ARCH.deb.
deb: deps
	cmake -S . -B $(DEB_DIR) -DCMAKE_BUILD_TYPE=Release -DFRAKTALAS_TESTS=OFF -DFRAKTALAS_BENCH=OFF \
	  -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(DEB_DIR) -j $(JOBS)
	cd $(DEB_DIR) && cpack -G DEB
	@ls $(DEB_DIR)/fraktalas_*.deb

# The page, built with emscripten; the glyph table comes from the native font converter.
web: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DFRAKTALAS_TESTS=OFF -DFRAKTALAS_BENCH=OFF
	cmake --build $(RELEASE_DIR) --target psf2cpp -j $(JOBS)
	JOBS=$(JOBS) web/build.sh $(CURDIR) $(CURDIR)/$(RELEASE_DIR)/psf2cpp $(CURDIR)/build/web-build $(CURDIR)/build/web

serve-web: web
	node web/serve.mjs build/web $(or $(PORT),8000)

clean:
	rm -rf build
