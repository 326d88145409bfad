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
"""

import datetime
import os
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


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "data")
    os.makedirs(folder, exist_ok=True)
    save(folder, "calendar.xls", "自社マスタ")
    save(folder, "calendar_bad_text.xls", "自社マスタ", bad_text=True)
    save(folder, "calendar_other_sheet.xls", "Sheet1")


if __name__ == "__main__":
    main()
