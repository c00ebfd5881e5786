# PNG files written to be quick to decode. The game decodes every picture when a screen opens,
# and undoing PNG's row filters (Paeth above all) costs libpng more than inflating the data:
# rows stored unfiltered decode two to three times faster, and with zlib's best compression our
# flat vector drawings come out only a few per cent larger. The pixels are the same.
import struct
import zlib

from PIL import Image

_COLOUR_TYPES = {"RGB": 2, "RGBA": 6}
_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def save(image, path):
    """Writes an RGB or RGBA picture with unfiltered rows at zlib's best compression."""
    if image.mode not in _COLOUR_TYPES:
        raise ValueError("%s: only RGB and RGBA pictures are written, not %s" % (path, image.mode))
    width, height = image.size
    stride = width * len(image.mode)
    raw = image.tobytes()
    rows = b"".join(b"\0" + raw[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, _COLOUR_TYPES[image.mode], 0, 0, 0)
    with open(path, "wb") as handle:
        handle.write(_SIGNATURE + _chunk(b"IHDR", header) +
                     _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b""))


def rewrite(path):
    """Writes a PNG another tool made again as `save` writes it."""
    with Image.open(path) as image:
        image.load()
        if image.mode not in _COLOUR_TYPES:
            return  # palettes and grey levels stay as the tool wrote them
        save(image, path)
