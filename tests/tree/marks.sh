#!/usr/bin/env bash
# Every feature is built, so no mark of unfinished work is left in the tree: any fails.
# The argument is the root of the tree.
set -euo pipefail
cd "$1"
word='TO''DO|FIX''ME|XX''X'
if grep -rnIE "\\b($word)\\b" src tests tools content; then
    echo "FAILED: the marks above say that something is unfinished" >&2
    exit 1
fi
