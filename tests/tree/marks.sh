#!/usr/bin/env bash
# Only the tower and the events are still to be built, and what waits for them is marked at the call as
# "TODO(tower): <the call>" or "TODO(events): <the call>". Any other mark of unfinished work fails.
# The argument is the root of the tree.
set -euo pipefail
cd "$1"
word='TO''DO|FIX''ME|XX''X'
if grep -rnIE "\\b($word)\\b" src tests tools content | grep -vE "\\bTO""DO\\((tower|events)\\): [^ ]"; then
    echo "FAILED: the marks above are neither for the tower nor for the events, or name no call" >&2
    exit 1
fi
