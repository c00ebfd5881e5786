# The incremental job runner of the asset build: each job names its outputs, its input files and
# its parameters; a job runs only when its signature (inputs, parameters, builder code) changed.
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

MANIFEST = ".asset-manifest.json"


class Job:
    """One unit of the asset build: `build(tmpdir)` writes every path of `outputs`."""

    def __init__(self, outputs, inputs, params, build):
        self.outputs = list(outputs)
        self.inputs = list(inputs)
        self.params = params
        self.build = build

    def signature(self, code_hash):
        digest = hashlib.sha1(code_hash.encode())
        digest.update(json.dumps(self.params, sort_keys=True).encode())
        for path in self.inputs:
            digest.update(path.encode())
            with open(path, "rb") as handle:
                digest.update(handle.read())
        return digest.hexdigest()


def run(command, report="stdout", **kwargs):
    """Runs a tool and answers what it printed on `report` ("stdout" or "stderr"); a failure
    stops the build with the tool's own message."""
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise RuntimeError("%s failed:\n%s%s" % (command[0], result.stdout, result.stderr))
    return getattr(result, report)


def code_hash():
    """A hash of the builder's own code, so that a changed recipe rebuilds what it makes."""
    digest = hashlib.sha1()
    here = os.path.dirname(os.path.abspath(__file__))
    for name in sorted(os.listdir(here)):
        if name.endswith(".py"):
            with open(os.path.join(here, name), "rb") as handle:
                digest.update(handle.read())
    return digest.hexdigest()


def load_manifest(out_dir):
    try:
        with open(os.path.join(out_dir, MANIFEST)) as handle:
            return json.load(handle)
    except (OSError, ValueError):
        return {}


def save_manifest(out_dir, manifest):
    path = os.path.join(out_dir, MANIFEST)
    with open(path + ".tmp", "w") as handle:
        json.dump(manifest, handle, indent=0, sort_keys=True)
    os.replace(path + ".tmp", path)


def up_to_date(job, signature, manifest, out_dir):
    return all(manifest.get(out) == signature and os.path.exists(os.path.join(out_dir, out))
               for out in job.outputs)


def execute(job, out_dir):
    """Builds into a scratch folder and moves the outputs in place, so a failed or interrupted
    job never leaves a half-written asset behind."""
    with tempfile.TemporaryDirectory(prefix="asset-") as scratch:
        job.build(scratch)
        for out in job.outputs:
            target = os.path.join(out_dir, out)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.move(os.path.join(scratch, out), target + ".part")
            os.replace(target + ".part", target)


def remove_stale(out_dir, old_manifest, wanted):
    for out in old_manifest:
        if out not in wanted:
            try:
                os.remove(os.path.join(out_dir, out))
            except OSError:
                pass


def build_all(jobs, out_dir, workers):
    """Runs every job whose signature changed, in parallel; answers how many ran."""
    os.makedirs(out_dir, exist_ok=True)
    old = load_manifest(out_dir)
    code = code_hash()
    signed = [(job, job.signature(code)) for job in jobs]
    pending = [(job, sig) for job, sig in signed if not up_to_date(job, sig, old, out_dir)]
    new = {out: sig for job, sig in signed for out in job.outputs if (job, sig) not in pending}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = {pool.submit(execute, job, out_dir): (job, sig) for job, sig in pending}
        for future in concurrent.futures.as_completed(futures):
            job, sig = futures[future]
            try:
                future.result()
                new.update({out: sig for out in job.outputs})
            except Exception as error:  # a failed job is reported, the others still finish
                failures.append("%s: %s" % (", ".join(job.outputs), error))
    remove_stale(out_dir, old, {out for job in jobs for out in job.outputs})
    save_manifest(out_dir, new)
    for failure in failures:
        print("build-assets: " + failure, file=sys.stderr)
    return len(pending), len(failures)
