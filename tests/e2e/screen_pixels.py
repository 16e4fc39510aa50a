"""Reading the screen in end-to-end runs: the pixels of a part of a
screenshot and where a colour stands in it (ImageMagick's convert)."""
import re
import subprocess


def pixels(path, box):
    """The pixels of a part of a picture as (x, y, (r, g, b))."""
    x, y, w, h = box
    out = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-depth", "8",
                          "txt:-"], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines()[1:]:
        m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+)", line)
        if m:
            px, py, r, g, b = map(int, m.groups())
            yield x + px, y + py, (r, g, b)


def find_colour(path, box, colour, tolerance=40, least=20):
    """The middle of the pixels near `colour` in a part of a picture, or
    None when fewer than `least` are."""
    hits = [(px, py) for px, py, rgb in pixels(path, box)
            if all(abs(a - b) <= tolerance for a, b in zip(rgb, colour))]
    if len(hits) < least:
        return None
    xs = sorted(p[0] for p in hits)
    ys = sorted(p[1] for p in hits)
    return xs[len(xs) // 2], ys[len(ys) // 2]
