#pragma once

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace olbrask::platform {

// The position of the first CR or LF from pos on, or size when there is none: where the
// readers of lines, of characters or of bytes, end a line. Lines are long: sixteen bytes
// are looked at a time for one below 14, a control character, which is then looked at
// alone.
inline qsizetype lineEnd(const char* data, qsizetype pos, qsizetype size) {
    const auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
#ifdef __SSE2__
    const __m128i fourteen = _mm_set1_epi8(14);
    for (; pos + 16 <= size; pos += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        // Compared as signed bytes: the bytes from 0x80 on read as negative.
        auto controls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, fourteen)));
        for (; controls != 0; controls &= controls - 1) {
            const qsizetype i = pos + __builtin_ctz(controls);
            if (isEnd(data[i])) return i;
        }
    }
#endif
    for (; pos < size; ++pos)
        if (isEnd(data[pos])) return pos;
    return size;
}

} // namespace olbrask::platform
