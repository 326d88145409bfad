#!/usr/bin/python3
"""Writes the calendar workbooks the notice-helper tests read (Excel 97-2003).

Run with Debian's python3 and python3-xlwt:
    /usr/bin/python3 tests/helpers/make_calendar_workbook.py tests/helpers/data

calendar.xls, sheet "自社マスタ":
  listed dates (rows 11, 14, 17, columns A-E):
    A11 2024-06-15 (Saturday, date cell)   B11 2024-06-12 (Wednesday, date cell)
    C11 "2024/06/13" (text)                D11 empty
    E11 45460 (plain number: 2024-06-17)   the rest empty
  periods (start in A, end in B):
    row 20  2024-07-01 .. 2024-07-31 (date cells)
    row 23  2024-07-15 .. "2024/07/20" (end as text)
    row 26  2024-08-10 .. empty (never matches)
calendar_bad_text.xls: as calendar.xls with "休日" (no date) in E17.
calendar_other_sheet.xls: the same cells on a sheet named "Sheet1" only.
calendar_cp932.xls: an Excel 5.0 workbook (BIFF5, code page 932), whose texts are CP932 bytes
  rather than UTF-16, written by cp932_workbook(): sheet "自社マスタ" with "2024/06/13" in C11
  and "休日" in E17.
"""

import datetime
import os
import struct
import sys

import xlwt

DATE = xlwt.easyxf(num_format_str="YYYY-MM-DD")


def fill(sheet, bad_text):
    sheet.write(10, 0, datetime.date(2024, 6, 15), DATE)
    sheet.write(10, 1, datetime.date(2024, 6, 12), DATE)
    sheet.write(10, 2, "2024/06/13")
    sheet.write(10, 4, 45460)
    if bad_text:
        sheet.write(16, 4, "休日")
    sheet.write(19, 0, datetime.date(2024, 7, 1), DATE)
    sheet.write(19, 1, datetime.date(2024, 7, 31), DATE)
    sheet.write(22, 0, datetime.date(2024, 7, 15), DATE)
    sheet.write(22, 1, "2024/07/20")
    sheet.write(25, 0, datetime.date(2024, 8, 10), DATE)


def save(folder, name, sheet_name, bad_text=False):
    book = xlwt.Workbook(encoding="utf-8")
    fill(book.add_sheet(sheet_name), bad_text)
    book.save(os.path.join(folder, name))


def biff_record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def biff5_label(row, column, text):
    encoded = text.encode("cp932")
    return biff_record(0x0204, struct.pack("<HHHH", row, column, 15, len(encoded)) + encoded)


def compound_file(stream_name, stream):
    """A compound document holding one stream of at least 4,096 bytes (so no mini stream):
    sector 0 the allocation table, sector 1 the directory, then the stream."""
    sector = 512
    stream_sectors = (len(stream) + sector - 1) // sector
    end_of_chain, free, fat_sector = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD
    table = [fat_sector, end_of_chain] + [2 + i + 1 for i in range(stream_sectors - 1)] + [end_of_chain]
    table += [free] * (sector // 4 - len(table))
    header = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + bytes(16)
    header += struct.pack("<HHHHH", 0x003E, 3, 0xFFFE, 9, 6) + bytes(6)
    header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, end_of_chain, 0, end_of_chain, 0)
    header += struct.pack("<I", 0) + struct.pack("<I", free) * 108  # the table's only sector: 0

    def entry(name, kind, child, start, size):
        encoded = (name + "\0").encode("utf-16-le")
        return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1) +
                struct.pack("<III", free, free, child) + bytes(16 + 4 + 16) + struct.pack("<III", start, size, 0))

    directory = entry("Root Entry", 5, 1, end_of_chain, 0) + entry(stream_name, 2, free, 2, len(stream))
    directory += bytes(sector - len(directory))
    body = stream + bytes(stream_sectors * sector - len(stream))
    return header + struct.pack("<%dI" % len(table), *table) + directory + body


def cp932_workbook(path):
    """An Excel 5.0 workbook: globals (code page 932, one sheet) and the sheet's cells."""
    sheet_name = "自社マスタ".encode("cp932")
    globals_size = 4 + 8 + 4 + 2 + 2 * (4 + 2000) + 4 + 6 + 1 + len(sheet_name) + 4
    sheet = (biff_record(0x0809, struct.pack("<HHHH", 0x0500, 0x0010, 0, 0)) +
             biff_record(0x0200, struct.pack("<HHHHH", 0, 26, 0, 5, 0)) +
             biff5_label(10, 2, "2024/06/13") + biff5_label(16, 4, "休日") + biff_record(0x000A))
    workbook = (biff_record(0x0809, struct.pack("<HHHH", 0x0500, 0x0005, 0, 0)) +
                biff_record(0x0042, struct.pack("<H", 932)) +
                # filler the reader skips, so the stream is no short stream
                biff_record(0x005C, bytes(2000)) + biff_record(0x005C, bytes(2000)) +
                biff_record(0x0085, struct.pack("<IBBB", globals_size, 0, 0, len(sheet_name)) + sheet_name) +
                biff_record(0x000A))
    assert len(workbook) == globals_size
    with open(path, "wb") as out:
        out.write(compound_file("Book", workbook + sheet))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "data")
    os.makedirs(folder, exist_ok=True)
    save(folder, "calendar.xls", "自社マスタ")
    save(folder, "calendar_bad_text.xls", "自社マスタ", bad_text=True)
    save(folder, "calendar_other_sheet.xls", "Sheet1")
    cp932_workbook(os.path.join(folder, "calendar_cp932.xls"))


if __name__ == "__main__":
    main()
