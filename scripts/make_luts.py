#!/usr/bin/env python3
"""Writes the built-in lookup tables of Kivoset's colour adjustment window.

Every table is a simple colour transform of our own, written as a 3D LUT in the
.cube text format (a header, then size^3 lines "r g b" with red changing
fastest). The names say what a table is for, and each transform follows that
intent in broad strokes:

  <camera>-LOG-to-709, U-<camera>-LTR   decode a camera's log curve to scene
                                        light, roll the highlights off, write
                                        Rec.709; V1, V2, ... are looks on top
                                        (more contrast, saturation, warmth)
  Generic-Vn-709-to-LOG                 the other way: Rec.709 into a flat log
  <film stock>-LOG-FC/-FPE/-VS          a log film scan with the stock's
                                        colour, then a look: film contrast,
                                        film print emulation, vivid saturation
  <negative stock>-<print stock>        a log scan of a negative printed on a
                                        print stock (contrast and tint of each)
  HDR-to-SDR                            PQ / BT.2020 tone-mapped to Rec.709
  NightFromDay                          day for night: darker, bluer, paler

The camera and film curves are plain parametric log curves (black level, mid
grey level, code values per stop) whose numbers only approximate each family.

Usage: make_luts.py OUTPUT_FOLDER --names-from src/model/FilterTables.h [--size N]

The build runs it into <build>/share/kivoset/luts; the program finds the files
through its resource folder.
"""

import argparse
import math
import re
import os
import sys

# The names come from the program's own list (kImageFxLuts in
# src/model/FilterTables.h), so the files and the window's rows never differ.
LIST_START = re.compile(r"kImageFxLuts\s*\{")


def names_from(header):
    with open(header, encoding="utf-8") as f:
        text = f.read()
    start = LIST_START.search(text)
    if not start:
        sys.exit(f"make_luts.py: no kImageFxLuts list in {header}")
    body = text[start.end():text.index("}", start.end())]
    names = re.findall(r'"([^"]+)"', body)
    if not names:
        sys.exit(f"make_luts.py: the kImageFxLuts list in {header} is empty")
    return names

# ---- Building blocks -------------------------------------------------------
# Colours are (r, g, b) tuples; "linear" means scene or display light, "code"
# a signal value between 0 and 1.


def clamp(x, low=0.0, high=1.0):
    return min(max(x, low), high)


def luma(c):
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]


def rec709_encode(x):
    x = max(x, 0.0)
    return 4.5 * x if x < 0.018 else 1.099 * x ** 0.45 - 0.099


def rec709_decode(v):
    return v / 4.5 if v < 0.081 else ((v + 0.099) / 1.099) ** (1 / 0.45)


def srgb_encode(x):
    x = max(x, 0.0)
    return 12.92 * x if x <= 0.0031308 else 1.055 * x ** (1 / 2.4) - 0.055


class LogCurve:
    """A log curve by three numbers: the code value of black, the code value of
    18 % grey and the code values per stop of light above grey."""

    def __init__(self, black, grey, per_stop):
        self.grey = grey
        self.per_stop = per_stop
        q = 2 ** ((black - grey) / per_stop)
        self.offset = 0.18 * q / (1 - q)

    def decode(self, v):
        return (0.18 + self.offset) * 2 ** ((v - self.grey) / self.per_stop) - self.offset

    def encode(self, x):
        x = max(x, 0.0)
        return self.grey + self.per_stop * math.log2((x + self.offset) / (0.18 + self.offset))


def shoulder(x, knee=0.75):
    """Rolls light above the knee off toward 1 without a kink."""
    if x <= knee:
        return x
    room = 1 - knee
    return knee + room * (1 - math.exp(-(x - knee) / room))


def saturate(c, amount):
    y = luma(c)
    return tuple(y + amount * (v - y) for v in c)


def contrast(v, amount):
    """An S-curve through 0, 0.5 and 1: steeper in the middle by `amount`."""
    v = clamp(v)
    return v - amount * math.sin(2 * math.pi * v) / (2 * math.pi)


def gains(c, g):
    return tuple(v * k for v, k in zip(c, g))


def split_tone(c, shadows, highlights):
    """Adds a tint to the dark and one to the bright parts of a code value."""
    y = clamp(luma(c))
    return tuple(v + (1 - y) * s + y * h for v, s, h in zip(c, shadows, highlights))


def matrix(c, m):
    return tuple(sum(m[row][i] * c[i] for i in range(3)) for row in range(3))


# ---- Looks -----------------------------------------------------------------

# Looks of the numbered versions: contrast, saturation, warmth (+ red, - blue
# in linear light) and a teal-and-orange split.
VERSION_LOOKS = {
    1: (0.00, 1.00, 0.00, False),
    2: (0.15, 1.05, 0.00, False),
    3: (0.10, 1.15, 0.02, False),
    4: (0.20, 1.10, 0.04, False),
    5: (0.20, 1.10, -0.04, False),
    6: (0.30, 1.20, 0.00, False),
    7: (0.05, 0.90, 0.00, False),
    8: (0.25, 1.05, 0.00, True),
}

# Camera log curves (black, mid grey, per stop), approximations by family.
CAMERAS = {
    "canon-c-log": LogCurve(0.073, 0.33, 0.066),
    "dji-dlog": LogCurve(0.09, 0.40, 0.080),
    "dji-dlog-m": LogCurve(0.09, 0.37, 0.075),
    "dji-log": LogCurve(0.06, 0.42, 0.090),
    "generic": LogCurve(0.06, 0.38, 0.075),
    "gopro-protune": LogCurve(0.05, 0.40, 0.080),
    "panasonic-cine-d": LogCurve(0.06, 0.40, 0.100),
    "panasonic-v-log": LogCurve(0.125, 0.423, 0.0725),
    "sony-s-log2": LogCurve(0.088, 0.347, 0.0633),
    "sony-s-log3": LogCurve(0.093, 0.41, 0.0753),
    "alexa-log-c": LogCurve(0.0928, 0.391, 0.0741),
    "redlog": LogCurve(0.093, 0.435, 0.088),
    "technicolor-cinestyle": LogCurve(0.06, 0.38, 0.085),
    # A log scan of film (Cineon-like: black 95, grey 445 of 1023).
    "film-scan": LogCurve(0.093, 0.435, 0.088),
}

# Film stocks of the log film looks: saturation, gains in linear light, split
# tone (shadows, highlights) and extra contrast; some have a colour matrix.
STOCKS = {
    "Fuji-Pro-400": dict(sat=0.95, gains=(0.98, 1.02, 1.00), split=((-0.01, 0.01, 0.01), (0.0, 0.0, 0.0))),
    "Fuji-Superior-200": dict(sat=1.10, gains=(0.99, 1.02, 0.99), split=((0.0, 0.01, 0.0), (0.0, 0.0, 0.0))),
    "FujiColor-200": dict(sat=1.00, gains=(0.98, 1.00, 1.03), split=((0.0, 0.0, 0.01), (0.0, 0.0, 0.0))),
    "Kodak-Ektar-100": dict(sat=1.30, gains=(1.04, 1.00, 0.96)),
    "Kodak-Elite-Chrome-200": dict(sat=1.20, gains=(0.97, 1.00, 1.05), contrast=0.10),
    "Kodak-Elite-Color-200": dict(sat=1.10, gains=(1.03, 1.00, 0.97)),
    "Kodak-Gold-Gen6-200": dict(sat=1.10, gains=(1.06, 1.02, 0.90), split=((0.0, 0.0, 0.0), (0.02, 0.01, -0.02))),
    "Kodak-Ultramax-400": dict(sat=1.20, gains=(1.05, 1.00, 0.93)),
    "Lomo-Color-Implosion-21": dict(sat=1.35, contrast=0.20, split=((-0.03, 0.0, 0.06), (0.05, 0.04, -0.06))),
    # Tetrachrome sees into the near infrared: foliage turns warm.
    "LPP-Tetrachrome-400": dict(
        sat=1.10, matrix=((0.70, 0.50, -0.20), (0.20, 0.70, 0.10), (0.10, -0.10, 1.00))),
}

# The looks after a film stock: film contrast, film print emulation, vivid.
FILM_LOOKS = {
    "FC": dict(contrast=0.25, sat=1.05, lift=0.0, split=((0, 0, 0), (0, 0, 0))),
    "FPE": dict(contrast=0.35, sat=0.95, lift=0.03, split=((0.0, 0.0, 0.01), (0.02, 0.01, -0.01))),
    "VS": dict(contrast=0.20, sat=1.30, lift=0.0, split=((0, 0, 0), (0, 0, 0))),
}

# Negative stocks and print stocks of the negative-to-print tables.
NEGATIVES = {
    "Fuji-ETERNA-250D": dict(sat=0.85, gains=(0.99, 1.01, 1.00)),
    "Fuji-F125": dict(sat=0.95, gains=(1.00, 1.00, 1.00)),
    "Fuji-REALA-500D": dict(sat=1.05, gains=(1.00, 1.01, 0.99)),
}
PRINTS = {
    "Fuji-3510": dict(contrast=0.30, gains=(0.98, 1.00, 1.02), sat=1.00),
    "Kodak-2393": dict(contrast=0.40, gains=(1.03, 1.00, 0.95), sat=1.05),
    "Kodak-2395": dict(contrast=0.30, gains=(1.02, 1.00, 0.98), sat=1.00),
}


def display_look(c, contrast_amount=0.0, sat=1.0, lift=0.0, split=None):
    c = saturate(c, sat)
    if split:
        c = split_tone(c, split[0], split[1])
    c = tuple(contrast(v, contrast_amount) for v in c)
    return tuple(lift + (1 - lift) * v for v in c)


def version_look(c, version):
    amount, sat, warmth, teal_orange = VERSION_LOOKS[version]
    split = ((-0.02, 0.0, 0.02), (0.03, 0.01, -0.02)) if teal_orange else None
    return display_look(c, amount, sat, 0.0, split)


def log_to_display(c, curve, warmth=0.0, knee=0.75, encode=rec709_encode):
    linear = tuple(curve.decode(v) for v in c)
    linear = gains(linear, (1 + warmth, 1.0, 1 - warmth))
    return tuple(encode(shoulder(v, knee)) for v in linear)


# ---- The transform of each name ------------------------------------------


def camera_table(curve, version=1, knee=0.75, encode=rec709_encode, extra_sat=1.0, extra_contrast=0.0):
    warmth = VERSION_LOOKS[version][2]

    def transform(c):
        c = log_to_display(c, curve, warmth, knee, encode)
        c = version_look(c, version)
        return display_look(c, extra_contrast, extra_sat)

    return transform


def film_table(stock, look):
    s = STOCKS[stock]
    f = FILM_LOOKS[look]

    def transform(c):
        linear = tuple(CAMERAS["film-scan"].decode(v) for v in c)
        if "matrix" in s:
            linear = matrix(linear, s["matrix"])
        linear = gains(linear, s.get("gains", (1.0, 1.0, 1.0)))
        c = tuple(rec709_encode(shoulder(v)) for v in linear)
        c = display_look(c, s.get("contrast", 0.0), s["sat"], 0.0, s.get("split"))
        return display_look(c, f["contrast"], f["sat"], f["lift"], f["split"])

    return transform


def print_table(negative, print_stock):
    n = NEGATIVES[negative]
    p = PRINTS[print_stock]

    def transform(c):
        linear = tuple(CAMERAS["film-scan"].decode(v) for v in c)
        linear = gains(gains(linear, n["gains"]), p["gains"])
        c = tuple(rec709_encode(shoulder(v, 0.7)) for v in linear)
        return display_look(c, p["contrast"], n["sat"] * p["sat"])

    return transform


def to_log_table(curve):
    def transform(c):
        return tuple(curve.encode(rec709_decode(v)) for v in c)

    return transform


# BT.2020 to BT.709 primaries, linear light.
BT2020_TO_BT709 = (
    (1.6605, -0.5876, -0.0728),
    (-0.1246, 1.1329, -0.0083),
    (-0.0182, -0.1006, 1.1187),
)


def pq_decode(v):
    """SMPTE ST 2084: signal to light in nits."""
    m1, m2 = 2610 / 16384, 2523 / 4096 * 128
    c1, c2, c3 = 3424 / 4096, 2413 / 4096 * 32, 2392 / 4096 * 32
    p = max(v, 0.0) ** (1 / m2)
    return 10000 * (max(p - c1, 0.0) / (c2 - c3 * p)) ** (1 / m1)


def hdr_to_sdr(c):
    # Light relative to SDR white (100 nits), tone-mapped on its luminance
    # (a Reinhard curve that brings 1000 nits to white).
    linear = matrix(tuple(pq_decode(v) / 100 for v in c), BT2020_TO_BT709)
    linear = tuple(max(v, 0.0) for v in linear)
    y = luma(linear)
    if y > 0:
        peak = 10.0
        mapped = y * (1 + y / (peak * peak)) / (1 + y)
        linear = tuple(v * mapped / y for v in linear)
    return tuple(rec709_encode(v) for v in linear)


def night_from_day(c):
    linear = tuple(rec709_decode(v) for v in c)
    linear = saturate(linear, 0.5)
    linear = gains(linear, (0.55 * 0.3, 0.75 * 0.3, 1.2 * 0.3))
    c = tuple(rec709_encode(v) for v in linear)
    return display_look(c, 0.10)


def transform_for(name):
    if name == "HDR-to-SDR":
        return hdr_to_sdr
    if name == "NightFromDay":
        return night_from_day
    for negative in NEGATIVES:
        for print_stock in PRINTS:
            if name == negative + "-" + print_stock:
                return print_table(negative, print_stock)
    for stock in STOCKS:
        for look in FILM_LOOKS:
            if name == stock + "-LOG-" + look:
                return film_table(stock, look)
    if name.startswith("Generic-") and name.endswith("-709-to-LOG"):
        version = int(name.split("-")[1][1:])
        # Later versions are flatter: fewer code values per stop.
        return to_log_table(LogCurve(0.06, 0.38, 0.075 - 0.01 * (version - 1)))
    fixed = {
        "DJI_Phantom4_DLOG-to-709": camera_table(CAMERAS["dji-dlog"]),
        "DJI-D-LOG-M-to-709": camera_table(CAMERAS["dji-dlog-m"]),
        "DJI-Phantom4-LOG-to-709": camera_table(CAMERAS["dji-log"]),
        "GOPRO-PROTUNE-LOG-to-709": camera_table(CAMERAS["gopro-protune"]),
        "Mavic-Pro-D-LOG-to-709": camera_table(CAMERAS["dji-dlog"]),
        "Mavic-Pro-D-LOG-to-sRGB-Enhanced": camera_table(
            CAMERAS["dji-dlog"], encode=srgb_encode, extra_sat=1.15, extra_contrast=0.15),
        "Mavic-Pro-LOG-to-709": camera_table(CAMERAS["dji-log"]),
        # More room above white: the shoulder starts lower.
        "PANASONIC-V-LOG-HDR-LOG-to-709": camera_table(CAMERAS["panasonic-v-log"], knee=0.6, extra_contrast=0.1),
        "U-TECHNICOLOR-CINESTYLE-LTR": camera_table(CAMERAS["technicolor-cinestyle"]),
    }
    if name in fixed:
        return fixed[name]
    versioned = [
        ("CANON-C-LOG-V", "-LOG-to-709", "canon-c-log"),
        ("DJI-DLOG-V", "-LOG-to-709", "dji-dlog"),
        ("Generic-V", "-LOG-to-709", "generic"),
        ("PANASONIC-CINE-D-V", "-LOG-to-709", "panasonic-cine-d"),
        ("PANASONIC-V-LOG-V", "-LOG-to-709", "panasonic-v-log"),
        ("SONY-S-LOG2-V", "-LOG-to-709", "sony-s-log2"),
        ("SONY-S-LOG3-V", "-LOG-to-709", "sony-s-log3"),
        ("U-ALEXA-LOG-C-V", "-LTR", "alexa-log-c"),
        ("U-REDLOG-V", "-LTR", "redlog"),
        ("U-SONY-S-LOG3-V", "-LTR", "sony-s-log3"),
    ]
    for prefix, suffix, camera in versioned:
        if name.startswith(prefix) and name.endswith(suffix):
            version = int(name[len(prefix):len(name) - len(suffix)])
            return camera_table(CAMERAS[camera], version)
    raise KeyError(name)


def write_cube(path, name, transform, size):
    lines = [
        "# " + name + ": a built-in lookup table of Kivoset, made by scripts/make_luts.py",
        'TITLE "' + name + '"',
        "LUT_3D_SIZE " + str(size),
    ]
    step = 1.0 / (size - 1)
    for b in range(size):
        for g in range(size):
            for r in range(size):
                out = transform((r * step, g * step, b * step))
                lines.append("%.4f %.4f %.4f" % tuple(clamp(v) for v in out))
    temporary = path + ".part"
    with open(temporary, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description="Writes Kivoset's built-in .cube lookup tables.")
    parser.add_argument("folder", help="output folder (made when missing)")
    parser.add_argument("--size", type=int, default=17, help="points per axis (default 17)")
    parser.add_argument("--names-from", required=True, help="the header that lists the tables (FilterTables.h)")
    args = parser.parse_args()
    if args.size < 2:
        parser.error("--size must be at least 2")
    os.makedirs(args.folder, exist_ok=True)
    for name in names_from(args.names_from):
        write_cube(os.path.join(args.folder, name + ".cube"), name, transform_for(name), args.size)
    return 0


if __name__ == "__main__":
    sys.exit(main())
