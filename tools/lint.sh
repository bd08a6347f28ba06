#!/usr/bin/env bash
# Checks formatting, the direction of includes and clang-tidy's chosen checks. Needs a configured build/release.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# From the bottom up. A header includes only from its own folder and those before it.
layers=(engine presentation framework data services simulation ui/panels ui/main app)

echo "clang-format"
find "${layers[@]}" tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

echo "includes"
forbid() {
    local reason=$1
    shift
    if grep -rnE "$@"; then
        echo "error: $reason" >&2
        exit 1
    fi
}
for ((i = 0; i < ${#layers[@]} - 1; ++i)); do
    above=$(IFS='|' && echo "${layers[*]:i+1}")
    forbid "a header includes from a folder above its own" --include='*.h' "^#include \"($above)/" "${layers[i]}"
done
forbid "the engine knows nothing of the game" "^#include \"($(IFS='|' && echo "${layers[*]:1}"))/" engine
forbid "only the engine includes the platform's libraries" \
    '^#include <(SDL|GLES|box2d|sqlite3|ft2build|freetype|curl|jni|gmp)' "${layers[@]:1}"

echo "clang-tidy"
find "${layers[@]}" tools -path tools/fuzz -prune -o -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/release --quiet 2> >(grep -v 'warnings\? generated' >&2)
# The fuzzing is built apart, and checked where it has been configured.
if [[ -f build/fuzz/compile_commands.json ]]; then
    find tools/fuzz -name '*.cpp' -print0 | xargs -0 clang-tidy -p build/fuzz --quiet 2> \
        >(grep -v 'warnings\? generated' >&2)
fi
