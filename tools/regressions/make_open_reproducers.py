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
