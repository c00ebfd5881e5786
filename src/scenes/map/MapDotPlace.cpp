// Dot levels to pages and dot tags and back.
#include "scenes/map/MapDotPlace.h"

MapDotPlace MapDotPlace::ofLevel(int level) {
    const int page = (level + kDotsPerPage - 1) / kDotsPerPage;
    const int remainder = level % kDotsPerPage;
    return {page, remainder == 0 ? kLastDotTag : kFirstDotTag - 1 + remainder};
}

int MapDotPlace::levelOf(int page, int dotTag) {
    return (page - 1) * kDotsPerPage + dotTag - (kFirstDotTag - 1);
}
