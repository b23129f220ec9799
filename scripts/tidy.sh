#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the game and its tools, and fails on any finding. It reads the
# release build's compile_commands.json, so configure that first. Names of files limit the run to them:
# scripts/tidy.sh src/ui/Music.cpp. TIDY_JOBS=N runs N at once rather than one a core.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build/release
[[ -f $build/compile_commands.json ]] || { echo "Configure the release build first: cmake --preset release" >&2; exit 1; }

files=("$@")
[[ ${#files[@]} -gt 0 ]] || files=("$PWD/src/" "$PWD/tools/")

# clang cannot read the headers that g++ precompiled, so it precompiles its own, for the files to check, beside copies
# of their sources.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$build" "$work" "${files[@]}" <<'PY'
import json, os, re, shlex, shutil, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

build, work, *patterns = sys.argv[1:]
gcc_only = {"-Winvalid-pch", "-fpch-deps"}
commands = json.load(open(os.path.join(build, "compile_commands.json")))
headers = {}
for entry in commands:
    words = [w for w in shlex.split(entry["command"]) if w not in gcc_only]
    if "-include" in words:
        at = words.index("-include")
        header = words[at + 1]
        copy = os.path.join(work, os.path.relpath(header, build))
        words[at + 1] = copy
        if copy not in headers and any(re.search(p, entry["file"]) for p in patterns):
            flags = [w for i, w in enumerate(words[1:], 1)
                     if i not in (at, at + 1) and w not in ("-c", "-o", entry["file"]) and words[i - 1] != "-o"]
            headers[copy] = (header, ["clang++"] + flags + ["-w"])
    entry["command"] = shlex.join(words)
json.dump(commands, open(os.path.join(work, "compile_commands.json"), "w"))

def precompile(item):
    copy, (header, flags) = item
    os.makedirs(os.path.dirname(copy), exist_ok=True)
    shutil.copy(header, copy)
    subprocess.run(flags + ["-x", "c++-header", copy, "-o", copy + ".pch"], check=True, cwd=build)

with ThreadPoolExecutor(int(os.environ.get("TIDY_JOBS", os.cpu_count()))) as pool:
    list(pool.map(precompile, headers.items()))
PY

run-clang-tidy -quiet -p "$work" -j "${TIDY_JOBS:-$(nproc)}" -extra-arg=-Wno-unknown-warning-option "${files[@]}"
