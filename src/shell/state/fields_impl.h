/*
 * Defines the table's accessor records and the text conversions for the field types. Getters
 * return text, and setters report by their result whether the text was accepted. The fromText
 * overloads assign only after the whole text has parsed, so a refused value leaves the field as it
 * was.
 */
#pragma once
// What the generated name table is made of. Only fields.cpp and the generated table include this.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "shell/state/state.h"

namespace qm::state {

struct FieldTable {
    struct Scalar {
        std::function<std::string(const State&)> get;
        std::function<bool(State&, std::string_view)> set;
    };
    struct Row {
        int size;
        std::function<std::string(const State&, int)> get;
        std::function<bool(State&, int, std::string_view)> set;
    };
    struct Grid {
        int rows, cols;
        std::function<std::string(const State&, int, int)> get;
        std::function<bool(State&, int, int, std::string_view)> set;
    };
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Scalar, std::less<>> scalars;
    std::map<std::string, Row, std::less<>> families;
    std::map<std::string, Grid, std::less<>> families2;
};

const FieldTable& fieldTable();

inline std::string toText(const std::string& v) {
    return v;
}
inline std::string toText(bool v) {
    return v ? "1" : "0";
}
inline std::string toText(double v) {
    // Whole numbers print without a fraction, 3.0 as 3, while 0.337 takes the branch below. The
    // bound keeps the cast within long long.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}
template <class T>
std::string toText(T v) requires(std::is_integral_v<T> || std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(v));
}

inline bool fromText(std::string& f, std::string_view v) {
    f = std::string(v);
    return true;
}
inline bool fromText(double& f, std::string_view v) {
    // strtod needs a terminated string, which a string_view does not promise.
    std::string s(v);
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (s.empty() || *end || !std::isfinite(d))
        return false;
    f = d;
    return true;
}
// bool is integral too, but a plain overload wins over the template, so only 0 and 1 pass.
inline bool fromText(bool& f, std::string_view v) {
    if (v != "0" && v != "1")
        return false;
    f = v == "1";
    return true;
}
template <class T>
bool fromText(T& f, std::string_view v) requires(std::is_integral_v<T> || std::is_enum_v<T>) {
    long long n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Parsing must reach the end of the text, so 12a is refused although 12 was read.
    if (ec != std::errc{} || p != v.data() + v.size())
        return false;
    f = static_cast<T>(n);
    return true;
}

}  // namespace qm::state
