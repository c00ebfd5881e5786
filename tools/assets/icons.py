# Icon jobs: the game's scalable icon (assets/desktop/tidewick.svg) and its renderings as square
# PNGs at the sizes desktops ask for, laid out as the hicolor icon theme under res/icon/ (the
# window shows one of them; the install copies the theme folder as it is).
import os
import shutil

from jobs import Job, run

SIZES = [48, 64, 128, 256, 512]
THEME_DIR = "icon/hicolor"


def png_job(svg, size):
    out = "%s/%dx%d/apps/tidewick.png" % (THEME_DIR, size, size)

    def build(scratch):
        target = os.path.join(scratch, out)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        run(["rsvg-convert", "--format", "png", "--width", str(size), "--height", str(size),
             "--output", target, svg])
    return Job([out], [svg], {"size": size}, build)


def svg_job(svg):
    out = THEME_DIR + "/scalable/apps/tidewick.svg"

    def build(scratch):
        target = os.path.join(scratch, out)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(svg, target)
    return Job([out], [svg], {"kind": "icon"}, build)


def jobs(source_dir):
    svg = os.path.join(source_dir, "desktop", "tidewick.svg")
    return [svg_job(svg)] + [png_job(svg, size) for size in SIZES]
