"""Runs inside a terminal under test: puts the terminal's line into raw mode
and appends every byte typed or pasted into it to the file named by its
argument, so a control byte arrives as itself. Writes "<file>.ready" once
it reads."""
import os
import sys
import tty

path = sys.argv[1]
tty.setraw(0)
with open(path, "wb", buffering=0) as out:
    open(path + ".ready", "w").close()
    while True:
        data = os.read(0, 4096)
        if not data:
            break
        out.write(data)
