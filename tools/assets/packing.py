# Packs rectangles into one power-of-two page with a shelf packer (tallest first), leaving a
# gap between neighbours so that filtered sampling never bleeds one frame into the next.
GAP = 2


def shelf_layout(sizes, width):
    """Places (w, h) sizes row by row on a page `width` wide; answers positions and height."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    positions = [None] * len(sizes)
    x = y = shelf = GAP
    for index in order:
        w, h = sizes[index]
        if x + w + GAP > width:
            x, y, shelf = GAP, y + shelf + GAP, GAP
        positions[index] = (x, y)
        x += w + GAP
        shelf = max(shelf, h)
    return positions, y + shelf + GAP


def next_power_of_two(value):
    power = 1
    while power < value:
        power *= 2
    return power


def pack(sizes):
    """The smallest near-square power-of-two page that holds every size: (positions, (w, h))."""
    widest = max([w for w, _ in sizes] + [1]) + 2 * GAP
    width = next_power_of_two(widest)
    while True:
        positions, height = shelf_layout(sizes, width)
        if height <= width * 2:
            return positions, (width, next_power_of_two(height))
        width *= 2
