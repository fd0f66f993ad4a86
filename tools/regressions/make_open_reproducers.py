#!/usr/bin/env python3
"""Writes the open-path reproducers of tests/fuzz/regressions/open/ from the German sample database.

Usage: tools/regressions/make_open_reproducers.py build/test/bin/ExampleGerman.lxb tests/fuzz/regressions/open
Each file keeps a few entries of the sample with 512-byte pages, so that it stays small.
"""
import sqlite3, shutil, struct, sys
src = sys.argv[1]; out = sys.argv[2]

def base(path, keep):
    shutil.copy(src, path)
    c = sqlite3.connect(path)
    # Keep a few entries with their links; drop what they leave behind.
    c.execute("DELETE FROM Vokabular WHERE ID NOT IN (SELECT ID FROM Vokabular ORDER BY ID LIMIT ?)", (keep,))
    for t in ("Bereiche_Zwischen", "GrammatikalischeAttribute_Zwischen", "FunktionaleAttribute_Zwischen"):
        c.execute(f"DELETE FROM {t} WHERE IDV NOT IN (SELECT ID FROM Vokabular)")
    c.execute("DELETE FROM Synonyme WHERE VID NOT IN (SELECT ID FROM Vokabular)")
    c.execute("DELETE FROM Referenzen WHERE von NOT IN (SELECT ID FROM Vokabular) OR nach NOT IN (SELECT ID FROM Vokabular)")
    c.execute("DELETE FROM Bereiche WHERE ID NOT IN (SELECT ID FROM Bereiche_Zwischen)")
    c.execute("DELETE FROM GrammatikalischeAttribute WHERE IDA NOT IN (SELECT ID FROM GrammatikalischeAttribute_Zwischen)")
    c.execute("DELETE FROM FunktionaleAttribute WHERE IDA NOT IN (SELECT ID FROM FunktionaleAttribute_Zwischen)")
    c.commit()
    c.execute("PRAGMA page_size = 512")
    c.execute("VACUUM")
    c.close()

# A torn write or a bad sector: the b-tree page at the root of `table` claims `hidden` fewer cells
# than it holds. SQLite still reads the cells before them; quick_check finds the damage.
def hide_last_cells(path, table, hidden):
    c = sqlite3.connect(path)
    root = c.execute("SELECT rootpage FROM sqlite_master WHERE name = ?", (table,)).fetchone()[0]
    size = c.execute("PRAGMA page_size").fetchone()[0]
    c.close()
    b = bytearray(open(path, "rb").read())
    h = (root - 1) * size
    assert b[h] in (0x0D, 0x0A), "root is not a leaf"
    cells = struct.unpack(">H", b[h + 3:h + 5])[0]
    b[h + 3:h + 5] = struct.pack(">H", cells - hidden)
    open(path, "wb").write(b)

def run(path, *sql):
    c = sqlite3.connect(path)
    for s in sql:
        c.execute(s)
    c.commit()
    c.close()

p = out + "/damaged-page.lxb"
base(p, 3)
hide_last_cells(p, "Vokabular", 1)

p = out + "/counter-at-32bit-end.lxb"
base(p, 3)
last = "(SELECT max(ID) FROM Vokabular)"
run(p, *[f"UPDATE {t} SET {c} = 2147483647 WHERE {c} = {last}" for t, c in
         (("Bereiche_Zwischen", "IDV"), ("GrammatikalischeAttribute_Zwischen", "IDV"),
          ("FunktionaleAttribute_Zwischen", "IDV"), ("Synonyme", "VID"), ("Referenzen", "von"),
          ("Referenzen", "nach"))],
    "UPDATE Vokabular SET ID = 2147483647 WHERE ID = (SELECT max(ID) FROM Vokabular)",
    "UPDATE sqlite_sequence SET seq = 2147483647")

p = out + "/counter-at-64bit-end.lxb"
base(p, 3)
run(p, "UPDATE sqlite_sequence SET seq = 9223372036854775807 WHERE name = 'Vokabular'")

p = out + "/readonly-header.lxb"
base(p, 3)
b = bytearray(open(p, "rb").read())
b[18] = 3
open(p, "wb").write(b)

# A flipped bit in an index: in the area-key index, a key used by one link only says one more, a
# key no link has (so the index stays in order). Every page stays well formed and quick_check
# passes; the clean-up, looking the link up through that index, deleted the area text in use.
p = out + "/index-key-changed.lxb"
base(p, 6)
c = sqlite3.connect(p)
root = c.execute("SELECT rootpage FROM sqlite_master WHERE name = 'Bereiche_Zwischen_ID'").fetchone()[0]
size = c.execute("PRAGMA page_size").fetchone()[0]
key = c.execute("SELECT ID FROM Bereiche_Zwischen GROUP BY ID HAVING count(*) = 1 AND ID < 127 AND "
                "ID + 1 NOT IN (SELECT ID FROM Bereiche_Zwischen) ORDER BY ID LIMIT 1").fetchone()[0]
c.close()
b = bytearray(open(p, "rb").read())
h = (root - 1) * size
assert b[h] == 0x0A, "the index is not one leaf page"
cells = struct.unpack(">H", b[h + 3:h + 5])[0]
for i in range(cells):
    cell = h + struct.unpack(">H", b[h + 8 + 2 * i:h + 10 + 2 * i])[0]
    header = cell + 1  # one byte of payload size, then the record: header size, serial types, values
    if b[header + 1] == 1 and b[header + b[header]] == key:
        b[header + b[header]] = key + 1
        break
else:
    raise AssertionError("no one-byte key %d in the index" % key)
open(p, "wb").write(b)
