#!/usr/bin/env bash
# Builds the AMF decoder fuzzer with clang's libFuzzer and AddressSanitizer, outside the
# main build: the codec sources and the core value type, against Qt Core.
#   fuzz/build.sh [out-dir]      then   <out-dir>/amf_decode_fuzzer <corpus-dir> fuzz/seeds -max_total_time=600
# fuzz/seeds holds a few hand-made inputs (the first byte picks the decoder): objects whose
# traits repeat a member name, leave one unnamed or add dynamic members, records sharing traits
# by reference, collections and proxies, and the same compressed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-$root/../build-fuzz}
mkdir -p "$out"
qt_cflags=$(pkg-config --cflags Qt6Core)
qt_libs=$(pkg-config --libs Qt6Core)
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" $qt_cflags \
  "$here/amf_decode_fuzzer.cpp" \
  "$root"/src/platform/amf/Amf3Decoder.cpp "$root"/src/platform/amf/Amf3Encoder.cpp \
  "$root"/src/platform/amf/Amf0Decoder.cpp "$root"/src/platform/amf/Amf0Encoder.cpp \
  "$root"/src/platform/amf/AmfPacket.cpp "$root"/src/platform/amf/Zlib.cpp "$root"/src/platform/core/Value.cpp "$root"/src/platform/core/Utf8Text.cpp \
  $qt_libs -lz -o "$out/amf_decode_fuzzer"
echo "built $out/amf_decode_fuzzer"
