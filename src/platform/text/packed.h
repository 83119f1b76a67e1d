// Numbers as they sit inside a record image: little-endian LONG and 4-byte packed DECIMAL(7,2).
// Both are plain byte arrays so that record structs have no padding and no alignment needs.
#pragma once

#include <cstdint>
#include <cstring>

namespace quillery::text {

// A signed 32-bit integer stored little-endian in 4 bytes.
class LeInt32 {
  public:
    LeInt32() = default;
    LeInt32(int32_t v) { set(v); }  // NOLINT: behaves like the integer it holds
    LeInt32& operator=(int32_t v) {
        set(v);
        return *this;
    }
    operator int32_t() const { return get(); }  // NOLINT

    int32_t get() const {
        uint32_t u =
            uint32_t(m_b[0]) | uint32_t(m_b[1]) << 8 | uint32_t(m_b[2]) << 16 | uint32_t(m_b[3]) << 24;
        return static_cast<int32_t>(u);
    }
    void set(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        m_b[0] = uint8_t(u);
        m_b[1] = uint8_t(u >> 8);
        m_b[2] = uint8_t(u >> 16);
        m_b[3] = uint8_t(u >> 24);
    }

  private:
    uint8_t m_b[4] = {0, 0, 0, 0};
};

// DECIMAL(7,2) as 4 bytes of packed decimal digits: the first nibble is the sign (0x0 positive,
// 0xD negative), then seven digits, most significant first; the last two are the hundredths.
// Holds -99999.99 .. 99999.99 exactly, as a count of hundredths ("cents").
class PackedDecimal {
  public:
    static constexpr int32_t kMaxCents = 9999999;

    PackedDecimal() = default;

    // Cents outside +-kMaxCents are clamped by the caller's choice only: setCents refuses them and
    // returns false, leaving the value unchanged.
    [[nodiscard]] bool setCents(int64_t cents) {
        if (cents > kMaxCents || cents < -kMaxCents) return false;
        bool neg = cents < 0;
        uint32_t mag = static_cast<uint32_t>(neg ? -cents : cents);
        uint8_t nib[8];
        nib[0] = neg ? 0xD : 0x0;
        for (int i = 7; i >= 1; --i) {
            nib[i] = uint8_t(mag % 10);
            mag /= 10;
        }
        for (int i = 0; i < 4; ++i) m_b[i] = uint8_t(nib[2 * i] << 4 | nib[2 * i + 1]);
        return true;
    }

    // The value in hundredths. A damaged image (a nibble above 9) reads its digits modulo 10.
    int32_t cents() const {
        int32_t v = 0;
        for (int i = 1; i < 8; ++i) {
            uint8_t nib = (i % 2) ? (m_b[i / 2] & 0x0F) : (m_b[i / 2] >> 4);
            v = v * 10 + (nib % 10);
        }
        return (m_b[0] >> 4) == 0xD ? -v : v;
    }
    bool zero() const { return cents() == 0; }

  private:
    uint8_t m_b[4] = {0, 0, 0, 0};
};

static_assert(sizeof(LeInt32) == 4 && sizeof(PackedDecimal) == 4);

}  // namespace quillery::text
