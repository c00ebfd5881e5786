# Sound jobs: voice lines and the ball call-outs spoken by espeak-ng, effects synthesised by sox,
# the background loop built bar by bar from a chord table; everything encoded to mp3 by lame.
import json
import os

from jobs import Job, run

LETTERS = "bingo"


def sox_args(text):
    return text.split()


def speak(part, fmt, scratch, index):
    """espeak-ng's own rate and voice, resampled to the game's rate and trimmed of silence."""
    raw = os.path.join(scratch, "voice%d.raw.wav" % index)
    voice = part.get("voice", fmt["voice"])
    run(["espeak-ng", "-v", voice, "-s", str(part.get("speed", fmt["speed"])),
         "-p", str(part.get("pitch", fmt["pitch"])), "-w", raw, part["say"]])
    out = os.path.join(scratch, "part%d.wav" % index)
    run(["sox", raw, "-r", str(fmt["rate"]), "-c", "1", "-b", "16", out,
         "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"]
        + sox_args(part.get("effects", "")))
    return out


def synth(part, fmt, scratch, index):
    """A sox generator line; several tones at once are mixed down to one channel."""
    out = os.path.join(scratch, "part%d.wav" % index)
    channels = str(part.get("channels", 1))
    rate = str(fmt["rate"])
    run(["sox", "-r", rate, "-c", channels, "-n", "-r", rate, "-c", "1", "-b", "16", out]
        + sox_args(part["tones"]) + ["remix", "-"] + sox_args(part.get("effects", "")))
    return out


def render_parts(parts, fmt, scratch):
    makers = {"say": speak, "tones": synth}
    files = []
    for index, part in enumerate(parts):
        kind = next(key for key in makers if key in part)
        files.append(makers[kind](part, fmt, scratch, index))
    return files


def encode(parts_files, recipe, fmt, scratch, out):
    """Joins the parts, applies the whole-sound effects, normalises and encodes the mp3."""
    joined = os.path.join(scratch, "joined.wav")
    effects = sox_args(recipe.get("effects", "")) + ["gain", "-n", str(recipe.get("level", -2))]
    run(["sox"] + parts_files + ["-r", str(fmt["rate"]), "-c", "1", joined] + effects)
    target = os.path.join(scratch, out)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    run(["lame", "--quiet", "--noreplaygain", "-b", str(recipe.get("bitrate", fmt["bitrate"])),
         joined, target])


def sound_job(out, recipe, fmt, source):
    def build(scratch):
        encode(render_parts(recipe["parts"], fmt, scratch), recipe, fmt, scratch, out)
    return Job([out], [], {"recipe": recipe, "format": fmt}, build)


def callout_recipes(callouts):
    """The 75 call-outs, "b1.mp3" to "o75.mp3", spoken as the letter and then the number."""
    recipes = {}
    for number in range(1, 76):
        letter = LETTERS[(number - 1) // 15]
        text = callouts["say"].format(letter=letter.upper(), number=number)
        part = dict(callouts.get("voice", {}), say=text)
        recipes["sound/%s%d.mp3" % (letter, number)] = {"parts": [part],
                                                        "effects": callouts.get("effects", "")}
    return recipes


def note_part(beat, bar, music):
    """One beat of the loop: the bar's chord plucked again with the beat's melody note."""
    tones = " ".join("pluck %s" % note for note in bar["chord"] + [bar["melody"][beat]])
    return {"tones": "synth %s %s" % (music["beat"], tones),
            "channels": len(bar["chord"]) + 1, "effects": music.get("beat_effects", "")}


def music_recipe(music):
    parts = [note_part(beat, bar, music)
             for bar in music["bars"] for beat in range(len(bar["melody"]))]
    return {"parts": parts, "effects": music.get("effects", ""), "level": music.get("level", -3),
            "bitrate": music.get("bitrate", 128)}


def jobs(source_dir):
    source = os.path.join(source_dir, "sounds", "sounds.json")
    with open(source) as handle:
        table = json.load(handle)
    fmt = table["format"]
    recipes = dict(table["sounds"])
    recipes.update(callout_recipes(table["callouts"]))
    for out, music in table["music"].items():
        recipes[out] = music_recipe(music)
    return [sound_job(out, recipe, fmt, source) for out, recipe in sorted(recipes.items())]
