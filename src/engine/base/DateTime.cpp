/*
 * Does calendar arithmetic on a single count of ticks that starts at midnight on the first day of
 * year 1. Times are held within the years 1 to 9999 by clamping, and spans saturate at the limits
 * of 64 bits, so sums end at a limit instead of wrapping. Calendar parts come from `std::chrono`
 * after a shift to days since 1970. Parsing runs a `Scanner` over the text, collects `Fields` in
 * which -1 marks a failure, and judges them once at the end in `ToTime`.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace {

constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;
constexpr int64_t TicksPerMinute = TimeSpan::TicksPerSecond * 60;
constexpr int64_t TicksPerHour = TicksPerMinute * 60;
constexpr int64_t TicksPerDay = TicksPerHour * 24;
// 1969 years of 365 days and 477 leap days. `std::chrono` counts days from 1970, so this is the
// shift between the two counts.
constexpr int64_t DaysBefore1970 = 719'162;
constexpr int64_t DaysBefore10000 = 3'652'059;
// One tick before year 10000 begins.
constexpr int64_t LastTick = DaysBefore10000 * TicksPerDay - 1;
constexpr DateTime UnixEpoch{DaysBefore1970 * TicksPerDay};

constexpr std::array<std::string_view, 7> DayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int64_t SaturatingAdd(int64_t left, int64_t right) {
    int64_t sum = 0;
    // A sum can overflow only when both sides have the same sign, so the sign of `right` tells
    // which limit was passed.
    if (__builtin_add_overflow(left, right, &sum))
        return right > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

int64_t SaturatingSubtract(int64_t left, int64_t right) {
    int64_t difference = 0;
    // Here the signs must differ to overflow: taking away a negative number can only pass the
    // upper limit.
    if (__builtin_sub_overflow(left, right, &difference))
        return right < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}

/// The nearest count of ticks within the years 1 to 9999.
int64_t OnCalendar(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, LastTick);
}

std::chrono::year_month_day CalendarDay(int64_t ticks) {
    // Clamping first keeps the count from being negative, so the division rounds down to the start
    // of the day.
    return std::chrono::sys_days(std::chrono::days(OnCalendar(ticks) / TicksPerDay - DaysBefore1970));
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    // Not checked here: 30 February can be formed, and its `ok()` is false.
    return std::chrono::year(year) / month / day;
}

TimeSpan TimeOfDay(int64_t ticks) {
    return TimeSpan(OnCalendar(ticks) % TicksPerDay);
}

/// The parts of a written time. One that could not be read is -1.
struct Fields {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    std::optional<DateTime> ToTime() const {
        // The comparisons weed out the -1 of a failed read before a date is formed from it; `ok()`
        // then refuses days that the month does not have.
        const bool isDay = year >= 1 && month >= 1 && day >= 1 && CalendarDay(year, month, day).ok();
        const bool isTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
        if (!isDay || !isTime)
            return std::nullopt;
        return DateTime(year, month, day, hour, minute, second);
    }
};

/// Takes a text apart from its front.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool IsDone() const { return rest.empty(); }

    bool Skip(std::string_view word) {
        if (!rest.starts_with(word))
            return false;
        rest.remove_prefix(word.size());
        return true;
    }

    /// `separator` and then `fewest` to `most` digits, or -1.
    int Number(std::string_view separator, size_t fewest, size_t most) {
        if (!Skip(separator))
            return -1;
        // When digits run to the end of the text the search gives `npos`, which is cut to the
        // length that is left.
        const size_t length = std::min(rest.find_first_not_of("0123456789"), rest.size());
        // A run that is too long fails as a whole: with `most` at 2, "123" is -1 and not 12 with a
        // 3 left over. The limit also keeps the sum below within an int.
        if (length < fewest || length > most)
            return -1;
        int number = 0;
        for (const char digit : rest.substr(0, length))
            number = number * 10 + (digit - '0');
        rest.remove_prefix(length);
        return number;
    }

    /// `separator` and then one of `names`, counted from 1, or -1.
    template <size_t Size>
    int Name(std::string_view separator, const std::array<std::string_view, Size>& names) {
        if (!Skip(separator))
            return -1;
        // The first name that fits is taken, so no name in the list may be the beginning of a
        // later one.
        for (size_t i = 0; i < Size; ++i)
            if (Skip(names[i]))
                return static_cast<int>(i) + 1;
        return -1;
    }

    bool IsAt(char character) const { return rest.starts_with(character); }

private:
    std::string_view rest;
};

// Hour and minute are required. Seconds may be left out and are then 0.
void ReadTimeOfDay(Scanner& scanner, Fields& fields) {
    fields.hour = scanner.Number("", 1, 2);
    fields.minute = scanner.Number(":", 2, 2);
    if (scanner.IsAt(':'))
        fields.second = scanner.Number(":", 2, 2);
    const bool isAfternoon = scanner.Skip(" PM");
    // On the 12-hour clock 12 stands for 0: 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    // An hour of 0 or 13 beside AM or PM is refused.
    if (isAfternoon || scanner.Skip(" AM"))
        fields.hour = fields.hour >= 1 && fields.hour <= 12 ? fields.hour % 12 + (isAfternoon ? 12 : 0) : -1;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The largest count of milliseconds that can still be multiplied into ticks without overflow.
    constexpr int64_t Longest = INT64_MAX / TicksPerMillisecond;
    // Spans made from seconds are whole milliseconds: 1.2346 becomes 1.235, and 0.0004 becomes 0,
    // so adding such small steps one by one never moves a time.
    const auto milliseconds = Saturate<int64_t>(std::nearbyint(seconds * 1000));
    return TimeSpan(std::clamp(milliseconds, -Longest, Longest) * TicksPerMillisecond);
}

double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks) / TicksPerSecond;
}

double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks) / TicksPerMinute;
}

double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks) / TicksPerHour;
}

double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks) / TicksPerDay;
}

int TimeSpan::WholeSeconds() const {
    // Cuts towards zero, so -1.5 seconds give -1.
    return Saturate(ticks / TicksPerSecond);
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks / TicksPerDay);
}

int TimeSpan::Hours() const {
    // The parts fit together: 26.5 hours are 1 day, 2 hours and 30 minutes. In a negative span the
    // parts are negative or 0: -90 seconds are -1 minute and -30 seconds.
    return static_cast<int>(ticks / TicksPerHour % 24);
}

int TimeSpan::Minutes() const {
    return static_cast<int>(ticks / TicksPerMinute % 60);
}

int TimeSpan::Seconds() const {
    return static_cast<int>(ticks / TicksPerSecond % 60);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks, other.ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(SaturatingSubtract(ticks, other.ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day beyond the end of its month runs on into the next, so 31 April becomes 1 May. `Parse`
    // refuses such a day before it gets here.
    const int64_t days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    // The upper bound is one day past the calendar; `AddSeconds` then brings the result back to
    // the last tick. The bounds also keep the product from overflowing.
    const DateTime midnight(std::clamp<int64_t>(days + DaysBefore1970, 0, DaysBefore10000) * TicksPerDay);
    *this = midnight.AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return UnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    Fields fields;
    // A slash anywhere means month, day, year; otherwise the year comes first. So "3/5/" and a
    // year is 5 March.
    if (text.find('/') == std::string_view::npos) {
        fields.year = scanner.Number("", 4, 4);
        fields.month = scanner.Number("-", 1, 2);
        fields.day = scanner.Number("-", 1, 2);
    } else {
        fields.month = scanner.Number("", 1, 2);
        fields.day = scanner.Number("/", 1, 2);
        fields.year = scanner.Number("/", 4, 4);
    }
    if (scanner.Skip(" ") || scanner.Skip("T"))
        ReadTimeOfDay(scanner, fields);
    // Leftover text, such as a fraction of a second or a zone, makes the whole text invalid.
    return scanner.IsDone() ? fields.ToTime() : std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    Scanner scanner(text);
    // The weekday has to be a known name but is not compared with the date.
    const int weekday = scanner.Name("", DayNames);
    Fields fields;
    fields.day = scanner.Number(", ", 2, 2);
    fields.month = scanner.Name(" ", MonthNames);
    fields.year = scanner.Number(" ", 4, 4);
    fields.hour = scanner.Number(" ", 2, 2);
    fields.minute = scanner.Number(":", 2, 2);
    fields.second = scanner.Number(":", 2, 2);
    // `Skip` moves the scanner, so it has to come before `IsDone`.
    return weekday > 0 && scanner.Skip(" GMT") && scanner.IsDone() ? fields.ToTime() : std::nullopt;
}

double DateTime::ToUnixSeconds() const {
    // Negative for times before 1970.
    return (*this - UnixEpoch).TotalSeconds();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int DateTime::Hour() const {
    return TimeOfDay(ticks).Hours();
}

int DateTime::Minute() const {
    return TimeOfDay(ticks).Minutes();
}

int DateTime::Second() const {
    return TimeOfDay(ticks).Seconds();
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(std::chrono::weekday(CalendarDay(ticks)).c_encoding());
}

DateTime DateTime::Date() const {
    // The whole-number division drops the time of day.
    return DateTime(OnCalendar(ticks) / TicksPerDay * TicksPerDay);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // The other `Add` methods come through here, so they share the rounding to milliseconds and
    // the stop at the ends of the calendar.
    return *this + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddSeconds(minutes * 60);
}

DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * 3600);
}

DateTime DateTime::AddDays(double days) const {
    // A day is a fixed 86400 seconds; clock changes play no part.
    return AddSeconds(days * 86400);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The sum is held first to 64 bits and then to the calendar. A sum that was cut off cannot be
    // undone by subtracting the same span.
    return DateTime(OnCalendar(SaturatingAdd(ticks, span.Ticks())));
}

DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime(OnCalendar(SaturatingSubtract(ticks, span.Ticks())));
}

TimeSpan DateTime::operator-(DateTime other) const {
    return TimeSpan(SaturatingSubtract(ticks, other.ticks));
}
