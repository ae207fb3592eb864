#!/bin/bash
# Builds the value-text reader with a coverage-guided fuzzer and runs it: scripts/fuzz-value-text.sh [SECONDS].
# Needs clang with its fuzzer runtime. The corpus and any finding stay in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -DFMT_HEADER_ONLY -I. \
    tools/fuzz/ValueTextFuzz.cpp engine/core/JsonParser.cpp engine/core/JsonValue.cpp engine/core/JsonWriter.cpp \
    engine/core/EnumNames.cpp engine/core/Text.cpp game/core/save/AnyValue.cpp game/core/save/StoredForm.cpp \
    game/core/save/RecordType.cpp -o "$out/value-text-fuzz"
printf '{"$type":"System.Int32","value":7}' > "$out/corpus/seed-int"
printf '[1,2.5,"x",null,true,{"a":[]}]' > "$out/corpus/seed-array"
"$out/value-text-fuzz" -max_total_time="$seconds" -artifact_prefix="$out/" "$out/corpus"
