#!/usr/bin/env python3
"""One summary of the test runs of scripts/test.sh.

Arguments: for each preset, three words: its name, the step it got to
("configure", "build" or "test") and the JUnit file ctest wrote. A preset that
stopped before its tests counts as one failed test. A test name holding a blank
or a byte that does not print (a parameter printed as raw memory) counts as a
failure too: such a name changes from run to run. Prints a line per preset, the
failed and the skipped tests with the reason each gave, and closes with a line
in ctest's words; exits 1 when anything failed.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

STABLE_NAME = re.compile(r"[!-~]+")  # printable ASCII, no blank


def skip_reason(output):
    # GoogleTest writes "file:line: Skipped" and then the reason; the end-to-end
    # scripts write "SKIP: reason".
    lines = output.splitlines()
    for i, line in enumerate(lines):
        if line.startswith("SKIP: "):
            return line[len("SKIP: "):]
        if line.endswith(": Skipped") and i + 1 < len(lines) and lines[i + 1].strip():
            return lines[i + 1].strip()
    return "no reason given"


def main():
    args = sys.argv[1:]
    passed = 0
    failed = []
    skipped = []
    lines = []
    for preset, step, junit in zip(args[0::3], args[1::3], args[2::3]):
        if step != "test":
            failed.append(f"{preset}: the {step} step failed")
            lines.append(f"{preset:<10} {step} failed, no tests ran")
            continue
        try:
            cases = ElementTree.parse(junit).getroot().iter("testcase")
        except (OSError, ElementTree.ParseError) as error:
            failed.append(f"{preset}: no test results ({error})")
            lines.append(f"{preset:<10} no test results")
            continue
        counts = {"passed": 0, "skipped": 0, "failed": 0}
        for case in cases:
            name = case.get("name", "")
            status = case.get("status")
            if not STABLE_NAME.fullmatch(name):
                failed.append(f"{preset}: {name!r}: a name that changes from run to run")
                outcome = "failed"
            elif status == "run":
                outcome = "passed"
            elif status == "notrun":
                skipped.append(f"{preset}: {name}: {skip_reason(case.findtext('system-out') or '')}")
                outcome = "skipped"
            else:
                failed.append(f"{preset}: {name}")
                outcome = "failed"
            counts[outcome] += 1
        passed += counts["passed"] + counts["skipped"]  # ctest counts a skip as passed
        lines.append(f"{preset:<10} {counts['passed'] + counts['skipped']} passed ({counts['skipped']} skipped), "
                     f"{counts['failed']} failed")

    print("== summary ==")
    for line in lines:
        print(line)
    for title, items in (("Skipped", skipped), ("Failed", failed)):
        if items:
            print(f"{title}:")
            for item in items:
                print(f"  {item}")
    total = passed + len(failed)
    percent = 100 if not failed else (100 * passed) // total if total else 0
    print(f"{percent}% tests passed, {len(failed)} tests failed out of {total}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
