#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""check_schema.py SCHEMA FOLDER: every FOLDER/written/*.json validates
against SCHEMA, every FOLDER/refused/*.json does not; exit 1 otherwise."""
import json
import pathlib
import sys

import jsonschema

schema = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
folder = pathlib.Path(sys.argv[2])
failures = []
counts = {}
for kind, valid in (("written", True), ("refused", False)):
    files = sorted((folder / kind).glob("*.json"))
    counts[kind] = len(files)
    if not files:
        failures.append(f"{folder / kind}: no files")
    for path in files:
        errors = list(validator.iter_errors(json.loads(path.read_text(encoding="utf-8"))))
        if valid and errors:
            failures.append(f"{path.name}: {errors[0].message}")
        elif not valid and not errors:
            failures.append(f"{path.name}: the schema accepts a refused file")
print(f"{counts['written']} written files valid, {counts['refused']} refused files invalid")
for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
