#pragma once
// A fixed-width unsigned integer of 320 bits for the exact decimal's
// intermediate results: products of two 96-bit values, values scaled by up to
// 10^57, and the quotients between them. Only the operations the decimal needs.

#include <array>
#include <cstdint>

namespace rt {

class WideUnsigned final {
 public:
  static constexpr std::size_t kLimbs = 10;  // 32-bit limbs, least significant first

  constexpr WideUnsigned() = default;
  constexpr explicit WideUnsigned(std::uint64_t value)
      : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {}

  static WideUnsigned FromLimbs(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi) {
    WideUnsigned w;
    w.limbs_[0] = lo;
    w.limbs_[1] = mid;
    w.limbs_[2] = hi;
    return w;
  }

  std::uint32_t Limb(std::size_t i) const { return limbs_[i]; }

  bool IsZero() const {
    for (std::uint32_t limb : limbs_) {
      if (limb != 0) return false;
    }
    return true;
  }
  bool IsOdd() const { return (limbs_[0] & 1u) != 0; }

  // True when the value fits in its `count` lowest limbs (3 limbs: 96 bits).
  bool FitsLimbs(std::size_t count) const {
    for (std::size_t i = count; i < kLimbs; ++i) {
      if (limbs_[i] != 0) return false;
    }
    return true;
  }

  // this = this × factor + addend; false when the result does not fit.
  bool MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t v = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(v);
      carry = v >> 32;
    }
    return carry == 0;
  }

  // this = this ÷ divisor; returns the remainder.
  std::uint32_t DivideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = kLimbs; i-- > 0;) {
      const std::uint64_t v = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(v / divisor);
      remainder = v % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
  }

  // The product of two values that each fit in half the width.
  static WideUnsigned Multiply(const WideUnsigned& a, const WideUnsigned& b) {
    WideUnsigned out;
    for (std::size_t i = 0; i < kLimbs / 2; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < kLimbs / 2; ++j) {
        const std::uint64_t v = static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + out.limbs_[i + j] + carry;
        out.limbs_[i + j] = static_cast<std::uint32_t>(v);
        carry = v >> 32;
      }
      out.limbs_[i + kLimbs / 2] = static_cast<std::uint32_t>(carry);
    }
    return out;
  }

  // this += other; false on a carry out of the top limb.
  bool Add(const WideUnsigned& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      const std::uint64_t v = static_cast<std::uint64_t>(limbs_[i]) + other.limbs_[i] + carry;
      limbs_[i] = static_cast<std::uint32_t>(v);
      carry = v >> 32;
    }
    return carry == 0;
  }

  // this -= other, which must not be larger.
  void Subtract(const WideUnsigned& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < kLimbs; ++i) {
      std::int64_t v = static_cast<std::int64_t>(limbs_[i]) - other.limbs_[i] - borrow;
      borrow = v < 0 ? 1 : 0;
      if (v < 0) v += std::int64_t{1} << 32;
      limbs_[i] = static_cast<std::uint32_t>(v);
    }
  }

  friend int Compare(const WideUnsigned& a, const WideUnsigned& b) {
    for (std::size_t i = kLimbs; i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

  // Long division bit by bit: this becomes the quotient, the remainder is returned.
  WideUnsigned DivideBy(const WideUnsigned& divisor) {
    WideUnsigned quotient;
    WideUnsigned remainder;
    for (std::size_t bit = kLimbs * 32; bit-- > 0;) {
      remainder.ShiftLeftOne();
      remainder.limbs_[0] |= (limbs_[bit / 32] >> (bit % 32)) & 1u;
      if (Compare(remainder, divisor) >= 0) {
        remainder.Subtract(divisor);
        quotient.limbs_[bit / 32] |= 1u << (bit % 32);
      }
    }
    *this = quotient;
    return remainder;
  }

 private:
  void ShiftLeftOne() {
    for (std::size_t i = kLimbs; i-- > 1;) limbs_[i] = (limbs_[i] << 1) | (limbs_[i - 1] >> 31);
    limbs_[0] <<= 1;
  }

  std::array<std::uint32_t, kLimbs> limbs_{};
};

}  // namespace rt
