#!/usr/bin/env python3
"""The figures README.md and docs/ give of what the build writes, measured from the build.

    scripts/doc-figures.py BUILD            check: every figure against a measurement (exit 1 naming each
                                            one that differs, with the text it should read)
    scripts/doc-figures.py BUILD --write    write the measured figures into the docs instead

A figure follows a marker that says what it measures and how it is rounded:

    <!--fig scene tree_pack polygons count-->372,520
    <!--fig presets sylvanset1/res/thumbnails/adult-* polygons min down:10000-->70,000
    <!--fig ratio sylvanset1/res/thumbnails/young-* adult polygons max up:percent-->60

- `scene NAME WHAT FORMAT`: the example scene scenes/NAME.json run by BUILD/vxhost (`default`: the
  built-in default scene, no scene file); WHAT is `points` or
  `polygons` (the `v` and `f` lines of the OBJ files it writes), `polygons:OBJECT` (the `f` lines of the
  OBJ objects named OBJECT), `objects:GLOB` (the OBJ objects whose names match GLOB; both in files of up
  to 100 MB), `bytes` (their size together), `bytes-each` (their mean size), `files`, or `needed-points`
  and `needed-polygons` (what a tree beyond its budget says it would need, from the line it prints).
- `block N WHAT FORMAT`: the same of the doc's own N-th JSON example (from 0), run whole as if saved in
  scenes/, beside the meshes and images the examples name there (scenes/meshes/stone.obj,
  scenes/textures/bark.jpg).
- `output NAME`: the indented block after the marker is what the program prints for scenes/NAME.json
  (`default`: the built-in default scene, no scene file), build times aside.
- `presets GLOB WHAT min|max FORMAT`: over the presets whose thumbnails, relative to the plug-in folder,
  match GLOB, as the build measured them while drawing the thumbnails (BUILD/preset_measures/);
  WHAT is `points`, `polygons` or `height`.
- `presets GLOB count FORMAT`: how many presets' thumbnails match GLOB, so that a count of presets or
  species in the prose follows the tables when a row is added.
- `ratio GLOB OTHER WHAT min|max FORMAT`: over the presets of GLOB, WHAT over that of the preset whose
  thumbnail has OTHER in place of the name's first part ("young-3" over "adult-3").
- `peak NAME JOBS MB|GB`: the peak resident memory (the child's maximum resident set, as `/usr/bin/time -f
  %M` gives it) of BUILD/vxhost writing NAME on JOBS threads, in MB or GB (1 MB = 1,000,000 bytes) to two
  significant digits (27, 170, 0.88). NAME is `default`, an example scene, or `forest-KIND-N`: N trees on
  a grid in one scene, each with its own seed, the default tree or (KIND `oak`) the Oak preset, as the
  host program's forest benchmark makes them. A peak varies a little from run to run (PEAK_SPREAD, below;
  on several threads PEAK_SPREAD_THREADS), so a figure passes when a peak within that spread of the
  measured one reads as the figure to two digits, and every figure of the same NAME and JOBS reads the
  same; --write writes the measured peak.
- `address NAME needs|fails`: the address-space limit, in MB, under which BUILD/vxhost writes NAME on one
  thread (`--jobs 1`, which is what a limit needs whatever the jobs) or runs out of memory (exit code 6).
  A `needs` figure passes when the run succeeds under it and runs out of memory under four fifths of it
  (so it is the need within 25%); a `fails` figure when the run runs out of memory under it. --write
  rewrites a figure that does not pass with the rung of the ladder 10, 11, 12, 14, 16, 18, 20, 22, 25, 28,
  32, 36, 40, 45, 50, 56, 63, 71, 80, 90 (times 10, 100, 1000) the run needs, or the rung below it.
  The memory figures take about a minute of runs, four side by side.

FORMAT: `count` (exact, 372,520), `millions` (to one decimal, 14.1), `size` (1 MB = 1,000,000 bytes; kB,
MB or GB, whole units from 10 up, one decimal below: 1.3 MB, 75 MB, 1.9 GB), `down:STEP` and `up:STEP`
(rounded down or up to a multiple of STEP: 70,000; `percent` as STEP gives whole percent, 0.1 tenths).
"""
import concurrent.futures
import fnmatch
import json
import math
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
MARKER = re.compile(r"<!--fig ([^>]*?)-->")
VALUE = {
    "count": r"[0-9]{1,3}(?:,[0-9]{3})*",
    "millions": r"[0-9]+(?:\.[0-9])?",
    "size": r"[0-9]+(?:\.[0-9])? [kMG]B",
}
ROUNDED_VALUE = r"[0-9]{1,3}(?:,[0-9]{3})*(?:\.[0-9]+)?"
# A marker's line end and blank lines, then the indented lines of a block.
OUTPUT_BLOCK = re.compile(r"(\n(?:[ \t]*\n)*)((?:    [^\n]*\n)+)")
# The line a tree beyond its budget prints instead of building.
BEYOND_BUDGET = re.compile(r"would need ([0-9]+) points and ([0-9]+) polygons, beyond the budget")
# The polygons of single objects are counted in files up to this size (line by line, slowly).
OBJECTS_COUNTED_UP_TO = 100_000_000
# The folders of scenes/ whose files the docs' examples name.
EXAMPLE_FOLDERS = ("meshes", "textures")


def docs():
    return [TOP / "README.md"] + sorted((TOP / "docs").glob("*.md"))


def format_value(value, form):
    if form == "count":
        return f"{round(value):,}"
    if form == "millions":
        return f"{value / 1e6:.1f}"
    if form == "size":
        for unit, scale in (("GB", 1e9), ("MB", 1e6), ("kB", 1e3)):
            if value >= scale or unit == "kB":
                amount = value / scale
                return f"{amount:.0f} {unit}" if amount >= 10 else f"{amount:.1f} {unit}"
    direction, step = form.split(":")
    if step == "percent":
        value, step = value * 100, 1
    step = float(step)
    steps = math.floor(value / step + 1e-9) if direction == "down" else math.ceil(value / step - 1e-9)
    rounded = steps * step
    return f"{rounded:,.0f}" if step >= 1 else f"{rounded:.{len(str(step).split('.')[1])}f}"


def value_pattern(form):
    return VALUE.get(form, ROUNDED_VALUE)


def count_lines(path, prefix):
    pattern = b"\n" + prefix
    count = 0
    carried = b"\n"  # the file's first line counts as a line start
    with open(path, "rb") as f:
        while chunk := f.read(1 << 24):
            data = carried + chunk
            count += data.count(pattern)
            carried = data[-(len(pattern) - 1):]
    return count


def json_blocks(text):
    return re.findall(r"```json\n(.*?)```", text, re.S)


def run_scene(build, scene, folder, name):
    run = subprocess.run([str(build / "vxhost"), *([str(scene)] if scene else []), "--out", str(folder / f"{name}.obj"), "--quiet",
                          "--fresh-state", "--jobs", "2"], cwd=folder, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"doc-figures: {scene} failed ({run.returncode}): {run.stderr}")
    measures = measure_output(folder)
    if needed := BEYOND_BUDGET.search(run.stdout + run.stderr):
        measures["needed-points"], measures["needed-polygons"] = int(needed.group(1)), int(needed.group(2))
    return measures


def measure_scene(build, name, scratch):
    folder = Path(scratch) / name
    folder.mkdir()
    return run_scene(build, None if name == "default" else TOP / "scenes" / f"{name}.json", folder, name)


# A scene of a doc's own, run as if saved in scenes/: beside copies of the folders there whose files the
# examples name, so that a file the repository lacks fails the run.
def measure_block(build, doc, index, scratch):
    folder = Path(scratch) / f"{doc.stem}_block_{index}"
    folder.mkdir()
    for named in EXAMPLE_FOLDERS:
        shutil.copytree(TOP / "scenes" / named, folder / named)
    scene = folder / "scene.json"
    scene.write_text(json_blocks(doc.read_text())[index])
    return run_scene(build, scene, folder, "scene")


# What the program prints for the scene (`default`: none given), as the indented lines of a doc.
def program_output(build, name, scratch):
    folder = Path(scratch) / f"output_{name}"
    folder.mkdir()
    scene = [] if name == "default" else [str(TOP / "scenes" / f"{name}.json")]
    run = subprocess.run([str(build / "vxhost"), *scene, "--fresh-state"], cwd=folder, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"doc-figures: the program failed on '{name}' ({run.returncode}): {run.stderr}")
    shutil.rmtree(folder)
    return "".join(f"    {line}\n" for line in run.stdout.splitlines())


# Build times change from run to run, and so does their width in the right-aligned column.
def without_times(block):
    return re.sub(r" *[0-9.]+ (ms|s)$", " TIME", block, flags=re.M)


def measure_output(folder):
    files = sorted(folder.glob("*.obj"))
    measures = {
        "points": sum(count_lines(f, b"v ") for f in files),
        "polygons": sum(count_lines(f, b"f ") for f in files),
        "bytes": sum(f.stat().st_size for f in files),
        "files": len(files),
    }
    measures["bytes-each"] = measures["bytes"] / max(1, len(files))
    measures["names"] = []
    for f in files:
        if f.stat().st_size > OBJECTS_COUNTED_UP_TO:
            continue
        with open(f, "rb") as lines:
            name = None
            for line in lines:
                if line.startswith(b"o "):
                    measures["names"].append(line[2:].decode().rstrip("\n"))
                    name = "polygons:" + measures["names"][-1]
                elif line.startswith(b"f "):
                    measures[name] = measures.get(name, 0) + 1
    for f in files:
        f.unlink()
    return measures


def preset_measures(build):
    rows = {}
    folder = build / "preset_measures"
    for part in sorted(folder.glob("part_*.tsv")):
        for line in part.read_text().splitlines():
            thumbnail, points, polygons, height = line.split("\t")
            rows[thumbnail] = {"points": int(points), "polygons": int(polygons), "height": float(height)}
    if not rows:
        sys.exit(f"doc-figures: no preset measures in {folder}: the build draws the thumbnails and writes them")
    return rows


def partner(thumbnail, other):
    folder, _, name = thumbnail.rpartition("/")
    return f"{folder}/{other}-{name.split('-', 1)[1]}"


# Memory figures: the peaks of one figure's runs lie within this fraction of each other. Measured on ten
# runs of each peak figure of the docs, four side by side as the check runs them (2026-12-25, the shared
# 16-core machine of docs/speed.md): the widest, scenes/tree_pack.json on 16 threads, 180.7 to 183.8 MB, is
# 1.76% from its lowest to its highest; the Oak scenes stay within 0.15%.
PEAK_SPREAD = 0.018
# On several threads a peak also depends on how far the threads build ahead of the writing thread, which
# the machine's load decides: 64 default trees on 16 threads peaked at 65 MB on an idle machine
# (2026-12-19) and at 74 to 77 MB at loads of 20 to 40, as the test suite runs beside the check. A figure
# of several threads holds within this fraction.
PEAK_SPREAD_THREADS = 0.10
MEMORY_KINDS = ("peak", "address")
MEMORY_UNITS = {"MB": 1e6, "GB": 1e9}
# The rungs of address-space limits tried, in MB: about 12% apart, two significant digits.
LADDER = [step * 10 ** power for power in range(4)
          for step in (10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 71, 80, 90)]
EXIT_OUT_OF_MEMORY = 6
# A `needs` figure is the need within this factor: the run fails under the figure divided by it.
NEED_WITHIN = 1.25


def two_digits(value):
    return f"{float(f'{value:.2g}'):,g}"


# The values that read as FIGURE to its two significant digits: half a step of its second digit either side.
def two_digit_range(figure):
    half_step = 10 ** (math.floor(math.log10(figure)) - 1) / 2
    return figure - half_step, figure + half_step


# The trees of the host program's forest benchmark: N on a grid, each with its own seed (the Oak preset
# keeps its own).
def forest_scene(kind, trees):
    objects = [{"type": "Verdanix", "name": f"Tree {i + 1}", "position": [1000 * (i % 8), 0, 1000 * (i // 8)],
                "parameters": {"TREE_SEED": 1000 + i}} for i in range(trees)]
    actions = [{"press": "TREE_PRESET_OAK", "object": o["name"]} for o in objects] if kind == "oak" else []
    return json.dumps({"document": {"fps": 30, "frame": 0}, "objects": objects, "actions": actions})


def scene_arguments(name, folder):
    if name == "default":
        return []
    if name.startswith("forest-"):
        _, kind, trees = name.split("-")
        if kind not in ("default", "oak"):
            sys.exit(f"doc-figures: no forest of '{kind}' trees")
        (folder / "forest.json").write_text(forest_scene(kind, int(trees)))
        return [str(folder / "forest.json")]
    return [str(TOP / "scenes" / f"{name}.json")]


# One run of NAME on JOBS threads, under an address-space limit of LIMIT_MB where given: its exit code and
# its peak resident memory in bytes. The peak is the one /usr/bin/time reports: a child of this script
# would inherit the script's own peak (the kernel keeps a forked process's high-water mark across exec).
def measured_run(build, name, jobs, scratch, limit_mb=None):
    timer = shutil.which("time")
    if timer is None:
        sys.exit("doc-figures: the memory figures need /usr/bin/time (Debian package time)")
    folder = Path(tempfile.mkdtemp(prefix=f"{name}-", dir=scratch))
    limit = None if limit_mb is None else int(limit_mb * 1e6)
    set_limit = None if limit is None else (lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
    run = subprocess.run([timer, "-f", "%M", "-o", str(folder / "peak"), str(build / "vxhost"),
                          *scene_arguments(name, folder), "--out", str(folder / "scene.obj"), "--quiet", "--fresh-state",
                          "--jobs", str(jobs)], cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                         preexec_fn=set_limit)
    if run.returncode not in (0, EXIT_OUT_OF_MEMORY):
        sys.exit(f"doc-figures: {name} on {jobs} threads failed ({run.returncode}): {run.stderr}")
    peak_kib = int((folder / "peak").read_text().split()[-1])
    shutil.rmtree(folder)
    return run.returncode, peak_kib * 1024


def fits(build, name, limit_mb, scratch):
    return measured_run(build, name, 1, scratch, limit_mb)[0] == 0


# The smallest rung of the ladder under which NAME runs on one thread, by bisection (a larger limit never
# fails where a smaller one passed).
def address_need(build, name, scratch):
    low, high = 0, len(LADDER) - 1
    if not fits(build, name, LADDER[high], scratch):
        sys.exit(f"doc-figures: {name} does not run under {LADDER[high]} MB")
    while low < high:
        middle = (low + high) // 2
        if fits(build, name, LADDER[middle], scratch):
            high = middle
        else:
            low = middle + 1
    return low


# Whether a memory figure the doc gives holds, and the figure that holds where it does not (`write`: the
# figure to write). A peak figure holds where it is written to two significant digits, a peak within a
# run's spread of the measured one rounds to it, and it reads as every other figure of the same runs
# (`readings`: the bytes each of them reads as); the figure written is the measured peak.
def judge_memory(build, key, given, scratch, runs, readings, write):
    kind, name, what = key.split()[:3]
    if kind == "peak":
        unit = MEMORY_UNITS[key.split()[3]]
        peak = runs[("peak", name, int(what))]
        low, high = (value * unit for value in two_digit_range(float(given)))
        spread = PEAK_SPREAD if int(what) == 1 else PEAK_SPREAD_THREADS
        within_spread = low <= peak * (1 + spread) and high >= peak * (1 - spread)
        agreed = len(readings[("peak", name, int(what))]) == 1
        if not write and two_digits(float(given)).replace(",", "") == given and within_spread and agreed:
            return given
        return two_digits(peak / unit)
    figure = float(given)
    if what == "needs" and runs[("address", name, figure)] and not runs[("address", name, figure / NEED_WITHIN)]:
        return f"{figure:,g}"
    if what == "fails" and not runs[("address", name, figure)]:
        return f"{figure:,g}"
    need = address_need(build, name, scratch)
    return f"{LADDER[need] if what == 'needs' else LADDER[max(0, need - 1)]:,}"


# The bytes the peak figures of each run read as: more than one where two figures of it disagree.
def peak_readings(figures):
    readings = {}
    for key, given in figures:
        kind, name, what, *unit = key.split()
        if kind == "peak":
            readings.setdefault(("peak", name, int(what)), set()).add(round(float(given) * MEMORY_UNITS[unit[0]]))
    return readings


# The runs the memory figures of `keys` (with the figures given after them) are judged by, side by side.
def memory_runs(build, figures, scratch):
    wanted = set()
    for key, given in figures:
        kind, name, what = key.split()[:3]
        if kind == "peak":
            wanted.add(("peak", name, int(what)))
        else:
            wanted.add(("address", name, float(given)))
            if what == "needs":
                wanted.add(("address", name, float(given) / NEED_WITHIN))
    wanted = sorted(wanted)

    def run(task):
        kind, name, value = task
        if kind == "peak":
            return measured_run(build, name, value, scratch)[1]
        return fits(build, name, value, scratch)

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        return dict(zip(wanted, pool.map(run, wanted)))


def measure(key, doc, scenes, presets):
    kind, *rest = key.split()
    if kind in ("scene", "block"):
        name, what, _ = rest
        run = scenes[name] if kind == "scene" else scenes[(doc, int(name))]
        if what.startswith("objects:"):
            return sum(1 for n in run["names"] if fnmatch.fnmatchcase(n, what[len("objects:"):]))
        if what not in run:
            sys.exit(f"doc-figures: '{key}': the scene writes no '{what}' to measure")
        return run[what]
    if kind == "presets" and rest[1] == "count":
        return sum(1 for t in presets if fnmatch.fnmatchcase(t, rest[0]))
    if kind == "presets":
        pattern, what, extreme, _ = rest
        values = [m[what] for t, m in presets.items() if fnmatch.fnmatchcase(t, pattern)]
    elif kind == "ratio":
        pattern, other, what, extreme, _ = rest
        values = [m[what] / presets[partner(t, other)][what] for t, m in presets.items()
                  if fnmatch.fnmatchcase(t, pattern)]
    else:
        sys.exit(f"doc-figures: unknown figure '{key}'")
    if not values:
        sys.exit(f"doc-figures: no preset thumbnail matches '{key}'")
    return min(values) if extreme == "min" else max(values)


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--write"):
        sys.exit(__doc__)
    build = Path(sys.argv[1]).resolve()
    write = len(sys.argv) == 3
    texts = {doc: doc.read_text() for doc in docs()}
    keys = [m.group(1) for text in texts.values() for m in MARKER.finditer(text)]
    scene_names = sorted({key.split()[1] for key in keys if key.startswith("scene ")})
    blocks = sorted({(doc, int(m.group(1).split()[1])) for doc, text in texts.items() for m in MARKER.finditer(text)
                     if m.group(1).startswith("block ")})
    presets = preset_measures(build) if any(key.split()[0] in ("presets", "ratio") for key in keys) else {}
    outputs = sorted({key.split()[1] for key in keys if key.startswith("output ")})
    memory_figures = [(m.group(1), re.compile(ROUNDED_VALUE).match(text, m.end()))
                      for text in texts.values() for m in MARKER.finditer(text) if m.group(1).split()[0] in MEMORY_KINDS]
    if any(given is None for _, given in memory_figures):
        sys.exit(f"doc-figures: no figure after <!--fig {next(k for k, g in memory_figures if g is None)}-->")
    scratch_folder = tempfile.TemporaryDirectory(prefix="doc-figures-")
    scratch = scratch_folder.name
    printed = {name: program_output(build, name, scratch) for name in outputs}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        scenes = dict(zip(scene_names, pool.map(lambda n: measure_scene(build, n, scratch), scene_names)))
        scenes.update(zip(blocks, pool.map(lambda b: measure_block(build, b[0], b[1], scratch), blocks)))
    runs = memory_runs(build, [(key, given.group(0).replace(",", "")) for key, given in memory_figures], scratch)
    readings = peak_readings([(key, given.group(0).replace(",", "")) for key, given in memory_figures])
    wrong = []
    for doc, text in texts.items():
        pieces = []
        at = 0
        for marker in MARKER.finditer(text):
            key = marker.group(1)
            line = text.count("\n", 0, marker.start()) + 1
            if key.startswith("output "):
                given = OUTPUT_BLOCK.match(text, marker.end())
                if given is None:
                    sys.exit(f"{doc.relative_to(TOP)}:{line}: no indented block after <!--fig {key}-->")
                measured = printed[key.split()[1]]
                if without_times(given.group(2)) == without_times(measured):
                    measured = given.group(2)
                else:
                    wrong.append(f"{doc.relative_to(TOP)}:{line}: '{key}' differs from what the program prints:\n"
                                 + measured)
                pieces += [text[at:marker.end()], given.group(1), measured]
                at = given.end()
                continue
            form = key.split()[-1]
            given = re.compile(value_pattern(form)).match(text, marker.end())
            if given is None:
                sys.exit(f"doc-figures: {doc.relative_to(TOP)}: no figure after <!--fig {key}-->")
            if key.split()[0] in MEMORY_KINDS:
                measured = judge_memory(build, key, given.group(0).replace(",", ""), scratch, runs, readings, write)
            else:
                measured = format_value(measure(key, doc, scenes, presets), form)
            if given.group(0) != measured:
                wrong.append(f"{doc.relative_to(TOP)}:{line}: '{key}' reads {given.group(0)}, measured {measured}")
            pieces += [text[at:marker.end()], measured]
            at = given.end()
        pieces.append(text[at:])
        if write and "".join(pieces) != text:
            doc.write_text("".join(pieces))
    scratch_folder.cleanup()
    print(f"{len(keys)} figures in {len(texts)} files, {len(scene_names)} scenes and {len(blocks)} doc examples run")
    if wrong and not write:
        print("\n".join(wrong))
        print(f"{len(wrong)} figures differ from the build; `cmake --build build --target doc_figures` writes them")
        sys.exit(1)
    for line in wrong:
        print("wrote", line)


if __name__ == "__main__":
    main()
