# Icon jobs: the game's scalable icon (assets/desktop/tidewick.svg) and its renderings as square
# PNGs at the sizes desktops ask for, laid out as the hicolor icon theme under res/icon/ (the
# window shows one of them; the install copies the theme folder as it is).
import os

from copies import copy_job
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


def jobs(source_dir):
    svg = os.path.join(source_dir, "desktop", "tidewick.svg")
    scalable = copy_job(svg, THEME_DIR + "/scalable/apps/tidewick.svg")
    return [scalable] + [png_job(svg, size) for size in SIZES]
