# fenu: `make play` sets up, builds and starts the game; `make test` sets up, builds and runs every
# test (the format check first); `make bench` prints the benchmark figures; `make format` applies
# the house style (.clang-format); `make sanitize` runs every test on a build with
# AddressSanitizer and UBSan; `make fuzz` fuzzes the three targets in fuzz/. Set-up installs
# missing Debian packages.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_RUNS ?= 200000
JOBS ?= $(shell nproc)
PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev \
           libbox2d-dev libsqlite3-dev libcurl4-openssl-dev fonts-dejavu-core libgtest-dev \
           libbenchmark-dev xvfb xauth python3 clang-format
# libFuzzer comes with clang; without it `make fuzz` falls back to the plain driver.
FUZZ_PACKAGES = clang
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# Sanitizer reports end the test that caused them; third-party leaks are listed in the file.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
               LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
               UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps fuzz-deps install-packages build play test bench sanitize fuzz format format-check clean

deps:
	@$(MAKE) --no-print-directory install-packages WANT="$(PACKAGES)"

fuzz-deps:
	@$(MAKE) --no-print-directory install-packages WANT="$(FUZZ_PACKAGES)" || \
	  echo "clang could not be installed; fuzzing with the plain driver"

install-packages:
	@missing=$$(for p in $(WANT); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/fenu

# Every C++ file of the project, tracked or not yet (git knows which; without git, the folders).
SOURCES = $(shell { git ls-files -co --exclude-standard -- '*.cpp' '*.h' 2>/dev/null || \
            find app engine game scenes tests bench fuzz -name '*.cpp' -o -name '*.h'; } | sort -u)

format: deps
	@clang-format -i $(SOURCES) && echo "format: applied to every C++ file"

format-check: deps
	@clang-format --dry-run -Werror $(SOURCES) && echo "format: every C++ file in the house style"

test: format-check build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	./$(BUILD)/bench/fenu_bench
	xvfb-run -a -s "-screen 0 1280x720x24" ./$(BUILD)/bench/frontend_bench

sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENU_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 1200

# libFuzzer when clang has it (coverage-guided, FUZZ_SECONDS per target), else the plain driver
# (FUZZ_RUNS mutations per target); both under the sanitizers. New inputs stay in FUZZ_BUILD.
fuzz: deps fuzz-deps
	@if printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' | \
	    clang++ -fsanitize=fuzzer -x c++ - -o /tmp/fenu-libfuzzer-check.$$$$ 2>/dev/null; then \
	  rm -f /tmp/fenu-libfuzzer-check.$$$$; \
	  cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	    -DFENU_SANITIZE=ON -DFENU_LIBFUZZER=ON && \
	  cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_script_libfuzzer fuzz_settings_libfuzzer fuzz_prefs_pages_libfuzzer && \
	  for t in script settings prefs_pages; do \
	    mkdir -p $(FUZZ_BUILD)/corpus/$$t && cp -n fuzz/corpus/$$t/* $(FUZZ_BUILD)/corpus/$$t/ && \
	    $(SANITIZE_ENV) ./$(FUZZ_BUILD)/fuzz/fuzz_$${t}_libfuzzer -max_total_time=$(FUZZ_SECONDS) \
	      -max_len=16384 -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$t || exit 1; \
	  done; \
	else \
	  echo "no libFuzzer: the plain driver, $(FUZZ_RUNS) mutations a target"; \
	  cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENU_SANITIZE=ON && \
	  cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_script fuzz_settings fuzz_prefs_pages && \
	  for t in script settings prefs_pages; do \
	    $(SANITIZE_ENV) ./$(FUZZ_BUILD)/fuzz/fuzz_$$t -runs=$(FUZZ_RUNS) -max_len=16384 -seed=$$(date +%s) fuzz/corpus/$$t || exit 1; \
	  done; \
	fi

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
