#!/usr/bin/env bash
# Kills a saving child with SIGKILL at random moments, ROUNDS times (default 1000), and checks
# after every kill that the file left is one complete generation of the store, never a mix,
# never older than the last one seen, and that the next load removes the dead saver's
# temporary file. The same test runs 30 rounds in the default suite.
#   scripts/kill-test.sh [ROUNDS] [release|debug]
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
rounds=${1:-1000}
preset=${2:-release}
exe=build/$preset/tests/tests_engine
[[ -x $exe ]] || { echo "kill-test: $exe missing (build the $preset preset)" >&2; exit 1; }
STEPFALL_KILL_ROUNDS=$rounds "$exe" --gtest_filter='PreferencesRecovery.SaverKilledAtRandomMomentsAlwaysLeavesACompleteFile' \
    | grep -E 'kill test:|OK|FAILED|Failure' 
exit "${PIPESTATUS[0]}"
