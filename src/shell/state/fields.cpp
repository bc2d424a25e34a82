/*
 * Turns a bare field name into an accessor of the generated table, then reads, writes or lists
 * fields through it. Reading and writing both go through one lookup, which tries the whole name
 * first, then a name with one number, then one with two. The table holds only accessors; the
 * values stay in the State the caller passes.
 */
#include "shell/state/fields.h"

#include <cctype>

#include "shell/state/fields_impl.h"

namespace qm::state {

namespace {

// Splits "sn12" into "sn" and 12; false when the name does not end in digits.
bool splitNumber(std::string_view name, std::string_view& stem, int& k) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1])))
        --i;
    // A name that is all digits has no stem. The limit of six digits keeps std::stoi from
    // overflowing and throwing.
    if (i == name.size() || i == 0 || name.size() - i > 6)
        return false;
    stem = name.substr(0, i);
    k = std::stoi(std::string(name.substr(i)));
    return true;
}

struct Found {
    const FieldTable::Scalar* scalar = nullptr;
    const FieldTable::Row* row = nullptr;
    const FieldTable::Grid* grid = nullptr;
    int k = 0, j = 0;
};

// At most one pointer is set; all stay null for an unknown name or an index out of range.
Found lookup(std::string_view name) {
    const FieldTable& t = fieldTable();
    Found f;
    // The whole name goes first, since a plain field may itself end in a digit, as spinspeed1
    // does.
    if (auto s = t.scalars.find(name); s != t.scalars.end()) {
        f.scalar = &s->second;
        return f;
    }
    std::string_view stem;
    int k = 0;
    if (!splitNumber(name, stem, k))
        return f;
    if (auto r = t.families.find(stem); r != t.families.end() && k >= 1 && k <= r->second.size) {
        f.row = &r->second, f.k = k;
        return f;
    }
    // stem<k>x<j>
    if (stem.size() > 1 && stem.back() == 'x') {
        std::string_view inner;
        int first = 0;
        // For choicegoto3x2 the first split gave choicegoto3x and 2; without the x, this one gives
        // choicegoto and 3, so k is 3 and j is 2.
        if (splitNumber(stem.substr(0, stem.size() - 1), inner, first)) {
            if (auto g = t.families2.find(inner);
                g != t.families2.end() && first >= 1 && first <= g->second.rows && k >= 1 && k <= g->second.cols) {
                f.grid = &g->second, f.k = first, f.j = k;
            }
        }
    }
    return f;
}

}  // namespace

std::optional<std::string> readField(const State& s, std::string_view name) {
    Found f = lookup(name);
    if (f.scalar)
        return f.scalar->get(s);
    if (f.row)
        return f.row->get(s, f.k);
    if (f.grid)
        return f.grid->get(s, f.k, f.j);
    return std::nullopt;
}

bool writeField(State& s, std::string_view name, std::string_view value) {
    Found f = lookup(name);
    if (f.scalar)
        return f.scalar->set(s, value);
    if (f.row)
        return f.row->set(s, f.k, value);
    if (f.grid)
        return f.grid->set(s, f.k, f.j, value);
    return false;
}

std::vector<std::string> fieldNames() {
    const FieldTable& t = fieldTable();
    std::vector<std::string> names;
    for (auto& [n, _] : t.scalars)
        names.push_back(n);
    for (auto& [n, r] : t.families) {
        // Indices count from 1, as lookup expects, so each numbered name listed here can be looked
        // up again.
        for (int k = 1; k <= r.size; ++k)
            names.push_back(n + std::to_string(k));
    }
    for (auto& [n, g] : t.families2) {
        for (int k = 1; k <= g.rows; ++k) {
            for (int j = 1; j <= g.cols; ++j)
                names.push_back(n + std::to_string(k) + "x" + std::to_string(j));
        }
    }
    return names;
}

}  // namespace qm::state
