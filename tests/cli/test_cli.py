"""roomwright-cli as a level author's script meets it: real folders, real gzip files, JSON out."""

import gzip
import json
import os
import random
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

CLI = os.environ["ROOMWRIGHT_CLI"]


def png(width, height):
    """A grey RGB picture, enough for any tileset or gradient number a test level uses."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + b"\x80" * (3 * width) for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


GAME = tempfile.TemporaryDirectory()


def make_game_folder():
    for kind in ("Tileset", "Gradient"):
        folder = Path(GAME.name) / "Data" / (kind + "s")
        folder.mkdir(parents=True)
        for number in range(256):
            (folder / f"{kind}{number}.png").write_bytes(png(2, 2))


make_game_folder()


def record(x, y, seed):
    data = bytes((i * 7 + seed * 31) % 251 for i in range(3006))
    return f"x{x}y{y}".encode() + b"\0" + b"\xbe\x0b\0\0" + data, data


def room_with(*objects):
    """A room record with (layer, column, row, object) placed, bank 0."""
    data = bytearray(3006)
    for layer, column, row, obj in objects:
        data[1000 + (layer - 4) * 500 + row * 25 + column] = obj
    return bytes(data)


def map_of(*rooms):
    return gzip.compress(b"".join(f"x{x}y{y}".encode() + b"\0\xbe\x0b\0\0" + data for x, y, data in rooms))


def run(*args):
    return subprocess.run([CLI, "--game-folder", GAME.name, *map(str, args)], capture_output=True, timeout=120)


class CliTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)

    def tearDown(self):
        self.tmp.cleanup()

    def level(self, name="Level", map_bytes=None, world=None, savegame=None, names=("Map.bin", "World.ini", "DefaultSavegame.ini")):
        folder = self.root / name
        folder.mkdir()
        if map_bytes is None:
            map_bytes = gzip.compress(record(1000, 1000, 1)[0] + record(999, -3, 2)[0])
        (folder / names[0]).write_bytes(map_bytes)
        (folder / names[1]).write_bytes(world if world is not None else
                                        b"[World]\r\nName=Caf\xe9 World\r\nAuthor=Ann\r\n[x1000y1000]\r\nMessage=hi \xff\r\n")
        if savegame is not False:
            (folder / names[2]).write_bytes(savegame or b"[Positions]\r\nX Map=1000\r\nY Map=1000\r\nX Pos=3\r\nY Pos=-4\r\n"
                                                        b"[Powers]\r\nPower0=1\r\nPower11=1\r\n")
        return folder

    def json_of(self, *args):
        result = run(*args)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        self.assertTrue(result.stdout.endswith(b"\n"))
        return json.loads(result.stdout.decode("utf-8"))

    def test_info_reports_the_level(self):
        folder = self.level()
        info = self.json_of("info", folder)
        self.assertEqual(list(info), ["mapFile", "name", "author", "roomCount", "start", "powers", "bounds"])
        self.assertEqual(info["mapFile"], str(folder / "Map.bin"))
        self.assertEqual(info["name"], "Caf\u00e9 World")
        self.assertEqual(info["author"], "Ann")
        self.assertEqual(info["roomCount"], 2)
        self.assertEqual(info["start"], {"xMap": 1000, "yMap": 1000, "xPos": 3, "yPos": -4})
        self.assertEqual(info["powers"], [True] + [False] * 10 + [True])
        self.assertEqual(info["bounds"], {"minX": 999, "maxX": 1000, "minY": -3, "maxY": 1000})

    def test_info_of_an_empty_map_has_no_bounds(self):
        info = self.json_of("info", self.level(map_bytes=b"", savegame=False) / "Map.bin")
        self.assertEqual(info["roomCount"], 0)
        self.assertIsNone(info["bounds"])
        self.assertEqual(info["powers"], [False] * 12)

    def test_rooms_lists_parameters_and_script_lines_in_order(self):
        data = bytearray(record(5, 6, 3)[1])
        data[3000:3006] = bytes([1, 2, 3, 4, 5, 255])
        rooms = self.json_of("rooms", self.level(map_bytes=map_of((5, 6, bytes(data))), world=b"[x5y6]\r\nA=1\r\nB=\xe4\r\n"))
        self.assertEqual(len(rooms), 1)
        self.assertEqual(dict(list(rooms[0].items())[:9]),
                         {"x": 5, "y": 6, "tilesetA": 1, "tilesetB": 2, "atmosA": 3, "atmosB": 4, "music": 5,
                          "background": 255, "scriptLines": ["A=1", "B=\u00e4"]})

    def test_files_are_found_without_regard_to_case(self):
        folder = self.level(names=("map.bin", "WORLD.INI", "defaultsavegame.INI"))
        info = self.json_of("info", folder)
        self.assertEqual(info["mapFile"], str(folder / "map.bin"))
        self.assertEqual(info["roomCount"], 2)
        self.assertEqual(info["start"]["xPos"], 3)

    def test_maps_written_by_other_gzip_writers_load(self):
        one, data1 = record(1, 2, 1)
        two, data2 = record(-1, 2, 2)
        plain = one + two
        (self.root / "plain").write_bytes(plain)
        subprocess.run(["gzip", "-9", str(self.root / "plain")], check=True)
        writers = {
            "gzip command": (self.root / "plain.gz").read_bytes(),
            "several members": gzip.compress(plain[:1000]) + gzip.compress(plain[1000:4000]) + gzip.compress(plain[4000:]),
            "no compression": gzip.compress(plain, compresslevel=0),
            "not compressed at all": plain,
        }
        for name, bytes_ in writers.items():
            with self.subTest(name):
                folder = self.level(name=name, map_bytes=bytes_)
                out = self.root / (name + " out")
                saved = self.json_of("resave", folder, out)
                self.assertEqual(saved, {"saved": str(out / "Map.bin")})
                self.assertEqual(gzip.decompress((out / "Map.bin").read_bytes()), plain)

    def test_resave_writes_all_three_files_that_python_reads(self):
        folder = self.level()
        out = self.root / "new" / "deeper"
        self.json_of("resave", folder, str(out) + "/")
        self.assertEqual(gzip.decompress((out / "Map.bin").read_bytes()), record(1000, 1000, 1)[0] + record(999, -3, 2)[0])
        self.assertEqual((out / "World.ini").read_bytes(),
                         b"[World]\r\nName=Caf\xe9 World\r\nAuthor=Ann\r\n\r\n[Cutscene Music]\r\n\r\n"
                         b"[x1000y1000]\r\nMessage=hi \xff\r\n\r\n")
        self.assertTrue((out / "DefaultSavegame.ini").read_bytes().startswith(b"[Positions]\r\nX Map=1000\r\n"))
        # A second round trip changes nothing.
        again = self.root / "again"
        self.json_of("resave", out, again)
        for name in ("Map.bin", "World.ini", "DefaultSavegame.ini"):
            self.assertEqual((again / name).read_bytes(), (out / name).read_bytes(), name)

    def test_resave_never_writes_over_its_input(self):
        folder = self.level()
        before = (folder / "Map.bin").read_bytes()
        result = run("resave", folder, folder)
        self.assertEqual(result.returncode, 2)
        self.assertEqual((folder / "Map.bin").read_bytes(), before)

    def test_unreadable_input_exits_1_with_one_line(self):
        good = gzip.compress(record(1, 1, 1)[0] * 3)
        cases = {
            "no map": (None, "Cannot open level tile file"),
            "cut-off gzip": (good[: len(good) // 2], "Cannot read level tile file"),
            "stray x": (gzip.compress(b"x1x"), 'Invalid header, x coord at an unexpected place ("2")'),
        }
        for name, (map_bytes, message) in cases.items():
            with self.subTest(name):
                folder = self.level(name=name, map_bytes=map_bytes or b"")
                if map_bytes is None:
                    (folder / "Map.bin").unlink()
                result = run("info", folder)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(message, lines[0])

    def test_every_file_error_names_the_file_and_the_cause_in_one_line(self):
        def spoil_world(folder):
            (folder / "World.ini").unlink()
            (folder / "World.ini").mkdir()

        def broken_tileset(folder):
            (folder / "Tilesets").mkdir()
            (folder / "Tilesets" / "Tileset0.png").write_bytes(png(2, 2)[:30])

        def file_instead_of_folder(folder):
            (self.root / "taken").write_bytes(b"")

        cases = [
            # name, how the level is spoilt, command, the file to be named, the cause
            ("no map", lambda f: (f / "Map.bin").unlink(), lambda f: ["info", f], lambda f: f / "Map.bin",
             "No such file or directory"),
            ("World.ini is a folder", spoil_world, lambda f: ["rooms", f], lambda f: f / "World.ini", "Is a directory"),
            ("broken tileset", broken_tileset, lambda f: ["render", f, "--room", "1000,1000", "-o", self.root / "o.png"],
             lambda f: f / "Tilesets" / "Tileset0.png", "PNG"),
            ("picture into a missing folder", lambda f: None,
             lambda f: ["render", f, "--room", "1000,1000", "-o", self.root / "none" / "o.png"],
             lambda f: self.root / "none" / "o.png", "No such file or directory"),
            ("save over a file", file_instead_of_folder, lambda f: ["resave", f, self.root / "taken"],
             lambda f: self.root / "taken", "exists"),
        ]
        for name, spoil, command, faulty, cause in cases:
            with self.subTest(name):
                folder = self.level(name=name, map_bytes=map_of((1000, 1000, room_with())))
                spoil(folder)
                result = run(*command(folder))
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(f'"{faulty(folder)}', lines[0])
                self.assertIn(cause, lines[0])

    def test_a_line_break_in_a_file_name_stays_on_one_line(self):
        folder = self.level(name="two\nlines")
        (folder / "Map.bin").unlink()
        result = run("info", folder)
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("two\\nlines/Map.bin", lines[0])

    def test_hostile_files_load_or_fail_cleanly(self):
        rng = random.Random(7)
        for i in range(12):
            garbage = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 20000)))
            folder = self.level(name=f"garbage{i}", map_bytes=garbage if i % 2 else gzip.compress(garbage),
                                world=garbage, savegame=garbage[::-1])
            result = run("rooms", folder)
            self.assertIn(result.returncode, (0, 1), result.stderr[-2000:])
            if result.returncode == 0:
                json.loads(result.stdout.decode("utf-8"))

    def test_usage_errors_exit_2_and_help_exits_0(self):
        for args in ([], ["nonsense"], ["info"], ["info", "a", "b"], ["--bogus", "info", "x"]):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(b"Usage", result.stderr)
        for args in (["--help"], ["info", "--help"], ["--version"]):
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 0)
                self.assertTrue(result.stdout)

    def test_log_goes_to_standard_error_in_the_log_format(self):
        folder = self.level(savegame=False)
        result = run("--log", "info", folder)
        self.assertEqual(result.returncode, 0)
        lines = result.stderr.decode("latin-1").splitlines()
        self.assertEqual(lines[:2], ["1000\tTPWLevel.Create(): creating tileset holders",
                                     f'1000\tTPWLevel.LoadFromFile("{folder / "Map.bin"}"):'])
        self.assertIn("1000\t\tTPWLevel.LoadTiles()...", lines)
        self.assertIn(f'500\t\t\tWarning: DefaultSavegame.ini not found at expected path "{folder}/DefaultSavegame.ini"', lines)
        self.assertEqual(lines[-1], "1000\tTPWLevel.LoadFromFile() complete.")
        self.assertEqual(run("info", folder).stderr, b"")

    def linked_level(self):
        """A room with a shift A object and a left warp, and the room its warp leads to."""
        return self.level(map_bytes=map_of((1000, 1000, room_with((4, 3, 2, 14), (6, 0, 0, 20))), (997, 1000, bytes(3006))),
                          world=b"[x1000y1000]\r\nShiftXMap(A)=-3\r\nShiftYPos(A)=9\r\nWarpX(L)=-2\r\nwarpy(l)=q\r\n")

    def test_shifts_lists_each_shift_with_its_letter(self):
        self.assertEqual(self.json_of("shifts", self.linked_level()), [
            {"FromRoomX": 1000, "FromRoomY": 1000, "FromX": 3, "FromY": 2,
             "ToRoomX": 997, "ToRoomY": 1000, "ToX": 3, "ToY": 9, "Index": "A"}])

    def test_rooms_show_neighbours_and_warps(self):
        rooms = self.json_of("rooms", self.linked_level())
        self.assertEqual(list(rooms[0])[-2:], ["neighbors", "warps"])
        self.assertEqual(rooms[0]["neighbors"], {"left": [997, 1000], "right": None, "up": None, "down": None})
        no_warp = {"hasWarp": False, "x": 0, "y": 0}
        self.assertEqual(rooms[0]["warps"], {"left": {"hasWarp": True, "x": -2, "y": 0},
                                             "right": no_warp, "up": no_warp, "down": no_warp})
        self.assertIsNone(rooms[1]["neighbors"]["right"], "warps lead one way only")

    def test_links_lists_the_findings_with_their_kinds_fields(self):
        folder = self.level(map_bytes=map_of((1000, 1000, room_with((4, 3, 2, 14), (6, 0, 0, 20))), (997, 1000, bytes(3006)),
                                             (1000, 1000, bytes(3006))),
                            world=b"[x1000y1000]\r\nShiftXMap(A)=-3\r\nShiftXPos(A)=-1\r\nWarpY(D)=4\r\n")
        self.assertEqual(self.json_of("links", folder), [
            {"Kind": "ShiftTargetOutsideRoom", "RoomX": 1000, "RoomY": 1000, "X": 3, "Y": 2, "Index": "A", "ToX": -1, "ToY": 2},
            {"Kind": "WarpTargetMissing", "RoomX": 1000, "RoomY": 1000, "Edge": "Down"},
            {"Kind": "StartOutsideRoom", "X": 3, "Y": -4},
            {"Kind": "HiddenRoom", "RoomX": 1000, "RoomY": 1000},
        ])

    def test_powerups_lists_names_and_places_in_scan_order(self):
        raw = map_of((1000, 1000, room_with((7, 24, 9, 21), (4, 1, 1, 3), (5, 0, 0, 20))))
        powerups = self.json_of("powerups", self.level(map_bytes=raw))
        self.assertEqual(powerups, [
            {"Kind": 3, "Name": "Run", "RoomX": 1000, "RoomY": 1000, "Layer": 4, "X": 1, "Y": 1},
            {"Kind": 21, "Name": "Red key", "RoomX": 1000, "RoomY": 1000, "Layer": 7, "X": 24, "Y": 9},
        ])

    def rooms_of(self, folder):
        return {(room["x"], room["y"]): room for room in self.json_of("rooms", folder)}

    def test_duplicate_copies_selected_rooms_and_rewrites_their_links(self):
        folder = self.level(
            map_bytes=map_of((1000, 1000, room_with((4, 2, 3, 14), (7, 0, 0, 20))), (1001, 1000, bytes(3006)),
                             (1003, 1000, bytes(3006))),
            world=b"[x1000y1000]\r\nShiftXMap(A)=1001\r\nShiftYMap(A)=1000\r\nShiftAbsoluteTarget(A)=1\r\n"
                  b"WarpX(R)=2\r\nWarpY(R)=0\r\n")
        out = self.root / "out"
        result = self.json_of("duplicate", folder, out, "--offset", "0,5", "--select", "1000,1000,1001,1000",
                              "--select", "1001,1000,1000,1000")
        self.assertEqual(result, {"saved": str(out / "Map.bin"), "added": 2, "collision": False})
        rooms = self.rooms_of(out)
        self.assertEqual(len(rooms), 5)
        self.assertEqual(rooms[(1000, 1005)]["scriptLines"],
                         ["ShiftXMap(A)=1001", "ShiftYMap(A)=1005", "ShiftAbsoluteTarget(A)=1", "WarpX(R)=2", "WarpY(R)=0"],
                         "the warp leads outside the selection: kept, rewritten in its own form")
        self.assertIn(b"[x1000y1005]\r\nShiftXMap(A)=1001\r\nShiftYMap(A)=1005\r\n", (out / "World.ini").read_bytes())

        everything = self.json_of("duplicate", folder, self.root / "all", "--offset", "0,1", "--set", "ModAbsContainedShifts=0")
        self.assertEqual((everything["added"], everything["collision"]), (3, False))
        copy = self.rooms_of(self.root / "all")[(1000, 1001)]
        self.assertEqual(copy["scriptLines"][:2], ["ShiftXMap(A)=1001", "ShiftYMap(A)=1000"])
        self.assertEqual(copy["scriptLines"][3:], ["WarpX(R)=2", "WarpY(R)=-1"], "the warp's target is a source now")
        self.assertTrue(self.json_of("duplicate", folder, self.root / "onto", "--offset", "0,0")["collision"])

        for bad in (["--offset", "1"], ["--offset", "0,5", "--set", "ModOutWarps=2"], ["--offset", "0,5", "--select", "1,2,3"]):
            with self.subTest(bad=bad):
                self.assertEqual(run("duplicate", folder, self.root / "bad", *bad).returncode, 2)

    def test_set_param_changes_the_selected_rooms_and_wraps(self):
        folder = self.level(map_bytes=map_of((0, 0, bytes(3006)), (1, 0, bytes(3006)), (5, 5, bytes(3006))))
        out = self.root / "out"
        self.assertEqual(self.json_of("set-param", folder, out, "--select", "0,0,1,0", "--param", "Music", "--set", "300"),
                         {"saved": str(out / "Map.bin"), "changed": 2})
        self.assertEqual([room["music"] for room in self.json_of("rooms", out)], [44, 44, 0])
        again = self.root / "again"
        self.assertEqual(self.json_of("set-param", out, again, "--select", "0,0,9,9", "--param", "AtmosB",
                                      "--copy-from", "music")["changed"], 2)
        self.assertEqual([room["atmosB"] for room in self.json_of("rooms", again)], [44, 44, 0])
        self.assertEqual(self.json_of("set-param", again, self.root / "same", "--select", "0,0,9,9", "--param", "Music",
                                      "--add", "")["changed"], 0)
        for bad in (["--param", "Music"], ["--param", "Volume", "--set", "1"], ["--param", "Music", "--set", "1", "--add", "2"]):
            with self.subTest(bad=bad):
                self.assertEqual(run("set-param", folder, self.root / "bad", "--select", "0,0,1,1", *bad).returncode, 2)

    def test_new_level_writes_one_empty_room_named_after_its_folder(self):
        out = self.root / "Fresh"
        self.assertEqual(self.json_of("new-level", out), {"saved": str(out / "Map.bin"), "rooms": 1})
        self.assertEqual(gzip.decompress((out / "Map.bin").read_bytes()),
                         b"x1000y1000\0\xbe\x0b\0\0" + bytes(3000) + bytes([1, 2, 0, 0, 0, 1]))
        self.assertEqual((out / "World.ini").read_bytes(),
                         b"[World]\r\nName=Fresh\r\nAuthor=\r\n\r\n[Cutscene Music]\r\n\r\n")
        info = self.json_of("info", out)
        self.assertEqual(info["start"], {"xMap": 1000, "yMap": 1000, "xPos": 2, "yPos": 7})
        self.assertEqual(info["powers"], [False] * 12)

    def test_new_level_takes_its_options_and_an_empty_folder(self):
        out = self.root / "empty"
        out.mkdir()
        self.json_of("new-level", str(out) + "/", "--name", "Meadow", "--author", "Ann", "--room", "-3,2147483647",
                     "--params", "9,8,7,6,5,255")
        info = self.json_of("info", out)
        self.assertEqual((info["name"], info["author"], info["roomCount"]), ("Meadow", "Ann", 1))
        self.assertEqual(info["start"], {"xMap": -3, "yMap": 2147483647, "xPos": 2, "yPos": 7})
        room = self.json_of("rooms", out)[0]
        self.assertEqual([room[key] for key in ("x", "y", "tilesetA", "tilesetB", "atmosA", "atmosB", "music", "background")],
                         [-3, 2147483647, 9, 8, 7, 6, 5, 255])

    def test_new_level_refuses_a_folder_in_use_and_wrong_options(self):
        full = self.level()
        before = {path.name: path.read_bytes() for path in full.iterdir()}
        result = run("new-level", full)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.decode().splitlines()), 1)
        self.assertIn("not an empty folder", result.stderr.decode())
        self.assertEqual({path.name: path.read_bytes() for path in full.iterdir()}, before)
        self.assertEqual(run("new-level", self.root / "no" / "parent").returncode, 1)
        self.assertFalse((self.root / "no").exists())
        for bad in (["--room", "1"], ["--params", "1,2,3"], ["--params", "1,2,0,0,0,256"], ["--params", "-1,2,0,0,0,1"]):
            with self.subTest(bad=bad):
                self.assertEqual(run("new-level", self.root / "bad", *bad).returncode, 2)
                self.assertFalse((self.root / "bad").exists())

    def test_add_room_appends_an_empty_room_with_chosen_parameters(self):
        first = bytearray(record(5, 5, 1)[1])
        first[3000:3006] = bytes([3, 4, 5, 6, 7, 8])
        second = bytearray(3006)
        second[3000:3006] = bytes([10, 11, 12, 13, 14, 15])
        folder = self.level(map_bytes=map_of((5, 5, bytes(first)), (7, 5, bytes(second))),
                            world=b"[World]\r\nName=W\r\n[x5y5]\r\nMessage=hi\r\n")
        cases = {
            "first room": ([], [3, 4, 5, 6, 7, 8]),
            "like": (["--like", "7,5"], [10, 11, 12, 13, 14, 15]),
            "params": (["--params", "0,1,2,3,4,5"], [0, 1, 2, 3, 4, 5]),
        }
        for name, (options, params) in cases.items():
            with self.subTest(name):
                out = self.root / name
                self.assertEqual(self.json_of("add-room", folder, out, "--room", "6,5", *options),
                                 {"saved": str(out / "Map.bin"), "added": [6, 5]})
                plain = gzip.decompress((out / "Map.bin").read_bytes())
                self.assertEqual(plain, gzip.decompress((folder / "Map.bin").read_bytes())
                                 + b"x6y5\0\xbe\x0b\0\0" + bytes(3000) + bytes(params))
                self.assertEqual((out / "World.ini").read_bytes(),
                                 b"[World]\r\nName=W\r\n\r\n[Cutscene Music]\r\n\r\n[x5y5]\r\nMessage=hi\r\n\r\n")
                rooms = self.rooms_of(out)
                self.assertEqual(rooms[(6, 5)]["neighbors"], {"left": [5, 5], "right": [7, 5], "up": None, "down": None})
                self.assertEqual(rooms[(5, 5)]["neighbors"]["right"], [6, 5])

        empty = self.level(name="Empty", map_bytes=b"")
        self.json_of("add-room", empty, self.root / "first", "--room", "0,0")
        self.assertEqual(gzip.decompress((self.root / "first" / "Map.bin").read_bytes()),
                         b"x0y0\0\xbe\x0b\0\0" + bytes(3000) + bytes([1, 2, 0, 0, 0, 1]))

    def test_add_room_refuses_an_occupied_position_and_writes_nothing(self):
        folder = self.level()
        for args, status in ((["--room", "999,-3"], 1), (["--room", "0,0", "--like", "1,1"], 1),
                             (["--room", "0,0", "--like", "1000,1000", "--params", "1,2,0,0,0,1"], 2),
                             (["--room", "0,0", "--params", "1,2,0,0,0"], 2), ([], 2)):
            with self.subTest(args=args):
                out = self.root / "out"
                result = run("add-room", folder, out, *args)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertFalse(out.exists())
        occupied = run("add-room", folder, self.root / "out", "--room", "999,-3")
        self.assertEqual(occupied.stderr.decode().splitlines(), ["roomwright-cli: There is a room at 999,-3 already"])

    def linked_row(self):
        """(0,0) holds the start and a shift into (1,0); (1,0) warps its right edge to (5,0)."""
        return self.level(
            map_bytes=map_of((0, 0, room_with((4, 2, 3, 14))), (1, 0, room_with((4, 0, 0, 20))), (5, 0, bytes(3006)),
                             (2, 0, bytes(3006))),
            world=b"[x0y0]\r\nShiftXMap(A)=1\r\nShiftYMap(A)=0\r\nShiftAbsoluteTarget(A)=1\r\n"
                  b"[x1y0]\r\nWarpX(R)=3\r\nNote=x\r\n",
            savegame=b"[Positions]\r\nX Map=0\r\nY Map=0\r\nX Pos=3\r\nY Pos=4\r\n")

    def assert_refused(self, *args):
        result = run(*args)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.decode().splitlines()), 1, result.stderr)

    def test_delete_rooms_keeps_the_order_of_the_others_and_reports_the_links_it_breaks(self):
        folder = self.linked_row()
        before = self.json_of("links", folder)
        out = self.root / "out"
        result = self.json_of("delete-rooms", folder, out, "--select", "1,0,1,0", "--select", "2,0,5,0")
        self.assertEqual(list(result), ["saved", "deleted", "broken"])
        self.assertEqual(result["saved"], str(out / "Map.bin"))
        self.assertEqual(result["deleted"], 3)
        self.assertEqual(result["broken"], [finding for finding in self.json_of("links", out) if finding not in before])
        self.assertEqual([finding["Kind"] for finding in result["broken"]], ["ShiftTargetMissing"])
        self.assertEqual(list(self.rooms_of(out)), [(0, 0)])
        self.assertNotIn(b"x1y0", (out / "World.ini").read_bytes())

        self.assert_refused("delete-rooms", folder, self.root / "start", "--select", "0,0,1,0")
        self.assertFalse((self.root / "start").exists())
        self.assertEqual(run("delete-rooms", folder, self.root / "bad").returncode, 2)

    def test_move_rooms_keeps_shifts_and_warps_leading_to_the_same_rooms(self):
        folder = self.linked_row()
        out = self.root / "out"
        self.assertEqual(self.json_of("move-rooms", folder, out, "--select", "1,0,1,0", "--offset", "0,2"),
                         {"saved": str(out / "Map.bin"), "moved": 1})
        rooms = self.rooms_of(out)
        self.assertEqual(list(rooms), [(0, 0), (1, 2), (5, 0), (2, 0)])
        self.assertEqual(rooms[(0, 0)]["scriptLines"], ["ShiftXMap(A)=1", "ShiftYMap(A)=2", "ShiftAbsoluteTarget(A)=1"])
        self.assertEqual(rooms[(1, 2)]["scriptLines"], ["WarpX(R)=3", "Note=x", "WarpY(R)=-2"])
        self.assertEqual(rooms[(1, 2)]["neighbors"]["right"], [5, 0])
        self.assertEqual([(s["ToRoomX"], s["ToRoomY"]) for s in self.json_of("shifts", out)], [(1, 2)])

        start = self.root / "start"
        self.assertEqual(self.json_of("move-rooms", folder, start, "--select", "0,0,1,0", "--offset", "-4,-1")["moved"], 2)
        self.assertEqual(self.json_of("info", start)["start"], {"xMap": -4, "yMap": -1, "xPos": 3, "yPos": 4})
        moved = self.rooms_of(start)
        self.assertEqual(moved[(-4, -1)]["scriptLines"][:2], ["ShiftXMap(A)=-3", "ShiftYMap(A)=-1"])
        self.assertEqual(moved[(-3, -1)]["scriptLines"], ["WarpX(R)=7", "Note=x", "WarpY(R)=1"])

        self.assert_refused("move-rooms", folder, self.root / "onto", "--select", "0,0,0,0", "--offset", "2,0")
        self.assertFalse((self.root / "onto").exists())
        for bad in (["--offset", "1"], ["--select", "0,0,0,0"]):
            with self.subTest(bad=bad):
                self.assertEqual(run("move-rooms", folder, self.root / "bad", "--select", "1,0,1,0", *bad).returncode, 2)

    def test_find_lists_cells_and_lines_in_room_list_order(self):
        rooms = [(7, 1, record(7, 1, 4)[1]), (2, 1, record(2, 1, 5)[1]), (4, 9, record(4, 9, 6)[1])]
        folder = self.level(map_bytes=map_of(*rooms), world=b"[x2y1]\r\nMessage=a gate\r\nGate=2\r\n[x4y9]\r\nX=gate\r\n")

        def cells(layer, match, chosen):
            return [{"RoomX": x, "RoomY": y, "Layer": layer, "X": cell % 25, "Y": cell // 25}
                    for x, y, data in rooms if (x, y) in chosen for cell in range(250) if match(data, cell)]

        everywhere = {(x, y) for x, y, _ in rooms}
        tile = rooms[0][2][2 * 250 + 17]
        self.assertEqual(self.json_of("find", folder, "--tile", f"2:{tile}"),
                         cells(2, lambda data, cell: data[2 * 250 + cell] == tile, everywhere))
        base = 1000 + (6 - 4) * 500
        bank, obj = rooms[1][2][base + 250 + 3], rooms[1][2][base + 3]
        found = self.json_of("find", folder, "--object", f"6:{bank}:{obj}")
        self.assertEqual(found, cells(6, lambda data, cell: (data[base + 250 + cell], data[base + cell]) == (bank, obj), everywhere))
        self.assertTrue(found)
        # Rectangles chosen in another order still give the room list's order.
        self.assertEqual(self.json_of("find", folder, "--tile", f"2:{tile}", "--select", "4,9,4,9", "--select", "7,1,7,1"),
                         cells(2, lambda data, cell: data[2 * 250 + cell] == tile, {(7, 1), (4, 9)}))
        self.assertEqual(self.json_of("find", folder, "--text", "Gate"), [{"RoomX": 2, "RoomY": 1, "Line": 1, "Text": "Gate=2"}])
        self.assertEqual(len(self.json_of("find", folder, "--text", "gate")), 2)
        for wrong in (["--tile", "4:1"], ["--object", "3:0:1"], ["--tile", "1:256"], ["--text", ""], [],
                      ["--tile", "1:2", "--text", "x"], ["--tile", "1,2"]):
            with self.subTest(wrong=wrong):
                self.assertEqual(run("find", folder, *wrong).returncode, 2)

    def test_replace_rewrites_every_finding_and_only_those(self):
        rooms = [(7, 1, record(7, 1, 4)[1]), (2, 1, record(2, 1, 5)[1])]
        world = b"[x7y1]\r\nA=a:b a:b\r\nB=xa:bx\r\n[x2y1]\r\nC=none\r\n"
        folder = self.level(map_bytes=map_of(*rooms), world=world)

        def saved(*args):
            out = self.root / f"out{len(list(self.root.iterdir()))}"
            result = self.json_of("replace", folder, out, *args)
            self.assertEqual(result["saved"], str(out / "Map.bin"))
            plain = gzip.decompress((out / "Map.bin").read_bytes())
            # One-digit positions: each record is "xXyY", a zero, the size and 3006 bytes.
            return result["changed"], [plain[i * 3015 + 9:(i + 1) * 3015] for i in range(len(rooms))], out

        tile = rooms[0][2][1 * 250 + 5]
        changed, datas, _ = saved("--tile", f"1:{tile}:{(tile + 1) % 256}", "--select", "7,1,7,1")
        expected = bytearray(rooms[0][2])
        hits = [c for c in range(250) if expected[250 + c] == tile]
        for c in hits:
            expected[250 + c] = (tile + 1) % 256
        self.assertEqual(changed, len(hits))
        self.assertEqual(datas, [bytes(expected), rooms[1][2]], "the unselected room keeps its bytes")

        base = 1000 + (5 - 4) * 500
        bank, obj = rooms[1][2][base + 250], rooms[1][2][base]
        changed, datas, _ = saved("--object", f"5:{bank}:{obj}:9:14")
        for (x, y, data), after in zip(rooms, datas):
            want = bytearray(data)
            for c in range(250):
                if (data[base + 250 + c], data[base + c]) == (bank, obj):
                    want[base + 250 + c], want[base + c] = 9, 14
            self.assertEqual(after, bytes(want))

        changed, _, out = saved("--text", "a\\:b:<\\:>")
        self.assertEqual(changed, 2)
        lines = {tuple(r["scriptLines"]) for r in self.json_of("rooms", out)}
        self.assertIn(("A=<:> <:>", "B=x<:>x"), lines)
        self.assertIn(("C=none",), lines)
        self.assertEqual(saved("--tile", f"1:{tile}:{tile}")[0], 0)
        for wrong in (["--text", "a:b:c"], ["--text", ":x"], ["--tile", "1:2"], ["--object", "5:0:1:2"]):
            with self.subTest(wrong=wrong):
                self.assertEqual(run("replace", folder, self.root / "wrong", *wrong).returncode, 2)

    def test_wallswims_lists_the_checkers_findings(self):
        open_room = bytes(3006)
        solid = bytearray(3006)
        solid[3000] = 1
        for row in range(10):
            solid[750 + row * 25] = 1  # tile 1 of tileset 1 down the left column
        game = Path(GAME.name)
        (game / "Data" / "Tilesets" / "Tileset1.png").write_bytes(png(384, 192))
        folder = self.level(map_bytes=map_of((0, 0, open_room), (1, 0, bytes(solid))))
        findings = self.json_of("wallswims", folder)
        # With a log the check runs after the load instead of beside it, and prints the same.
        logged, plain = run("--log", "wallswims", folder), run("wallswims", folder)
        (game / "Data" / "Tilesets" / "Tileset1.png").write_bytes(png(2, 2))
        self.assertEqual(findings, [{"RoomX": 0, "RoomY": 0, "X1": 599, "Y1": 0, "X2": 599, "Y2": 239}])
        self.assertEqual(logged.returncode, 0)
        self.assertIn(b"Processing room [1, 0]", logged.stderr)
        self.assertEqual(logged.stdout, plain.stdout)

    def test_render_map_writes_the_same_file_with_any_number_of_threads(self):
        # Rows of different lengths with gaps, so that bands hold few rooms or none.
        rooms = [(x, y, record(x, y, x * 7 + y)[1]) for y in range(-2, 5) for x in range(0, 9 - abs(y)) if (x + y) % 4]
        folder = self.level(map_bytes=map_of(*rooms))
        files = []
        for jobs in ("1", "2", "3"):
            out = self.root / f"map-{jobs}.png"
            drawn = self.json_of("render-map", folder, "--scale", "24", "--layers", "B0123P", "--jobs", jobs, "-o", out)
            self.assertEqual((drawn["width"], drawn["height"]), (8 * 25, 7 * 10))
            files.append(out.read_bytes())
        self.assertEqual(files[1], files[0])
        self.assertEqual(files[2], files[0])
        for wrong in ("0", "-1", "x", "257"):
            with self.subTest(wrong):
                self.assertEqual(run("render-map", folder, "--jobs", wrong, "-o", self.root / "no.png").returncode, 2)

    def run_without_game(self, *args):
        """No --game-folder and a settings file that does not exist: no game folder at all."""
        return subprocess.run([CLI, "--settings-file", self.root / "none.ini", *map(str, args)], capture_output=True,
                              timeout=120)

    def test_a_level_without_the_game_is_read_checked_and_resaved_but_not_drawn(self):
        data = bytearray(room_with((4, 3, 2, 14), (5, 1, 1, 3)))
        data[3000:3006] = bytes([7, 8, 1, 2, 3, 9])
        folder = self.level(map_bytes=map_of((1000, 1000, bytes(data)), (1001, 1000, bytes(3006))),
                            world=b"[x1000y1000]\r\nShiftXMap(A)=1\r\n")
        with_game = self.root / "with_game"
        self.json_of("resave", folder, with_game)

        commands = {
            "info": [], "rooms": [], "shifts": [], "powerups": [], "links": [],
            "duplicate": [self.root / "dup", "--offset", "0,1"],
            "set-param": [self.root / "param", "--select", "0,0,2000,2000", "--param", "Music", "--set", "4"],
            "delete-rooms": [self.root / "deleted", "--select", "1001,1000,1001,1000"],
            "move-rooms": [self.root / "moved", "--select", "1001,1000,1001,1000", "--offset", "0,3"],
        }
        for command, rest in commands.items():
            with self.subTest(command):
                bare = self.run_without_game(command, folder, *rest)
                self.assertEqual(bare.returncode, 0, bare.stderr)
                if not rest:
                    self.assertEqual(bare.stdout, run(command, folder).stdout)

        without_game = self.root / "without_game"
        self.assertEqual(self.run_without_game("resave", folder, without_game).returncode, 0)
        for name in ("Map.bin", "World.ini", "DefaultSavegame.ini"):
            self.assertEqual((without_game / name).read_bytes(), (with_game / name).read_bytes(), name)

        for command, rest in {"render": ["--room", "1000,1000"], "render-map": [], "mask": ["--room", "1000,1000"],
                              "wallswims": []}.items():
            with self.subTest(command):
                out = ["-o", self.root / "x.png"] if command != "wallswims" else []
                bare = self.run_without_game(command, folder, *rest, *out)
                self.assertEqual(bare.returncode, 1)
                lines = bare.stderr.decode().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn("needs the game's graphics", lines[0])
                self.assertFalse((self.root / "x.png").exists())

    def test_wallswims_and_mask_need_the_tilesets_only(self):
        import shutil
        game = self.root / "tilesets_only"
        shutil.copytree(Path(GAME.name) / "Data" / "Tilesets", game / "Data" / "Tilesets")
        folder = self.level()
        for command, rest in (("wallswims", []), ("mask", ["--room", "1000,1000", "-o", self.root / "m.png"]),
                              ("render-map", ["-o", self.root / "r.png"])):
            with self.subTest(command):
                result = subprocess.run([CLI, "--game-folder", game, command, folder, *rest], capture_output=True,
                                        timeout=120)
                self.assertEqual(result.returncode, 1 if command == "render-map" else 0, result.stderr)

    def test_a_level_in_a_worlds_folder_finds_its_game_above_it(self):
        import shutil
        for worlds in ("Worlds", "wORLDS"):
            with self.subTest(worlds):
                game = self.root / worlds / "game"
                shutil.copytree(Path(GAME.name) / "Data", game / "Data")
                (game / worlds).mkdir()
                level = self.level(name=f"{worlds}/game/{worlds}/Level")
                out = self.root / f"{worlds}.png"
                drawn = self.run_without_game("render-map", level, "--scale", "120", "-o", out)
                self.assertEqual(drawn.returncode, 0, drawn.stderr)
                self.assertEqual(json.loads(drawn.stdout)["width"], 10)
        elsewhere = self.level(name="Elsewhere")
        self.assertEqual(self.run_without_game("render-map", elsewhere, "-o", self.root / "no.png").returncode, 1)

    def test_settings_reports_the_file_as_the_editor_reads_it(self):
        ini = self.root / "Roomwright.ini"
        ini.write_bytes(b"Roomwright.ini v1\r\n/games/P\xe4llowen/\r\n")
        settings = self.json_of("settings", "--settings-file", ini)
        self.assertEqual(list(settings), ["file", "GameFolder", "LevelsFolder", "Recent", "MainLeft", "MainTop",
                                          "AllowWebVersionCheck", "AllowWebStats", "VersionCheckServer", "HomePage",
                                          "BugReportAddress", "GameLauncher", "AutosaveSeconds"])
        self.assertEqual(settings["GameLauncher"], "wine")
        self.assertEqual(settings["AutosaveSeconds"], 60)
        self.assertEqual(settings["GameFolder"], "/games/P\u00e4llowen/")
        self.assertEqual(settings["LevelsFolder"], "/games/P\u00e4llowen/Worlds/")
        self.assertEqual(settings["Recent"], [""] * 5)
        self.assertTrue(settings["AllowWebVersionCheck"])

        missing = run("settings", "--settings-file", self.root / "none.ini")
        self.assertEqual(missing.returncode, 0)
        self.assertEqual(missing.stderr, b"Roomwright.ini not found, using default settings.\n")
        self.assertEqual(json.loads(missing.stdout)["GameFolder"], "")

    def test_the_global_settings_file_gives_the_game_folder_and_the_settings_command_its_file(self):
        ini = self.root / "Other.ini"
        ini.write_bytes(b"Roomwright.ini v1\r\n" + GAME.name.encode() + b"/\r\n")
        level = self.level()
        out = self.root / "room.png"
        drawn = subprocess.run([CLI, "--settings-file", ini, "render", level, "--room", "1000,1000", "-o", out],
                               capture_output=True, timeout=120)
        self.assertEqual(drawn.returncode, 0, drawn.stderr)
        self.assertTrue(out.exists())
        settings = json.loads(subprocess.run([CLI, "--settings-file", ini, "settings"], capture_output=True,
                                             timeout=120).stdout)
        self.assertEqual(settings["file"], str(ini))
        self.assertEqual(settings["GameFolder"], GAME.name + "/")


if __name__ == "__main__":
    unittest.main()
