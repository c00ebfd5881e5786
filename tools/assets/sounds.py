# Sound jobs: voice lines and the ball call-outs spoken by the build's voice, effects synthesised
# by sox, the background loop built bar by bar from a chord table; everything brought to one
# loudness and encoded to mp3 by lame.
import json
import os

import loudness
import voices
from jobs import Job, run

LETTERS = "bingo"


def sox_args(text):
    return text.split()


def synth(part, fmt, scratch, index):
    """A sox generator line; several tones at once are mixed down to one channel."""
    out = os.path.join(scratch, "part%d.wav" % index)
    channels = str(part.get("channels", 1))
    rate = str(fmt["rate"])
    run(["sox", "-r", rate, "-c", channels, "-n", "-r", rate, "-c", "1", "-b", "16", out]
        + sox_args(part["tones"]) + ["remix", "-"] + sox_args(part.get("effects", "")))
    return out


def render_parts(parts, fmt, scratch):
    makers = {"say": voices.speak, "tones": synth}
    files = []
    for index, part in enumerate(parts):
        kind = next(key for key in makers if key in part)
        files.append(makers[kind](part, fmt, scratch, index))
    return files


def fit(path, longest, scratch):
    """Speeds a sound up, pitch kept, until it lasts at most `longest` seconds."""
    seconds = loudness.duration(path)
    if longest is None or seconds <= longest:
        return path
    fitted = os.path.join(scratch, "fitted.wav")
    run(["sox", path, fitted, "tempo", "-s", "%.4f" % (seconds / longest)])
    return fitted


def encode_at(wav, gain, fmt, recipe, target):
    louder = wav + ".gain.wav"
    run(["sox", wav, louder, "gain", "%.2f" % gain])
    run(["lame", "--quiet", "--noreplaygain", "-b", str(recipe.get("bitrate", fmt["bitrate"])),
         louder, target])


def encode(parts_files, recipe, fmt, scratch, out):
    """Joins the parts, applies the whole-sound effects, fits the length, and encodes the mp3 at
    the loudness target: measured once before encoding and once more on the mp3 itself, whose
    encoder padding and filtering move the figure a little."""
    joined = os.path.join(scratch, "joined.wav")
    run(["sox"] + parts_files + ["-r", str(fmt["rate"]), "-c", "1", joined]
        + sox_args(recipe.get("effects", "")))
    wav = fit(joined, recipe.get("longest"), scratch)
    target = os.path.join(scratch, out)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    gain = fmt["loudness"] - loudness.measure(wav)
    encode_at(wav, gain, fmt, recipe, target)
    encode_at(wav, gain + fmt["loudness"] - loudness.measure(target), fmt, recipe, target)


def sound_job(out, recipe, fmt, source):
    def build(scratch):
        encode(render_parts(recipe["parts"], fmt, scratch), recipe, fmt, scratch, out)
    speaker = voices.speaker(fmt["festival_voice"])
    return Job([out], [], {"recipe": recipe, "format": fmt, "speaker": speaker}, build)


def callout_recipes(callouts):
    """The 75 call-outs, "b1.mp3" to "o75.mp3", spoken as the letter and then the number."""
    recipes = {}
    for number in range(1, 76):
        letter = LETTERS[(number - 1) // 15]
        text = callouts["say"].format(letter=letter.upper(), number=number)
        part = dict(callouts.get("voice", {}), say=text)
        recipes["sound/%s%d.mp3" % (letter, number)] = {
            "parts": [part], "effects": callouts.get("effects", ""),
            "longest": callouts["longest"]}
    return recipes


def note_part(beat, bar, music):
    """One beat of the loop: the bar's chord plucked again with the beat's melody note."""
    tones = " ".join("pluck %s" % note for note in bar["chord"] + [bar["melody"][beat]])
    return {"tones": "synth %s %s" % (music["beat"], tones),
            "channels": len(bar["chord"]) + 1, "effects": music.get("beat_effects", "")}


def music_recipe(music):
    parts = [note_part(beat, bar, music)
             for bar in music["bars"] for beat in range(len(bar["melody"]))]
    return {"parts": parts, "effects": music.get("effects", ""),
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
