# The two commands: `make run` starts the program, `make test` runs every test.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
# WERROR=ON treats compiler warnings as errors (CI does).
WERROR ?= OFF

# The sanitizer build (make test-sanitize) lives in a folder of its own.
SANITIZE_BUILD := build-sanitize
# intercept_tls_get_addr=0: on glibc 2.36 the record of dynamic TLS blocks
# that GCC 12's leak checker keeps through __tls_get_addr can hold an entry
# at a bogus address, and its tracer then crashes at exit ("Tracer caught
# signal 11"); without that record leaks are still found.
SANITIZER_OPTIONS := ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The fuzz targets (make fuzz), built with clang in a folder of their own and
# run for FUZZ_SECONDS each; what they find is kept in build-fuzz/.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := script-line script-reader mask-file picture-file

.PHONY: setup configure build run test test-sanitize fuzz bench clean

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DORBISK_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@scripts/run

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
		-DORBISK_SANITIZE=ON -DORBISK_BUILD_BENCH=OFF -DORBISK_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZER_OPTIONS) ctest --output-on-failure -j$(JOBS)

fuzz:
	@scripts/setup fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
		-DORBISK_FUZZ=ON -DBUILD_TESTING=OFF -DORBISK_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS) --target $(addprefix fuzz-,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$t && echo "fuzz-$$t: $(FUZZ_SECONDS) s" && \
		$(FUZZ_BUILD)/fuzz-$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
			-print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/$$t- \
			$(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

bench: build
	@$(BUILD)/orbisk-bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
