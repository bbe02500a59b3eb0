#!/usr/bin/env python3
"""Read an object database (.ODB) as NUMSHEAR and docs/basxref.md describe it.

Written apart from basxref's writer, from the layout alone, so that a test
that reads back what basxref wrote checks the file and not the writer
against itself. read() checks every rule of the layout (offsets, sizes,
the order of the symbol list) and raises ValueError on the first that
fails; dump() gives every field as readable text, one record a line.

  odb_reader.py FILE       print the dump
"""
import struct
import sys

SIGNATURE = b"XrfDataBase\x1a"
HEADER_SIZE = 48
RECORD_SIZE = 58
KIND_LABEL = 4
KIND_NAMES = {4: "label", 5: "procedure", 6: "constant", 7: "name", 8: "included-label"}


def read_field(data, at):
    """One field of the module-name list, as the library's ReadField reads it."""
    while at < len(data) and data[at] == 0x20:
        at += 1
    if at < len(data) and data[at] == 0x22:
        end = data.find(b'"', at + 1)
        if end < 0:
            raise ValueError("a quoted module name without its closing quote")
        field = data[at + 1:end]
        at = end + 1
        while at < len(data) and data[at] == 0x20:
            at += 1
    else:
        end = at
        while end < len(data) and data[end] not in b",\r\n":
            end += 1
        field = data[at:end]
        at = end
    if data[at:at + 2] == b"\r\n":
        at += 2
    elif data[at:at + 1] in (b",", b"\n"):
        at += 1
    else:
        raise ValueError(f"module name not ended by CR LF at offset {at}")
    return field, at


class Database:
    pass


def read(data):
    db = Database()
    if data[:12] != SIGNATURE:
        raise ValueError("no signature")
    (db.module_count, db.names_offset, db.version, db.names_length, db.entry_count,
     db.records_offset, db.record_total, db.list_offset, db.list_total, db.label_entries,
     db.reserved) = struct.unpack_from("<hihihiiiiih", data, 12)
    if db.names_offset != HEADER_SIZE:
        raise ValueError(f"names at {db.names_offset}")
    if db.records_offset != HEADER_SIZE + db.names_length:
        raise ValueError("records do not follow the names")
    if db.list_offset != db.records_offset + RECORD_SIZE * db.record_total:
        raise ValueError("the list does not follow the records")
    if len(data) != db.list_offset + 4 * db.list_total:
        raise ValueError("the file does not end after the list")
    if db.entry_count != min(db.list_total, 32767) or db.version != 1 or db.reserved != 0:
        raise ValueError("header fields")

    db.modules = []
    at = db.names_offset
    for _ in range(db.module_count):
        name, at = read_field(data, at)
        db.modules.append(name)
    if at != db.records_offset:
        raise ValueError("the name list is longer than its fields")

    db.records = []
    seen_other = False
    last_line = {}
    for n in range(db.list_total):
        (number,) = struct.unpack_from("<i", data, db.list_offset + 4 * n)
        if not 1 <= number <= db.record_total:
            raise ValueError(f"list entry {n + 1} names record {number}")
        at = db.records_offset + RECORD_SIZE * (number - 1)
        name = data[at:at + 40].rstrip(b" ")
        kind, line, module, full, count, flags, scope = struct.unpack_from("<hihihHh", data, at + 40)
        if not 1 <= module <= db.module_count:
            raise ValueError(f"record {number}: module {module}")
        if kind == KIND_LABEL:
            if seen_other:
                raise ValueError(f"record {number}: a label after other kinds")
            if line <= last_line.get(module, 0):
                raise ValueError(f"record {number}: labels of module {module} out of line order")
            last_line[module] = line
            expected = min(32767, max(full, 2) if flags else full)
            if count != expected:
                raise ValueError(f"record {number}: count {count} for {full} with flags {flags}")
        elif kind > KIND_LABEL:
            seen_other = True
        else:
            raise ValueError(f"record {number}: kind {kind}")
        db.records.append((name, kind, line, module, full, count, flags, scope))
    if sum(1 for r in db.records if r[1] == KIND_LABEL) != db.label_entries:
        raise ValueError("label entries")
    return db


def dump(db, kinds=None):
    lines = ["modules " + " | ".join(m.decode("latin-1") for m in db.modules),
             f"entries {db.list_total}, labels {db.label_entries}"]
    for name, kind, line, module, full, count, flags, scope in db.records:
        if kinds is not None and kind not in kinds:
            continue
        lines.append(f"{KIND_NAMES[kind]} {name.decode('latin-1')} module {module} line {line} "
                     f"count {count} ({full}) flags {flags} scope {scope}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        sys.stdout.write(dump(read(f.read())))
