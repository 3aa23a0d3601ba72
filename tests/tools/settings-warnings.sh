#!/usr/bin/env bash
# drive tells what is wrong with a player's settings, as the game does; the argument is drive.
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

echo '{"time_url": 3}' >"$data/settings.json"
said=$("$drive" --data-dir "$data" - </dev/null 2>&1) || { echo "FAILED: drive failed: $said" >&2; exit 1; }
if [[ $said != *"warning: $data/settings.json is not a JSON object of texts"* ]]; then
    echo "FAILED: no warning about the settings, only: $said" >&2
    exit 1
fi
