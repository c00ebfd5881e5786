# Bitmap-font jobs: each entry of assets/fonts/bitmap.json renders its characters from a free
# TrueType font with a vertical gradient fill, a white outline and a soft drop shadow, packs the
# glyphs into one page and writes the BMFont text description (.fnt) beside it.
import json
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from fonts import find_free_font
from jobs import Job
from packing import pack
import pngfile

PAD = 4


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4)) + (alpha,)


def gradient(size, top, bottom):
    w, h = size
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize((w, h))


def glyph_image(char, font, style):
    """The glyph with its outline and shadow, and where its top left lies from the pen."""
    stroke = style["outline_width"]
    left, top, right, bottom = font.getbbox(char, stroke_width=stroke)
    shadow = style.get("shadow_offset", 0)
    size = (right - left + 2 * PAD + shadow, bottom - top + 2 * PAD + shadow)
    origin = (PAD - left, PAD - top)
    outline = Image.new("L", size, 0)
    ImageDraw.Draw(outline).text(origin, char, font=font, fill=255, stroke_width=stroke, stroke_fill=255)
    fill = Image.new("L", size, 0)
    ImageDraw.Draw(fill).text(origin, char, font=font, fill=255)
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    if shadow:
        blurred = ImageChops.offset(outline, shadow, shadow).filter(ImageFilter.GaussianBlur(1.5))
        image.paste(Image.new("RGBA", size, hex_colour(style["shadow"], 140)), (0, 0), blurred)
    image.paste(Image.new("RGBA", size, hex_colour(style["outline"])), (0, 0), outline)
    image.paste(gradient(size, hex_colour(style["top"]), hex_colour(style["bottom"])), (0, 0), fill)
    return image, (left - PAD, top - PAD)


def char_line(char, position, image, offset, advance):
    return ("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d "
            "page=0 chnl=15" % (ord(char), position[0], position[1], image.size[0], image.size[1],
                                offset[0], offset[1], advance))


def fnt_text(face, style, font, page_name, page_size, lines):
    ascent, descent = font.getmetrics()
    stroke = style["outline_width"]
    header = [
        'info face="%s" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        "padding=0,0,0,0 spacing=2,2 outline=%d" % (face, style["size"], stroke),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0"
        % (ascent + descent + 2 * stroke, ascent + stroke, page_size[0], page_size[1]),
        'page id=0 file="%s"' % page_name,
        "chars count=%d" % len(lines),
    ]
    return "\n".join(header + lines + ["kernings count=0"]) + "\n"


def build_font(out, style, font_path, scratch):
    font = ImageFont.truetype(font_path, style["size"])
    chars = sorted(set(style["chars"]))
    glyphs = [glyph_image(char, font, style) for char in chars]
    positions, page_size = pack([image.size for image, _ in glyphs])
    page = Image.new("RGBA", page_size, (0, 0, 0, 0))
    lines = []
    stroke = style["outline_width"]
    for char, (image, offset), position in zip(chars, glyphs, positions):
        page.paste(image, position)
        advance = round(font.getlength(char)) + stroke
        # Offsets are measured from the top of the line, which the outline raises by its width.
        lines.append(char_line(char, position, image, (offset[0], offset[1] + stroke), advance))
    base = os.path.splitext(out)[0]
    os.makedirs(os.path.dirname(os.path.join(scratch, out)), exist_ok=True)
    pngfile.save(page, os.path.join(scratch, base + ".png"))
    with open(os.path.join(scratch, out), "w") as handle:
        handle.write(fnt_text(os.path.basename(base), style, font,
                              os.path.basename(base) + ".png", page_size, lines))


def font_job(out, style):
    font_path = find_free_font(style["font"])
    outputs = [out, os.path.splitext(out)[0] + ".png"]
    return Job(outputs, [font_path], {"style": style},
               lambda scratch: build_font(out, style, font_path, scratch))


def jobs(source_dir):
    with open(os.path.join(source_dir, "fonts", "bitmap.json")) as handle:
        fonts = json.load(handle)["fonts"]
    return [font_job(out, style) for out, style in sorted(fonts.items())]
