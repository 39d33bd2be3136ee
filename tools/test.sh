#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test three ways: a plain build, a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (leak checking on), and short fuzz runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/bootstrap.sh"
install_missing_packages "${program_packages[@]}" "${test_packages[@]}"
jobs=$(nproc)

echo "== Tests"
configure_and_build "$root/build"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build "$root/build-sanitize" -DORVEL_SANITIZE=ON -DORVEL_BUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"

echo "== Fuzzing"
CXX=clang++ configure_and_build "$root/build-fuzz" -DORVEL_BUILD_FUZZERS=ON \
    -DORVEL_BUILD_WINDOWS=OFF -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCHMARKS=OFF
ctest --test-dir "$root/build-fuzz" --output-on-failure --parallel "$jobs"
