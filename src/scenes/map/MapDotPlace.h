// Where a dot level (1 to 70) lies on the map: its page and the tag of its dot button, and back.
// Page p holds the levels (p - 1) * 10 + 1 to p * 10 on the dots tagged 801 to 810.
#pragma once

struct MapDotPlace {
    static constexpr int kDotsPerPage = 10;
    static constexpr int kFirstDotTag = 801;
    static constexpr int kLastDotTag = 810;

    int page = 0;
    int dotTag = 0;

    // Page = level / 10 rounded up; dot tag = 800 + level mod 10, or 810 when that is 0.
    static MapDotPlace ofLevel(int level);
    // The dot level of the dot tagged `dotTag` on `page`.
    static int levelOf(int page, int dotTag);
};
