# The speaking voice of the asset build: Festival with its HTS voice when that is installed,
# else espeak-ng. Either way the line comes out as a mono wav at the game's rate, trimmed of
# the silence around it.
import functools
import glob
import os
import shutil

from jobs import run

TRIM = ["silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"]


@functools.lru_cache(maxsize=None)
def speaker(festival_voice):
    """"festival" when its program and the named voice are installed, else "espeak-ng"."""
    installed = glob.glob("/usr/share/festival/voices/*/%s" % festival_voice)
    return "festival" if shutil.which("text2wave") and installed else "espeak-ng"


def festival(part, fmt, raw):
    # The text goes through a file, so nothing in it is ever read as a Festival command.
    text = raw + ".txt"
    with open(text, "w") as handle:
        handle.write(part["say"] + "\n")
    run(["text2wave", "-eval", "(voice_%s)" % fmt["festival_voice"], "-o", raw, text])


def espeak(part, fmt, raw):
    voice = part.get("voice", fmt["voice"])
    run(["espeak-ng", "-v", voice, "-s", str(part.get("speed", fmt["speed"])),
         "-p", str(part.get("pitch", fmt["pitch"])), "-w", raw, "--", part["say"]])


SPEAKERS = {"festival": festival, "espeak-ng": espeak}


def speak(part, fmt, scratch, index):
    """Speaks one line into "part<index>.wav"; espeak-ng's speed and pitch apply to it alone."""
    raw = os.path.join(scratch, "voice%d.raw.wav" % index)
    SPEAKERS[speaker(fmt["festival_voice"])](part, fmt, raw)
    out = os.path.join(scratch, "part%d.wav" % index)
    run(["sox", raw, "-r", str(fmt["rate"]), "-c", "1", "-b", "16", out] + TRIM
        + part.get("effects", "").split())
    return out
