#pragma once
// Numbered families of the state: `sn1` to `sn20` is Family<int, 20> sn, counted from 1. Reading a member
// outside the range gives the empty value and writing one is dropped, as the game does read `npcchoice0`.

#include <array>

namespace qm::state {

template <class T, int N>
class Family {
  public:
    static constexpr int size = N;

    Family() = default;
    explicit Family(const T& v) { items_.fill(v); }

    T& operator[](int k) {
        if (k < 1 || k > N) {
            outside_ = T{};
            return outside_;
        }
        return items_[static_cast<std::size_t>(k - 1)];
    }
    const T& operator[](int k) const {
        static const T empty{};
        return k < 1 || k > N ? empty : items_[static_cast<std::size_t>(k - 1)];
    }
    void fill(const T& v) { items_.fill(v); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

  private:
    std::array<T, N> items_{};
    T outside_{};
};

// Two-number families, `choicegoto<k>x<j>`.
template <class T, int K, int J>
class Family2 {
  public:
    static constexpr int rows = K, cols = J;
    T& at(int k, int j) { return rows_[k][j]; }
    const T& at(int k, int j) const { return rows_[k][j]; }
    void fill(const T& v) {
        for (auto& r : rows_)
            r.fill(v);
    }

  private:
    Family<Family<T, J>, K> rows_;
};

}  // namespace qm::state
