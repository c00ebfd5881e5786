# Font jobs: the one alias table (assets/fonts/aliases.json) maps every font name the game asks
# for to a free font installed by Debian; each is copied to exactly the name asked for.
import json
import os
import shutil

from jobs import Job

FONT_ROOTS = ["/usr/share/fonts/truetype", "/usr/share/fonts/opentype", "/usr/share/fonts"]


def find_free_font(file_name):
    for root in FONT_ROOTS:
        for folder, _, files in os.walk(root):
            if file_name in files:
                return os.path.join(folder, file_name)
    raise RuntimeError("free font %s is not installed (see tools/lib/packages)" % file_name)


def load_aliases(source_dir):
    path = os.path.join(source_dir, "fonts", "aliases.json")
    with open(path) as handle:
        return path, json.load(handle)["aliases"]


def copy_job(asked_name, free_font):
    def build(scratch):
        target = os.path.join(scratch, asked_name)
        os.makedirs(os.path.dirname(target) or scratch, exist_ok=True)
        shutil.copyfile(free_font, target)
    return Job([asked_name], [free_font], {"kind": "font"}, build)


def jobs(source_dir):
    _, aliases = load_aliases(source_dir)
    return [copy_job(name, find_free_font(free)) for name, free in sorted(aliases.items())]
