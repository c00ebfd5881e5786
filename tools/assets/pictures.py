# Picture jobs: every SVG under assets/pictures, and every variant of a template listed in
# assets/pictures/variants.json or in a feature's *.variants.json there, becomes a PNG of the
# same name in res/, rendered by rsvg-convert at the size the drawing declares.
import glob
import json
import os

from jobs import Job, run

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
    """Every picture by name."""
    folder = os.path.join(source_dir, "pictures")
    found = {os.path.splitext(os.path.basename(svg))[0]: PictureSource(
        os.path.splitext(os.path.basename(svg))[0], svg)
        for svg in glob.glob(os.path.join(folder, "*.svg"))}
    # The shared table and one table per feature (NAME.variants.json), so features add pictures
    # without touching each other's files.
    tables = [os.path.join(folder, "variants.json")]
    tables += sorted(glob.glob(os.path.join(folder, "*.variants.json")))
    for variants_path in (path for path in tables if os.path.exists(path)):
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
    return Job([out], [source.svg_path], {"values": source.values}, build)


def jobs(source_dir):
    return [picture_job(source) for _, source in sorted(sources(source_dir).items())]
