#pragma once
// Places many small pictures on a few large pages, so a frame draws from few textures: switching the texture
// between draws costs far more than the draws themselves on a software renderer.
//
// Each page is cut into shelves, rows as tall as the first picture put on them. A picture goes on the shelf that
// fits it most snugly, else on a new shelf, on the page last placed on, else in the room left on the other pages
// in use, and only then on an empty or a new page. A freed place is taken back when it was the last on its shelf;
// an emptied shelf takes any picture no taller than itself; an emptied page is given up.

#include <optional>
#include <vector>

namespace qm::platform {

struct AtlasSlot {
    int page = -1;
    int x = 0, y = 0, w = 0, h = 0;
    int shelf = -1;
};

class AtlasPacker {
  public:
    AtlasPacker(int pageSize, int maxPages) : size_(pageSize), maxPages_(maxPages) {}

    // A place for a `w` x `h` block, or none when it is too big for a page or every page is full. On page
    // `near` first when it has room: what is drawn next to something is best on its page.
    std::optional<AtlasSlot> place(int w, int h, int near = -1);
    // Gives a place back. True when its page is left empty: the page's pixels may go.
    bool free(const AtlasSlot& s);

    int pageSize() const { return size_; }
    // Pages holding at least one block.
    int pagesInUse() const;

  private:
    std::optional<AtlasSlot> placeOn(int page, int w, int h);
    struct Shelf {
        int y = 0, h = 0;
        int x = 0;     // the free width starts here
        int live = 0;  // blocks still on the shelf
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // the height the shelves take
        int live = 0;
    };
    int size_;
    int maxPages_;
    std::vector<Page> pages_;
    int current_ = -1;  // the page last placed on
};

}  // namespace qm::platform
