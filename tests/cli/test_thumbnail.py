"""roomwright-cli thumbnail as a file manager runs it: on any map file, a picture fitted into a square,
drawn with the game's graphics when it finds them and without them when not, within its time
limit (a second; more in sanitizer builds) and 200 MB whatever the file holds."""

import gzip
import json
import os
import random
import struct
import subprocess
import tempfile
import time
import unittest
import zlib
from pathlib import Path

import test_cli as cli

LIMIT_BYTES = 200 << 20


def read_png(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA picture that is not interlaced."""
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, color = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert depth == 8 and color in (2, 6)
    step = 3 if color == 2 else 4
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up, corner = previous[x], previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                nearest = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        previous = line
    return width, height, rows


def png_size(path):
    return struct.unpack(">II", Path(path).read_bytes()[16:24])


def measured(args, env):
    """The run's exit status, output, error output, wall-clock seconds and peak memory in bytes."""
    started = time.monotonic()
    process = subprocess.Popen([cli.CLI, *map(str, args)], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    # What it writes fits in the pipes, so the run is waited for before they are read.
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.monotonic() - started
    process.returncode = os.waitstatus_to_exitcode(status)
    with process.stdout, process.stderr:
        return process.returncode, process.stdout.read(), process.stderr.read(), seconds, usage.ru_maxrss * 1024


def solid_ground(rows=2):
    """A room whose bottom rows hold tiles on layer 3, the layer the game walks on, and one object."""
    data = bytearray(3006)
    for cell in range(250 - 25 * rows, 250):
        data[3 * 250 + cell] = 1
    data[1000 + 3 * 25 + 4] = 7
    data[3000:3006] = bytes([1, 2, 0, 0, 0, 1])
    return bytes(data)


class ThumbnailTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)

    def tearDown(self):
        self.tmp.cleanup()

    def level(self, name, map_bytes, savegame=b"", world=b"[World]\r\nName=T\r\n"):
        folder = self.root / name
        folder.mkdir(parents=True)
        (folder / "Map.bin").write_bytes(map_bytes)
        if world is not None:
            (folder / "World.ini").write_bytes(world)
        if savegame is not None:
            (folder / "DefaultSavegame.ini").write_bytes(savegame)
        return folder

    def thumbnail(self, level, size, *options):
        out = self.root / f"thumb{size}.png"
        result = subprocess.run([cli.CLI, *map(str, options), "thumbnail", "--size", str(size), level, out],
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout), out

    def test_the_start_room_else_the_first_fills_the_square_across(self):
        rooms = cli.map_of((7, 7, solid_ground()), (8, 7, solid_ground(5)))
        start = b"[Positions]\r\nX Map=8\r\nY Map=7\r\n"
        nowhere = b"[Positions]\r\nX Map=1\r\nY Map=1\r\n"
        for savegame, room in ((start, [8, 7]), (nowhere, [7, 7]), (None, [7, 7])):
            for size, height in ((128, 51), (256, 102), (1, 1), (1000, 400)):
                with self.subTest(savegame=savegame, size=size):
                    folder = self.level(f"L{size}{room}{savegame is None}", rooms, savegame)
                    report, out = self.thumbnail(folder, size, "--game-folder", cli.GAME.name)
                    self.assertEqual(report, {"written": str(out), "width": size, "height": height, "room": room,
                                              "graphics": True})
                    self.assertEqual(png_size(out), (size, height))

    def test_without_the_game_or_beside_files_the_plain_cells_are_drawn(self):
        rooms = cli.map_of((7, 7, solid_ground(4)))
        folder = self.level("Level", rooms)
        # A desktop may hand over the map file alone, under a name of its own.
        alone = self.root / "file-to-thumbnail.bin"
        alone.write_bytes(rooms)
        for level in (folder, alone):
            with self.subTest(level=level.name):
                report, out = self.thumbnail(level, 100, "--settings-file", self.root / "none.ini")
                self.assertFalse(report["graphics"])
                width, height, rows = read_png(out)
                self.assertEqual((width, height), (100, 40))
                sky, ground = rows[2][2], rows[-2][2]
                self.assertGreater(sum(sky), sum(ground) + 200, (sky, ground))
                self.assertNotEqual(rows[14][18], sky, "the object's mark")

    def test_a_save_under_way_is_left_alone(self):
        # The editor has put the new map in place and not yet removed its journal: a load that
        # edits would put the old map back, a picture must not.
        folder = self.level("Level", cli.map_of((8, 7, solid_ground())))
        (folder / ".Map.bin.old").write_bytes(cli.map_of((7, 7, solid_ground())))
        (folder / ".roomwright-save").write_bytes(b"old\0Map.bin\0.Map.bin.a1b2c3\0.Map.bin.old\0")
        before = {path.name: path.read_bytes() for path in folder.iterdir()}
        report, _ = self.thumbnail(folder, 64, "--game-folder", cli.GAME.name)
        self.assertEqual(report["room"], [8, 7])
        self.assertEqual({path.name: path.read_bytes() for path in folder.iterdir()}, before)

    def test_the_demo_level_is_drawn_with_its_game_found_above_its_worlds_folder(self):
        meadow = Path(os.environ["ROOMWRIGHT_DEMO_GAME"]) / "Worlds" / "Meadow" / "Map.bin"
        with_graphics, out = self.thumbnail(meadow, 256, "--settings-file", self.root / "none.ini")
        self.assertTrue(with_graphics["graphics"])
        colours = {pixel for row in read_png(out)[2] for pixel in row}
        self.assertGreater(len(colours), 100)

    def test_a_size_outside_1_to_2048_is_wrong_usage(self):
        folder = self.level("Level", cli.map_of((7, 7, solid_ground())))
        for size in ("0", "2049", "-5", "big"):
            with self.subTest(size=size):
                result = subprocess.run([cli.CLI, "thumbnail", "--size", size, folder, self.root / "o.png"],
                                        capture_output=True, timeout=60)
                self.assertEqual(result.returncode, 2)
                self.assertFalse((self.root / "o.png").exists())

    def test_any_map_ends_within_the_time_limit_and_200_mb_with_a_picture_or_one_line(self):
        # AddressSanitizer's quarantine keeps freed memory; without it the peak is the program's.
        env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=0")
        # What starting and ending the process takes, which sanitizer builds make large.
        _, _, _, _, start_peak = measured(["--version"], env)
        # A map that never delivers its data: only the time limit ends the run.
        stalled = self.root / "stalled"
        stalled.mkdir()
        os.mkfifo(stalled / "Map.bin")
        code, _, stderr, limit_seconds, _ = measured(["thumbnail", stalled, self.root / "stalled.png"], env)
        self.assertEqual((code, stderr), (1, b"roomwright-cli: the time limit of this command has passed\n"))
        self.assertGreaterEqual(limit_seconds, 0.9)

        record = b"x1y1\0\xbe\x0b\0\0" + solid_ground()
        thousand = gzip.compress(record * 1000, 1)
        rng = random.Random(11)
        garbage = bytes(rng.randrange(256) for _ in range(50000))
        cases = {
            "more rooms than a picture may load": thousand * 21,
            "the most rooms a picture may load": thousand * 20,
            "a stream that expands a thousandfold": gzip.compress(b"x1y1\0" + b"\0" * (64 << 20), 9),
            "a cut stream": thousand[:len(thousand) // 2],
            "garbage": garbage,
            "garbage in gzip": gzip.compress(garbage),
            "a room header that never ends": gzip.compress(b"x1y1" + b"9" * 100000),
        }
        for name, map_bytes in cases.items():
            with self.subTest(name):
                folder = self.level(name, map_bytes, savegame=garbage[:3000], world=garbage[::-1])
                out = self.root / (name + ".png")
                code, stdout, stderr, seconds, peak = measured(
                    ["--game-folder", cli.GAME.name, "thumbnail", folder, out], env)
                self.assertLess(seconds, limit_seconds + 0.25)
                self.assertLess(peak - start_peak, LIMIT_BYTES)
                if code == 0:
                    self.assertEqual(png_size(out), (256, 102), stdout)
                else:
                    self.assertEqual(code, 1, stderr)
                    self.assertEqual(len(stderr.decode().splitlines()), 1, stderr)
                    self.assertFalse(out.exists())


if __name__ == "__main__":
    unittest.main()
