# Sprite-sheet jobs: each assets/sheets/NAME.sheet.json lists SVG pictures (by name, or as
# {"frame": FRAME, "picture": NAME} to give a frame another name) that are rendered,
# trimmed of transparent borders, packed into res/NAME.png and described in res/NAME.plist in
# the common property-list atlas format (format 2: frame, offset, rotated, sourceColorRect,
# sourceSize; metadata with the texture's file name and size).
import glob
import json
import os
from xml.sax.saxutils import escape

from PIL import Image

from jobs import Job
from packing import pack
import pictures
import pngfile


def trimmed(image):
    """The picture cut to its visible pixels, and where that cut lies in the original."""
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return image.crop(box), box


def frame_entry(name, position, image, box, source_size):
    x, y = position
    w, h = image.size
    sw, sh = source_size
    # The trimmed centre's offset from the source centre, y upwards as the atlas format has it.
    offset_x = (box[0] + w / 2.0) - sw / 2.0
    offset_y = sh / 2.0 - (box[1] + h / 2.0)
    fields = [
        ("frame", "{{%d,%d},{%d,%d}}" % (x, y, w, h)),
        ("offset", "{%g,%g}" % (offset_x, offset_y)),
        ("sourceColorRect", "{{%d,%d},{%d,%d}}" % (box[0], box[1], w, h)),
        ("sourceSize", "{%d,%d}" % (sw, sh)),
    ]
    body = "".join("<key>%s</key><string>%s</string>\n" % field for field in fields)
    return "<key>%s</key>\n<dict>\n%s<key>rotated</key><false/>\n</dict>\n" % (escape(name), body)


def plist_text(entries, texture, size):
    meta = ("<key>format</key><integer>2</integer>\n"
            "<key>textureFileName</key><string>%s</string>\n"
            "<key>size</key><string>{%d,%d}</string>\n" % (escape(texture), size[0], size[1]))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n<key>frames</key>\n<dict>\n%s</dict>\n'
            "<key>metadata</key>\n<dict>\n%s</dict>\n</dict>\n</plist>\n"
            % ("".join(entries), meta))


def build_sheet(name, frame_sources, scratch):
    frames = []
    for frame_name, source in frame_sources:
        png = os.path.join(scratch, source.name + ".png")
        source.render(png, scratch)
        full = Image.open(png).convert("RGBA")
        image, box = trimmed(full)
        frames.append((frame_name, image, box, full.size))
    positions, page_size = pack([image.size for _, image, _, _ in frames])
    page = Image.new("RGBA", page_size, (0, 0, 0, 0))
    entries = []
    for (frame_name, image, box, source), position in zip(frames, positions):
        page.paste(image, position)
        entries.append(frame_entry(frame_name, position, image, box, source))
    os.makedirs(os.path.join(scratch, "res"), exist_ok=True)
    pngfile.save(page, os.path.join(scratch, "res", name + ".png"))
    with open(os.path.join(scratch, "res", name + ".plist"), "w") as handle:
        handle.write(plist_text(entries, name + ".png", page_size))


def frame_entry_of(frame):
    """A sheet's frame: a picture's name (frame "<name>.png"), or {"frame", "picture"} when the
    frame's name is taken by another file of res/ (a picture drawn for a frame of that name)."""
    if isinstance(frame, dict):
        return frame["frame"], frame["picture"]
    return frame + ".png", frame


def sheet_job(all_pictures, description):
    name = os.path.basename(description)[: -len(".sheet.json")]
    with open(description) as handle:
        table = json.load(handle)
    entries = [frame_entry_of(frame) for frame in table["frames"]]
    missing = [picture for _, picture in entries if picture not in all_pictures]
    if missing:
        raise RuntimeError("%s names unknown pictures: %s" % (description, ", ".join(missing)))
    frame_sources = [(frame, all_pictures[picture]) for frame, picture in entries]
    outputs = ["res/%s.png" % name, "res/%s.plist" % name]
    params = {"kind": "sheet", "frames": [frame for frame, _ in entries],
              "values": [source.values for _, source in frame_sources]}
    return Job(outputs, [description] + [source.svg_path for _, source in frame_sources], params,
               lambda scratch: build_sheet(name, frame_sources, scratch))


def jobs(source_dir):
    all_pictures = pictures.sources(source_dir)
    return [sheet_job(all_pictures, path)
            for path in sorted(glob.glob(os.path.join(source_dir, "sheets", "*.sheet.json")))]
