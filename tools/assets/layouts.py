# Layout jobs: every assets/layouts/NAME.layout.json is checked to be well-formed JSON with a
# root node and copied to res/layouts/, where the layout loader looks for it.
import glob
import json
import os
import shutil

from jobs import Job


def check_and_copy(source, out, scratch):
    with open(source) as handle:
        document = json.load(handle)
    if not isinstance(document.get("root"), dict):
        raise RuntimeError("%s has no root node" % source)
    target = os.path.join(scratch, out)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source, target)


def layout_job(source):
    out = "layouts/" + os.path.basename(source)
    return Job([out], [source], {"kind": "layout"},
               lambda scratch: check_and_copy(source, out, scratch))


def jobs(source_dir):
    return [layout_job(path)
            for path in sorted(glob.glob(os.path.join(source_dir, "layouts", "*.layout.json")))]
