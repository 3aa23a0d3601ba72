#pragma once

// Times and spans are 64-bit counts of 100 ns ticks; a time counts from 1 January of year 1 and carries no zone.
// Arithmetic saturates, so a damaged or absurd time can never overflow.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t count) : ticks(count) {}
    /// Rounded to the millisecond.
    static TimeSpan FromSeconds(double seconds);

    int64_t Ticks() const { return ticks; }
    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHours() const;
    double TotalDays() const;
    /// The total with its fraction cut, saturated to 32 bits.
    int WholeSeconds() const;
    /// The parts of the span as a clock shows them: hours 0 to 23, minutes and seconds 0 to 59.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

class DateTime {
public:
    /// The zero time, which stands for "never set".
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t count) : ticks(count) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    /// "2027-01-31" or "1/31/2027", optionally followed by a space or "T" and "18:30[:05][ PM]".
    static std::optional<DateTime> Parse(std::string_view text);
    /// Exactly the form of an HTTP date header: "Tue, 15 Nov 1994 08:12:31 GMT".
    static std::optional<DateTime> ParseHttp(std::string_view text);

    int64_t Ticks() const { return ticks; }
    bool IsSet() const { return ticks != 0; }
    double ToUnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// Midnight at the start of the day.
    DateTime Date() const;
    /// "2027-01-31 18:30:05".
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const;
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};
