# Sinkhole: `make play` installs what playing needs, builds the program and starts the game;
# `make test` installs the test tools as well, builds everything and runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
SANITIZE ?= OFF
# Seconds a test may take; the sanitizers slow the longest (the twenty-seed swallow soak) past 15 minutes.
TEST_TIMEOUT ?= $(if $(filter ON,$(SANITIZE)),2400,600)

# What building and playing the game needs.
PLAY_PACKAGES := build-essential cmake pkg-config git libbullet-dev librecast-dev libsdl2-dev libsdl2-mixer-dev \
	libasound2-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libglm-dev libstb-dev fonts-dejavu-core \
	libfontconfig-dev libgl-dev libegl-dev libgl1-mesa-dri ccache libcurl4-openssl-dev libssl-dev
# What only the tests and benchmarks need: the test frameworks, the loopback HTTP(S) server, a
# virtual display, clang for the second compiler's build in CI, and the desktop-file and AppStream validators of the install check.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev openssl xvfb xauth \
	desktop-file-utils appstream clang
DEBIAN_PACKAGES := $(PLAY_PACKAGES) $(TEST_PACKAGES)

# The build's own make runs below this one: without this every target would announce its folder.
MAKEFLAGS += --no-print-directory

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps deps-play configure configure-play build test sanitize sanitize-ci play bench lab clean format install-check

# Installs those of the Debian packages listed that are missing.
define install_missing
	@missing=""; for p in $(1); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing Debian packages:$$missing"; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -qq && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEBIAN_PACKAGES))

deps-play:
	$(call install_missing,$(PLAY_PACKAGES))

# The tests and benchmarks are configured only where their frameworks are installed (see CMakeLists.txt).
configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSINKHOLE_SANITIZE=$(SANITIZE) >/dev/null

configure-play: deps-play
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSINKHOLE_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@echo "Built everything in $(BUILD_DIR)/"

test: build
	@cd $(BUILD_DIR) && LP_NUM_THREADS=$${LP_NUM_THREADS:-2} ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of its own.
SANITIZE_DIR ?= build-asan
sanitize:
	@$(MAKE) --no-print-directory test SANITIZE=ON BUILD_DIR=$(SANITIZE_DIR) JOBS=$(JOBS)

# The share of it for a two-core CI machine, where the whole suite does not fit (about 61 minutes of
# two cores): only these programs, the libraries they link and their tests, about 24 minutes there.
SANITIZE_CI_PROGRAMS ?= anim_tests camera_tests core_tests input_tests nav_tests physics_tests platform_tests \
	prefs_tests tween_tests ui_tests
empty :=
space := $(empty) $(empty)
sanitize-ci:
	@$(MAKE) --no-print-directory configure SANITIZE=ON BUILD_DIR=$(SANITIZE_DIR)
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target $(SANITIZE_CI_PROGRAMS)
	@cd $(SANITIZE_DIR) && LP_NUM_THREADS=$${LP_NUM_THREADS:-2} ctest --output-on-failure -j $(JOBS) --timeout 600 \
		-R '^($(subst $(space),|,$(strip $(SANITIZE_CI_PROGRAMS))))\.'

# Only the program: no tests, benchmarks or test tools stand between a player and the game.
play: configure-play
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target sinkhole
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/src/app/sinkhole; \
	else \
		echo "No display found: the autopilot plays the game headless, from the start-up loader to the result."; \
		$(BUILD_DIR)/src/app/sinkhole --headless --autoplay --matches 1 --mode battle --seed 1 --report $(BUILD_DIR)/battle_report.json; \
	fi

# Installs into a scratch DESTDIR, then runs the installed program there with the source tree out of
# reach, and validates its desktop file and AppStream metainfo.
install-check: build
	@cmake/install-check.sh $(BUILD_DIR)

# The balancing lab: every world, mode, autopilot profile and robot level over 200 seeds each, one
# match per core, niced so that it leaves the machine usable. LAB_ARGS narrows it
# (`make lab LAB_ARGS="--worlds city --modes battle --matches 50"`); see `sinkhole_lab --help`.
LAB_ARGS ?=
LAB_JOBS ?= $(shell nproc)
lab: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target sinkhole_lab
	@nice -n 10 $(BUILD_DIR)/tools/lab/sinkhole_lab --jobs $(LAB_JOBS) --out $(BUILD_DIR)/lab $(LAB_ARGS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	@find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

# The browser build (web/): `make web` installs Emscripten and the rest, builds the libraries from
# Debian's sources once (build-web/deps) and the page into build-web/; `make web-serve` serves it on
# 127.0.0.1 (WEB_BIND=<this machine's address> for a phone on the same network, WEB_PORT to move it);
# `make web-test` drives the page in Chromium.
WEB_BIND ?= 127.0.0.1
WEB_PORT ?= 8031
.PHONY: web web-serve web-test
web:
	@JOBS=$(JOBS) web/build.sh
web-serve: web
	@python3 web/serve.py --dir build-web --bind $(WEB_BIND) --port $(WEB_PORT)
web-test: web
	@web/test.sh
