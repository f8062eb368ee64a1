# Sinkhole: `make play` installs what is missing, builds and starts the game;
# `make test` does the same install and build, then runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
SANITIZE ?= OFF

DEBIAN_PACKAGES := build-essential cmake pkg-config git libbullet-dev librecast-dev libsdl2-dev libsdl2-mixer-dev libasound2-dev \
	libsqlite3-dev nlohmann-json3-dev libfmt-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev \
	libstb-dev fonts-dejavu-core libfontconfig-dev libgl-dev libegl-dev \
	libgl1-mesa-dri xvfb xauth ccache clang libcurl4-openssl-dev libssl-dev libcpp-httplib-dev openssl

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test play bench clean format

deps:
	@missing=""; for p in $(DEBIAN_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing Debian packages:$$missing"; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -qq && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSINKHOLE_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/src/app/sinkhole; \
	else \
		echo "No display found: the autopilot plays the game headless, from the start-up loader to the result."; \
		$(BUILD_DIR)/src/app/sinkhole --headless --autoplay --matches 1 --mode battle --seed 1 --report $(BUILD_DIR)/battle_report.json; \
	fi

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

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
