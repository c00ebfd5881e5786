# Loudness of a sound by the EBU R128 method (ffmpeg's ebur128 filter): the integrated loudness
# in LUFS of the sound played back to back until it fills the measuring span, so that a click
# shorter than one 400 ms gating block is measured as loud as it sounds while it plays.
import math
import re

from jobs import run

SPAN_SECONDS = 3.0
INTEGRATED = re.compile(r"I:\s+(-?[0-9.]+) LUFS")


def duration(path):
    return float(run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                      "-of", "csv=p=0", path]).strip())


def repeats(seconds):
    """Whole plays of the sound needed to fill the measuring span (at least one)."""
    return max(1, math.ceil(SPAN_SECONDS / max(seconds, 0.001)))


def measure(path):
    loops = repeats(duration(path)) - 1
    report = run(["ffmpeg", "-hide_banner", "-nostats", "-stream_loop", str(loops), "-i", path,
                  "-af", "ebur128", "-f", "null", "-"], report="stderr")
    found = INTEGRATED.findall(report)
    if not found:
        raise RuntimeError("no loudness measured for %s" % path)
    return float(found[-1])
