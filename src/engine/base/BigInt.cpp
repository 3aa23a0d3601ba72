/*
 * Gives GMP integers the behaviour of a value: constructors initialise the number, the destructor
 * frees it, and moves swap. Arithmetic is done in place by the compound operators, on which the
 * binary ones in the header are built. Conversions to built-in types stop at the nearest limit
 * instead of wrapping or becoming infinite.
 */
#include "engine/base/BigInt.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

static_assert(sizeof(long) == sizeof(int64_t), "GMP's signed functions take a long");

namespace {

// GMP answers a zero divisor with an arithmetic signal that would end the program, so it is turned
// into an exception beforehand.
void RequireDivisor(const BigInt& divisor) {
    if (divisor.Sign() == 0)
        throw std::domain_error("an amount was divided by zero");
}

/// Narrows to `F`, stopping at its largest finite value.
template <std::floating_point F>
F Finite(double value) {
    constexpr double Largest = std::numeric_limits<F>::max();
    // The clamp must come before the cast, since casting a double beyond a float's range is
    // undefined. It also brings infinity down to the largest value.
    return static_cast<F>(std::clamp(value, -Largest, Largest));
}

} // namespace

BigInt::BigInt() {
    mpz_init(value);
}

BigInt::BigInt(int64_t number) {
    mpz_init_set_si(value, number);
}

BigInt::BigInt(const BigInt& other) {
    mpz_init_set(value, other.value);
}

// Starts as a valid 0, so the swap leaves the source holding 0 and still fit to be destroyed.
BigInt::BigInt(BigInt&& other) noexcept : BigInt() {
    mpz_swap(value, other.value);
}

BigInt& BigInt::operator=(const BigInt& other) {
    mpz_set(value, other.value);
    return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
    // The source takes over the old number and frees it when it is destroyed.
    mpz_swap(value, other.value);
    return *this;
}

BigInt::~BigInt() {
    mpz_clear(value);
}

BigInt BigInt::FromDouble(double number) {
    BigInt result;
    // GMP cannot convert infinities or not-a-number, so for them the initial 0 stands.
    if (std::isfinite(number))
        mpz_set_d(result.value, number);
    return result;
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    // GMP skips white space anywhere in a number, so the form is checked here.
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    // This refuses "", "-" and "+5"; "007" passes and gives 7.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    BigInt result;
    mpz_set_str(result.value, std::string(text).c_str(), 10);
    return result;
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    BigInt result;
    // An exponent of 0 gives 1, for a base of 0 too.
    mpz_pow_ui(result.value, base.value, exponent);
    return result;
}

std::string BigInt::ToString() const {
    constexpr size_t SignAndTerminator = 2;
    // GMP's digit count leaves out the sign and may be one too high, so the text is cut to its
    // real length afterwards.
    std::string text(mpz_sizeinbase(value, 10) + SignAndTerminator, '\0');
    mpz_get_str(text.data(), 10, value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInt::ToInt() const {
    return Saturate(ToInt64());
}

int64_t BigInt::ToInt64() const {
    // Beyond this range `mpz_get_si` would return just the low bits.
    if (mpz_fits_slong_p(value))
        return mpz_get_si(value);
    return Sign() > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

double BigInt::ToDouble() const {
    long exponent = 0;
    // The number comes apart into a fraction from 0.5 up to 1 and a power of two: 8 is 0.5 with
    // exponent 4. Putting it together may overflow to infinity, which `Finite` catches.
    const double fraction = mpz_get_d_2exp(&exponent, value);
    return Finite<double>(std::scalbln(fraction, exponent));
}

float BigInt::ToFloat() const {
    return Finite<float>(ToDouble());
}

float BigInt::ShareOf(const BigInt& whole) const {
    if (whole.Sign() == 0)
        return 0;
    long partExponent = 0;
    long wholeExponent = 0;
    // Dividing the fractions and subtracting the exponents avoids forming either number as a
    // double. For 3 of 12 that is 0.75 / 0.75 = 1 with exponents 2 and 4, so 1 * 2^-2 = 0.25.
    const double ratio = mpz_get_d_2exp(&partExponent, value) / mpz_get_d_2exp(&wholeExponent, whole.value);
    return Finite<float>(std::scalbln(ratio, partExponent - wholeExponent));
}

int BigInt::Sign() const {
    return mpz_sgn(value);
}

BigInt BigInt::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

BigInt BigInt::operator-() const {
    BigInt result;
    mpz_neg(result.value, value);
    return result;
}

BigInt& BigInt::operator+=(const BigInt& other) {
    mpz_add(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    mpz_sub(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    mpz_mul(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    RequireDivisor(other);
    // -7 / 2 gives -3, and the matching remainder in `%=` is -1, with the sign of the dividend.
    mpz_tdiv_q(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    RequireDivisor(other);
    mpz_tdiv_r(value, value, other.value);
    return *this;
}
