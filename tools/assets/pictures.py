# Picture jobs: every SVG under assets/pictures (and its feature folders), and every variant of a
# template listed in a folder's variants.json, becomes a PNG of the same name in res/, rendered
# by rsvg-convert at the size the drawing declares and stored to decode quickly (pngfile).
import glob
import json
import os

from jobs import Job, run
import pngfile

PICTURE_DIR = "res"


class PictureSource:
    """Where a named picture comes from: a plain SVG file or a template filled with values."""

    def __init__(self, name, svg_path, values=None):
        self.name = name
        self.svg_path = svg_path
        self.values = values

    def svg_text(self):
        with open(self.svg_path) as handle:
            text = handle.read()
        for key, value in (self.values or {}).items():
            text = text.replace("{{%s}}" % key, value)
        if "{{" in text:
            raise RuntimeError("%s: a template value is missing for %s" % (self.name, self.svg_path))
        return text

    def render(self, png, scratch):
        svg = os.path.join(scratch, self.name + ".svg")
        with open(svg, "w") as handle:
            handle.write(self.svg_text())
        run(["rsvg-convert", "--format", "png", "--output", png, svg])


def sources(source_dir):
    """Every picture by name, from the pictures folder and each feature folder below it."""
    root = os.path.join(source_dir, "pictures")
    found = {}
    for folder in [root] + sorted(glob.glob(os.path.join(root, "*", ""))):
        found.update(folder_sources(folder.rstrip(os.sep)))
    return found


def folder_sources(folder):
    found = {os.path.splitext(os.path.basename(svg))[0]: PictureSource(
        os.path.splitext(os.path.basename(svg))[0], svg)
        for svg in glob.glob(os.path.join(folder, "*.svg"))}
    variants_path = os.path.join(folder, "variants.json")
    if os.path.exists(variants_path):
        with open(variants_path) as handle:
            for name, variant in json.load(handle)["variants"].items():
                template = os.path.join(folder, variant["template"])
                found[name] = PictureSource(name, template, variant["values"])
    return found


def picture_job(source):
    out = "%s/%s.png" % (PICTURE_DIR, source.name)

    def build(scratch):
        target = os.path.join(scratch, out)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        source.render(target, scratch)
        pngfile.rewrite(target)
    return Job([out], [source.svg_path], {"values": source.values}, build)


def jobs(source_dir):
    return [picture_job(source) for _, source in sorted(sources(source_dir).items())]
