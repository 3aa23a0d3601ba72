#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmp.h>

/// A signed integer of any size. Division truncates towards zero and throws on a zero divisor.
class BigInt {
public:
    BigInt();
    BigInt(int64_t value);
    /// A fraction is never dropped silently: say `FromDouble`, or cut it to an integer first.
    template <std::floating_point F>
    BigInt(F) = delete;
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt();

    /// Cuts the fraction. Not-a-number and the infinities give 0.
    static BigInt FromDouble(double value);
    /// Decimal digits with an optional leading "-"; anything else gives nothing.
    static std::optional<BigInt> Parse(std::string_view text);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    std::string ToString() const;
    /// These narrow by saturating.
    int ToInt() const;
    int64_t ToInt64() const;
    double ToDouble() const;
    float ToFloat() const;
    /// This as a share of `whole`, exact even beyond a double's range; 0 when `whole` is 0.
    float ShareOf(const BigInt& whole) const;
    int Sign() const;
    BigInt Abs() const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);

    friend BigInt operator+(BigInt left, const BigInt& right) { return std::move(left += right); }
    friend BigInt operator-(BigInt left, const BigInt& right) { return std::move(left -= right); }
    friend BigInt operator*(BigInt left, const BigInt& right) { return std::move(left *= right); }
    friend BigInt operator/(BigInt left, const BigInt& right) { return std::move(left /= right); }
    friend BigInt operator%(BigInt left, const BigInt& right) { return std::move(left %= right); }
    friend bool operator==(const BigInt& left, const BigInt& right) { return mpz_cmp(left.value, right.value) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& left, const BigInt& right) {
        return mpz_cmp(left.value, right.value) <=> 0;
    }

private:
    mpz_t value;
};
