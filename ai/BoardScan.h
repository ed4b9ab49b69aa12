// The working board's two scans over all squares at once: with SSE2, and portably beside it.
#pragma once

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace board_scan {

// The board keeps 32 bytes of bounds and 28 words of fitting numbers, the entries beyond
// the 25 squares 0: whole 16-byte groups, so that a scan needs no tail.
using Bytes = std::array<std::uint8_t, 32>;
using Words = std::array<std::uint32_t, 28>;

namespace portable {

// Every number that fits some square.
inline std::uint32_t Fitting(const Words& fits) {
    std::uint32_t fitting = 0;
    for (std::uint32_t word : fits)
        fitting |= word;
    return fitting;
}

// The squares with lower <= number <= upper, as bits.
inline std::uint32_t Accepting(const Bytes& lower, const Bytes& upper, int number) {
    std::uint32_t squares = 0;
    for (int square = 0; square < static_cast<int>(lower.size()); ++square)
        if (lower[square] <= number && number <= upper[square])
            squares |= std::uint32_t{1} << square;
    return squares;
}

} // namespace portable

#if defined(__SSE2__)
namespace sse2 {

inline std::uint32_t Fitting(const Words& fits) {
    const auto* words = reinterpret_cast<const __m128i*>(fits.data());
    __m128i all = _mm_loadu_si128(words);
    for (std::size_t i = 1; i < fits.size() / 4; ++i)
        all = _mm_or_si128(all, _mm_loadu_si128(words + i));
    all = _mm_or_si128(all, _mm_shuffle_epi32(all, _MM_SHUFFLE(1, 0, 3, 2)));
    all = _mm_or_si128(all, _mm_shuffle_epi32(all, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(all));
}

// Bounds and numbers stay within 0 to 26, so the signed byte comparisons hold.
inline std::uint32_t Accepting(const Bytes& lower, const Bytes& upper, int number) {
    const __m128i n = _mm_set1_epi8(static_cast<char>(number));
    std::uint32_t squares = 0;
    for (int half = 0; half < 2; ++half) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&lower[16 * half]));
        const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&upper[16 * half]));
        const __m128i refused = _mm_or_si128(_mm_cmpgt_epi8(low, n), _mm_cmpgt_epi8(n, up));
        const auto accepted = static_cast<std::uint32_t>(~_mm_movemask_epi8(refused) & 0xFFFF);
        squares |= accepted << (16 * half);
    }
    return squares;
}

} // namespace sse2

using sse2::Accepting;
using sse2::Fitting;
#else
using portable::Accepting;
using portable::Fitting;
#endif

} // namespace board_scan
