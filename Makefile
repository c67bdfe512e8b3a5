# The two commands of the README, `make run` and `make test`, and `make check` for the inner loop;
# `make screenshot` and `make pictures`; `make install` (PREFIX, DESTDIR), `make uninstall` and
# `make deb`; `make bench`, `make fuzz` and `make fuzz-run`; `make web` (the page, in build/web/) and
# `make serve-web`; `make format` (the changed sources in .clang-format's layout). Each build is a
# preset of CMakePresets.json in build/PRESET; each target asks tools/ensure-deps.sh only for the
# packages of its own profiles.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
# Where `make run` runs the program, so that what it saves (Ctrl+S, Ctrl+E, --screenshot) lands
# there and not in the source tree; ARGS naming existing files are taken from here first.
RUN_DIR ?= $(HOME)/fraktalas
DEPS := tools/ensure-deps.sh
# The folders ctest runs in as HOME and XDG folders during `make test`: the sandbox check then sees
# exactly what a test wrote outside its own sandbox.
CANARY = HOME=$(CURDIR)/build/canary/home XDG_STATE_HOME=$(CURDIR)/build/canary/state \
  XDG_CONFIG_HOME=$(CURDIR)/build/canary/config XDG_DATA_HOME=$(CURDIR)/build/canary/data \
  XDG_CACHE_HOME=$(CURDIR)/build/canary/cache

.PHONY: run test test-sanitized test-optimised check deps release release-test-build \
  build-test build-release-test \
  build-web bench screenshot pictures install install-build uninstall deb clean fuzz fuzz-run web serve-web \
  format

run: release
	tools/run-in.sh "$(RUN_DIR)" "$(CURDIR)" "$(CURDIR)/build/release/fraktalas" $(ARGS)

# Every test on the sanitized build, and the unit and scenario tests again on an optimised build
# without sanitizers: the optimiser has changed floating-point results before where the
# sanitizers' instrumentation hid the change. The three builds start together and each build's
# tests start as soon as it is built (the page's tests wait in ctest until the page is built). The
# optimised build compiles at a lower priority: the sanitized build with its tests and the page
# with its browser tests are the longest chains. Each recipe's output is shown whole when it ends.
test:
	@$(DEPS) run test web package
	rm -rf build/canary
	$(MAKE) -j3 --output-sync=target test-sanitized test-optimised build-web
test-sanitized: build-test
	env $(CANARY) ctest --preset test -j $(JOBS)
test-optimised: build-release-test
	env $(CANARY) ctest --preset check -j $(JOBS)

# The quick loop: the unit and scenario tests of the optimised build.
check: release-test-build
	rm -rf build/canary
	env $(CANARY) ctest --preset check -j $(JOBS)

deps:
	@$(DEPS) run

# The sources changed since the last commit (new ones too) in .clang-format's layout; make test
# fails while a source is not (the test format.sources).
format:
	tools/format-sources.sh changed $(CURDIR)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

release-test-build:
	@$(DEPS) run test
	cmake --preset release-test
	cmake --build --preset release-test -j $(JOBS)

# The three builds of `make test`, side by side, each with JOBS jobs (Ninja takes none from make's
# jobserver), the optimised one last in the processor's queue.
build-test:
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)
build-release-test:
	cmake --preset release-test >/dev/null
	nice -n 10 cmake --build --preset release-test -j $(JOBS)
build-web:
	JOBS=$(JOBS) web/build.sh $(CURDIR)

# The README's picture: the tree demo, played by the release build without a window.
screenshot: release
	./build/release/fraktalas --headless --script demos/tree.txt --screenshot docs/screenshot.png

# The README's exported picture: the tree demo's design, fitted, as a PNG.
pictures: release
	./build/release/fraktalas --export docs/tree-export.png --size 960x720 --fit demos/tree.json

bench:
	@$(DEPS) run bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

# libFuzzer targets (clang) in fuzz/; fuzz-run runs each for FUZZ_SECONDS.
fuzz:
	@$(DEPS) run fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)

fuzz-run: fuzz
	fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

# A build of its own (build/install) for PREFIX, so that the release build stays as it is.
# DESTDIR, when set, is honoured by cmake --install (and by uninstall, which reads its manifest).
# PREFIX reaches cmake through the environment, whole, whatever spaces or quotes it holds.
install-build: export FRAKTALAS_PREFIX = $(PREFIX)
install-build:
	@$(DEPS) run package
	cmake --preset install -DCMAKE_INSTALL_PREFIX="$$FRAKTALAS_PREFIX"
	cmake --build --preset install -j $(JOBS)

install: install-build
	cmake --install build/install

uninstall:
	cmake --build build/install --target uninstall

# The Debian package, built for /usr with its dependencies found by dpkg-shlibdeps:
# build/deb/fraktalas_VERSION_ARCH.deb.
deb:
	@$(DEPS) run package
	cmake --preset deb
	cmake --build --preset deb -j $(JOBS)
	cd build/deb && cpack -G DEB
	@ls build/deb/fraktalas_*.deb

# The page, built with emscripten: the threaded and the one-thread build (single/ in the same tree),
# the font converter built for this machine in the same tree.
web:
	@$(DEPS) run web
	JOBS=$(JOBS) web/build.sh $(CURDIR)

serve-web: web
	node web/serve.mjs build/web $(or $(PORT),8000)

clean:
	rm -rf build
