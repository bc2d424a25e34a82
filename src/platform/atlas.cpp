#include "platform/atlas.h"

#include <algorithm>

namespace qm::platform {

namespace {

// Shelves are made in steps of this many pixels, so pictures of nearly one height share them.
constexpr int kShelfStep = 8;

}  // namespace

std::optional<AtlasSlot> AtlasPacker::placeOn(int p, int w, int h) {
    // The snuggest shelf with room: one already in use wastes at most half the block's height. Else a new
    // shelf on top.
    Page& page = pages_[p];
    int best = -1, bestWaste = size_ + 1;
    for (int s = 0; s < static_cast<int>(page.shelves.size()); ++s) {
        const Shelf& sh = page.shelves[s];
        int waste = sh.h - h;
        if (waste < 0 || sh.x + w > size_ || waste >= bestWaste)
            continue;
        if (sh.live > 0 && waste > h / 2 + kShelfStep)
            continue;
        best = s, bestWaste = waste;
    }
    if (best < 0) {
        int shelfH = std::min(size_, (h + kShelfStep - 1) / kShelfStep * kShelfStep);
        if (page.top + shelfH > size_)
            return std::nullopt;
        page.shelves.push_back({page.top, shelfH, 0, 0});
        page.top += shelfH;
        best = static_cast<int>(page.shelves.size()) - 1;
    }
    Shelf& sh = page.shelves[best];
    AtlasSlot slot{p, sh.x, sh.y, w, h, best};
    sh.x += w;
    ++sh.live;
    ++page.live;
    current_ = p;
    return slot;
}

std::optional<AtlasSlot> AtlasPacker::place(int w, int h, int near) {
    if (w <= 0 || h <= 0 || w > size_ || h > size_)
        return std::nullopt;
    if (near >= 0 && near < static_cast<int>(pages_.size()) && pages_[near].live > 0) {
        if (auto slot = placeOn(near, w, h))
            return slot;
    }
    // The page last placed on first, then the room left on the other pages in use, and only then an empty page.
    // A page is kept whole for as long as one block is on it: room taken up where blocks have gone keeps the
    // few that stay long (a menu's, the costly ones kept) from holding a page each.
    if (current_ >= 0 && current_ < static_cast<int>(pages_.size())) {
        if (auto slot = placeOn(current_, w, h))
            return slot;
    }
    for (int p = 0; p < static_cast<int>(pages_.size()); ++p) {
        if (p == current_ || pages_[p].live == 0)
            continue;
        if (auto slot = placeOn(p, w, h))
            return slot;
    }
    for (int p = 0; p < static_cast<int>(pages_.size()); ++p) {
        if (pages_[p].live == 0)
            return placeOn(p, w, h);
    }
    if (static_cast<int>(pages_.size()) < maxPages_) {
        pages_.emplace_back();
        return placeOn(static_cast<int>(pages_.size()) - 1, w, h);
    }
    return std::nullopt;
}

bool AtlasPacker::free(const AtlasSlot& s) {
    if (s.page < 0 || s.page >= static_cast<int>(pages_.size()))
        return false;
    Page& page = pages_[s.page];
    if (s.shelf < 0 || s.shelf >= static_cast<int>(page.shelves.size()))
        return false;
    Shelf& sh = page.shelves[s.shelf];
    if (sh.live <= 0)
        return false;
    --sh.live;
    --page.live;
    if (sh.live == 0)
        sh.x = 0;
    else if (s.x + s.w == sh.x)
        sh.x = s.x;  // the last block on the shelf: its width is free again
    // Emptied shelves on top of the page give their height back.
    while (!page.shelves.empty() && page.shelves.back().live == 0) {
        page.top -= page.shelves.back().h;
        page.shelves.pop_back();
    }
    return page.live == 0;
}

int AtlasPacker::pagesInUse() const {
    int n = 0;
    for (const Page& p : pages_)
        n += p.live > 0;
    return n;
}

}  // namespace qm::platform
