"""Checks a GitHub Actions workflow file of the repository without running it.

The file must parse as YAML, have jobs with a runner and steps, and each step must either use an
action (owner/name@ref) or run a script. Every repository path a `run` script names (a word with a
slash whose first folder is a top-level entry of the repository, outside build/) must exist, and
every `--preset NAME` must be a configure, build or test preset of CMakePresets.json for that
command. Prints each problem as "FILE: job JOB, step N: WHAT" and exits 1 when there is any.

Usage: python3 check_workflow.py REPOSITORY WORKFLOW
"""

import json
import os
import re
import shlex
import sys

try:
    import yaml
except ImportError:
    sys.exit("check_workflow: python3 has no yaml module: install python3-yaml (tools/setup.sh)")

PRESET_KINDS = {"cmake": "configurePresets", "ctest": "testPresets"}


def commands(script):
    # The shell words of each command (split at ; && || |), continuations joined, ${{ }}
    # expressions set aside.
    text = re.sub(r"\$\{\{[^}]*\}\}", "EXPR", script.replace("\\\n", " "))
    # A path made from a shell variable is the script's business, not the repository's.
    text = re.sub(r"\$\{?[A-Za-z_][A-Za-z0-9_]*\}?", "VAR", text)
    for line in text.splitlines():
        try:
            parts = shlex.split(line, comments=True)
        except ValueError:
            parts = line.split()
        command = []
        for part in parts:
            if part in (";", "&&", "||", "|"):
                yield command
                command = []
            else:
                command.append(part)
        yield command


def presets_of(repository):
    with open(os.path.join(repository, "CMakePresets.json"), encoding="utf-8") as file:
        presets = json.load(file)
    return {kind: {p["name"] for p in presets.get(kind, [])}
            for kind in ("configurePresets", "buildPresets", "testPresets")}


def check_run(repository, tops, presets, script, where, problems):
    for line in commands(script):
        for i, word in enumerate(line):
            if word == "--preset" and i + 1 < len(line):
                kind = PRESET_KINDS.get(os.path.basename(line[0]), "configurePresets")
                if "--build" in line:
                    kind = "buildPresets"
                if line[i + 1] not in presets[kind]:
                    problems.append(f"{where}: no {kind[:-1]} named {line[i + 1]}")
            for candidate in re.findall(r"[A-Za-z0-9_.@-]+(?:/[A-Za-z0-9_.@-]+)+", word):
                top = candidate.split("/")[0]
                if top in tops and top != "build" and not os.path.exists(
                        os.path.join(repository, candidate)):
                    problems.append(f"{where}: {candidate} does not exist in the repository")


def check(repository, workflow):
    name = os.path.relpath(workflow, repository)
    try:
        with open(workflow, encoding="utf-8") as file:
            document = yaml.safe_load(file)
    except (OSError, yaml.YAMLError) as error:
        return [f"{name}: {error}"]
    if not isinstance(document, dict) or not isinstance(document.get("jobs"), dict) \
            or not document["jobs"]:
        return [f"{name}: no jobs"]
    tops = set(os.listdir(repository)) | {"build"}
    presets = presets_of(repository)
    problems = []
    for job_name, job in document["jobs"].items():
        if not isinstance(job, dict) or "runs-on" not in job:
            problems.append(f"{name}: job {job_name}: no runs-on")
            continue
        steps = job.get("steps")
        if not isinstance(steps, list) or not steps:
            problems.append(f"{name}: job {job_name}: no steps")
            continue
        for number, step in enumerate(steps, 1):
            where = f"{name}: job {job_name}, step {number}"
            if not isinstance(step, dict):
                problems.append(f"{where}: not a mapping")
            elif "uses" in step:
                if not re.fullmatch(r"[\w.-]+/[\w./-]+@[\w.-]+", str(step["uses"])):
                    problems.append(f"{where}: uses {step['uses']} is not owner/name@ref")
            elif isinstance(step.get("run"), str):
                check_run(repository, tops, presets, step["run"], where, problems)
            else:
                problems.append(f"{where}: neither uses an action nor runs a script")
    return problems


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_workflow.py REPOSITORY WORKFLOW")
    problems = check(sys.argv[1], sys.argv[2])
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{sys.argv[2]}: parses; every step's scripts, files and presets exist")
    return 0


if __name__ == "__main__":
    sys.exit(main())
