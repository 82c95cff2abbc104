# Two entry points: `make run` installs the program into a folder of its own and starts it,
# `make test` builds and runs every test offscreen. Both install missing Debian packages first.

PREFIX  ?= $(HOME)/ZEP_TKVL
BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)

# What building, testing and running need from Debian.
PACKAGES = cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
           libgl-dev fonts-liberation2 fonts-dejavu-core libbenchmark-dev \
           qt6-webengine-dev qt6-webchannel-dev libjs-leaflet poppler-utils desktop-file-utils \
           libhamlib-utils clang-tidy clang-format xvfb dbus-daemon qt6-charts-dev qt6-svg-dev \
           dpkg-dev file lintian appstream qtkeychain-qt6-dev gnome-keyring libsecret-tools
# Node.js runs the ADIF reader of the tests; a machine may already have its own build of it,
# which Debian's npm package would conflict with: only the missing commands are installed.
COMMANDS = node:nodejs npm:npm

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build program run deb test test-thread test-address test-deb tidy format-check bench install menu clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	for c in $(COMMANDS); do \
	  command -v $${c%%:*} >/dev/null 2>&1 || missing="$$missing $${c#*:}"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

# Continuous integration builds with warnings as errors: a warning never lands.
$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  $(if $(CI),-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

# Everything: the program, the tests and the benchmarks.
build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, all that installing and running it need.
program: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zep_tkvl

# The install folder reaches the recipes through the environment, taken as written on the
# command line or in the environment, so that a blank (or any other character) in it is never
# split or expanded by make; ABSOLU sets p to it as an absolute path, a leading "~" standing
# for the home folder.
DOSSIER := $(if $(filter command environment,$(origin PREFIX)),$(value PREFIX),$(PREFIX))
export DOSSIER
ABSOLU = p="$$DOSSIER"; case "$$p" in "~"|"~/"*) p="$$HOME$${p\#\~}";; esac; \
         case "$$p" in /*) ;; *) p="$$(pwd)/$$p";; esac

# The desktop's menu entry and icon, for this user (freedesktop conventions).
XDG_DATA_HOME ?= $(HOME)/.local/share
APPLICATIONS   = $(XDG_DATA_HOME)/applications
ICONS          = $(XDG_DATA_HOME)/icons/hicolor/64x64/apps

install: program menu
	@$(ABSOLU); set -x; cmake --install $(BUILD) --prefix "$$p"

menu:
	@$(ABSOLU); set -ex; \
	mkdir -p "$(APPLICATIONS)" "$(ICONS)"; \
	install -m 644 dist/zep_tkvl.png "$(ICONS)/zep_tkvl.png"; \
	sh dist/desktop-entry.sh dist/zep_tkvl.desktop.in "$$p" > "$(APPLICATIONS)/zep_tkvl.desktop"

# The program keeps its data beside the executable, so it runs from the install folder:
# rebuilding or cleaning the source tree never touches the operator's log.
run: install
	@$(ABSOLU); cd "$$p" && ./zep_tkvl

# The Debian package, a system install (dist/paquet.cmake), from the same build: in $(BUILD)/deb.
# Its dependencies are read from the program and its modules by dpkg-shlibdeps.
deb: program
	rm -f $(BUILD)/deb/*.deb
	cd $(BUILD) && cpack --config CPackConfig.cmake

# Continuous integration also runs the static checks, and builds and checks the package.
test: $(if $(CI),format-check) build $(if $(CI),tidy)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(if $(CI),$(MAKE) test-thread test-address test-deb)

# The package built, then checked by lintian and appstreamcli, its contents listed against what
# it must hold, and the program unpacked from it started on an empty home folder
# (tests/install/tst_paquet.sh).
test-deb: deb
	sh tests/install/tst_paquet.sh $(BUILD)/deb/*.deb $(BUILD)/src/app

# The code as .clang-format lays it out: a file laid out otherwise fails.
format-check: deps
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | \
	  xargs -0 clang-format --dry-run --Werror

# The tests whose work runs off the calling thread (the import worked out and written away from
# a reader of the journal, the undo copies made beside a change, the day's copy made while the
# log changes, the rig, the spots), built and run under ThreadSanitizer: any report fails them.
# Debian's Qt is not built with the sanitizer, so windows report what Qt's own threads hand each
# other; the window tests can be run so all the same
# (make test-thread THREAD_TESTS="tst_fenetreimportadif ..."), reading the reports by hand.
THREAD_TESTS ?= tst_importadif tst_sauvegardes tst_copiedujour tst_poste tst_clientcluster
test-thread: deps
	cmake -S . -B $(BUILD)-thread -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTKVL_SANITIZE=thread \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) \
	  $(if $(CI),-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
	cmake --build $(BUILD)-thread -j $(JOBS) --target $(THREAD_TESTS)
	cd $(BUILD)-thread && QT_QPA_PLATFORM=offscreen \
	  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan.supp" \
	  ctest --output-on-failure -j $(JOBS) -R '^($(subst $() ,|,$(strip $(THREAD_TESTS))))$$'

# The core's tests (those with no window), built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer: a bad read or write, a leak, a signed overflow or any other undefined
# behaviour fails them.
test-address: deps
	cmake -S . -B $(BUILD)-address -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTKVL_SANITIZE=address,undefined \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) \
	  $(if $(CI),-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
	cmake --build $(BUILD)-address -j $(JOBS) --target tkvl_tests_core
	cd $(BUILD)-address && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS="detect_leaks=1 abort_on_error=1" \
	  UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1" \
	  ctest --output-on-failure -j $(JOBS) -L '^core$$'

# The checks of .clang-tidy over the core's source files, with the build's compile commands
# (the build first: a file's Qt meta-object code must exist for it to be read); any finding
# fails. The windows and modules take as long again, more than CI's time allows on two cores:
# `make tidy TIDY=src` checks every library.
TIDY ?= src/core
tidy: build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet -header-filter='$(CURDIR)/src/' \
	  '^$(CURDIR)/$(TIDY)/.*\.cpp$$'

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/tkvl_bench
	$(BUILD)/bench/tkvl_bench_maj_noms
	$(BUILD)/bench/tkvl_bench_carte

clean:
	rm -rf $(BUILD)
