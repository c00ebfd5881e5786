# Copy jobs: data files that need no processing are copied as they are: particle descriptions
# from assets/particles/ to res/, beside the pictures they name; the chapters and themes and the
# shipped host settings from assets/config/ to config/, where the "config/" search path finds them.
import glob
import os
import shutil

from jobs import Job

FOLDERS = {"particles": "res", "config": "config"}


def copy_job(source, out):
    def build(scratch):
        target = os.path.join(scratch, out)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(source, target)
    return Job([out], [source], {"kind": "copy"}, build)


def jobs(source_dir):
    found = []
    for folder, destination in sorted(FOLDERS.items()):
        for source in sorted(glob.glob(os.path.join(source_dir, folder, "*"))):
            found.append(copy_job(source, destination + "/" + os.path.basename(source)))
    return found
