#pragma once

namespace platform::zip {

// The framing of a deflate stream: plain zlib (a two-byte header and an Adler-32 trailer, what
// byte arrays compress to on the wire), raw deflate without framing, or gzip.
enum class ZlibFormat { Zlib, Raw, Gzip };

} // namespace platform::zip
