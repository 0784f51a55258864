"""Running the outside programs, and saying what to install when one is missing."""

import shutil
import subprocess
from pathlib import Path


class ToolError(Exception):
    """A failure that the user can mend; shown without a traceback."""


def require(needs):
    """`needs` maps a program's name, or a data file's Path, to its Debian package."""
    missing = {
        package
        for need, package in needs.items()
        if not (need.exists() if isinstance(need, Path) else shutil.which(need))
    }
    if missing:
        raise ToolError(f"missing packages; run: sudo apt-get install {' '.join(sorted(missing))}")


def run(*command, stdin=b""):
    """Returns what the program wrote to its standard output."""
    result = subprocess.run([str(part) for part in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        complaint = result.stderr.decode(errors="replace")[-1000:]
        raise ToolError(f"{command[0]} failed:\n{complaint}")
    return result.stdout
