# Run by scripts/hot-layout.sh inside gdb: writes to HOT_OUT, in the order they first run, the names of the
# functions of the programs under HOT_BUILD that the program being debugged runs. Each function has a
# breakpoint that goes once it is hit, so the program runs at its own speed on its own processor paths
# (the widest lanes it has), stopping once a function.
import os
import subprocess

import gdb

build = os.path.realpath(os.environ["HOT_BUILD"]) + "/"


def functions_of(path):
    """Function names by address, as nm lists them (several names can share one address)."""
    listing = subprocess.run(["nm", "--defined-only", path], capture_output=True, text=True, check=True).stdout
    found = {}
    for line in listing.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwW":
            found.setdefault(int(parts[0], 16), []).append(parts[2])
    return found


def loaded_programs():
    """Each file under the build that the process has mapped, with the address of its first mapping."""
    start = {}
    with open("/proc/%d/maps" % gdb.selected_inferior().pid) as maps:
        for line in maps:
            parts = line.split()
            if len(parts) >= 6 and parts[5].startswith(build) and int(parts[2], 16) == 0:
                start.setdefault(parts[5], int(parts[0].split("-")[0], 16))
    return start


gdb.execute("set pagination off")
gdb.execute("set confirm off")
gdb.execute("set breakpoint always-inserted on")
# A library loaded later gets its breakpoints when the loader reports it, before its code runs.
gdb.execute("set stop-on-solib-events 1")
gdb.execute("starti", to_string=True)

names_at = {}
watched = set()


def watch_new_programs():
    for path, start in loaded_programs().items():
        if path in watched:
            continue
        watched.add(path)
        for address, names in functions_of(path).items():
            names_at[start + address] = names
            gdb.Breakpoint("*0x%x" % (start + address), internal=True, temporary=True)


watch_new_programs()
order = []
while True:
    try:
        gdb.execute("continue", to_string=True)
    except gdb.error:
        break  # the program has exited
    if not gdb.selected_inferior().pid:
        break
    pc = int(gdb.parse_and_eval("$pc"))
    if pc in names_at:
        order.extend(names_at.pop(pc))
    else:
        watch_new_programs()

with open(os.environ["HOT_OUT"], "w") as out:
    out.write("".join(name + "\n" for name in order))
