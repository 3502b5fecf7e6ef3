#!/usr/bin/python3
"""Draws the simulation's balance report: one self-contained HTML page from the figures that
`velmora sim --data-out FILE` writes (JSON lines, described in docs/sim-data.md).

    python3 scripts/sim_report.py FIGURES.jsonl REPORT.html

The pictures are SVG inlined in the page, so it reads without a network. The same figures give
the same page byte for byte: the SVG ids come from a fixed salt and the files carry no date.
"""
import html
import io
import json
import sys
from collections import Counter, defaultdict

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402

matplotlib.rcParams.update({
    "svg.hashsalt": "velmora-sim-report",
    "svg.fonttype": "none",
    "font.size": 10,
    "figure.figsize": (7.5, 3.2),
    "axes.grid": True,
    "grid.alpha": 0.3,
})

DAY = 86400.0
POWERS = ["Shield", "Magnet", "Doubler", "LightSpeed", "RareWapples"]


def read(path):
    events = defaultdict(list)
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                e = json.loads(line)
            except json.JSONDecodeError as err:
                sys.exit(f"sim_report: {path}:{n}: not a JSON line ({err.msg})")
            events[e.get("event", "")].append(e)
    return events


def svg(fig):
    out = io.StringIO()
    fig.savefig(out, format="svg", metadata={"Date": None, "Creator": None}, bbox_inches="tight")
    plt.close(fig)
    text = out.getvalue()
    return text[text.index("<svg"):]


def days(events):
    return [e["t"] / DAY for e in events]


def score_per_run(runs):
    fig, ax = plt.subplots()
    ax.plot(range(1, len(runs) + 1), [r["score"] for r in runs], ".", markersize=4, label="score")
    ax.set_xlabel("run")
    ax.set_ylabel("score (points)")
    ax.set_title("Score per run")
    ax.legend(loc="upper left")
    return svg(fig)


def level_over_days(levels, total_days):
    fig, ax = plt.subplots()
    xs = [0.0] + days(levels) + [float(total_days)]
    ys = [1] + [e["level"] for e in levels]
    ys.append(ys[-1])
    ax.step(xs, ys, where="post", label="level")
    ax.set_xlabel("day of play")
    ax.set_ylabel("level (1 to 30)")
    ax.set_title("Level over days of play")
    ax.legend(loc="upper left")
    return svg(fig)


def balances(bal):
    fig, ax = plt.subplots()
    x = days(bal)
    ax.plot(x, [b["wapples"] for b in bal], label="wapples")
    ax.set_xlabel("day of play")
    ax.set_ylabel("wapples")
    ax2 = ax.twinx()
    ax2.plot(x, [b["cupcakes"] for b in bal], color="tab:pink", label="cupcakes")
    ax2.plot(x, [b["chocos"] for b in bal], color="tab:brown", label="chocos")
    ax2.set_ylabel("cupcakes, chocos")
    ax.set_title("Balances after each run")
    lines = ax.get_legend_handles_labels()
    lines2 = ax2.get_legend_handles_labels()
    ax.legend(lines[0] + lines2[0], lines[1] + lines2[1], loc="upper left")
    return svg(fig)


def upgrades(ups):
    fig, ax = plt.subplots()
    for i, power in enumerate(POWERS):
        mine = [u for u in ups if u["power"] == power]
        ax.plot(days(mine), [u["level"] for u in mine], "o-", markersize=4, label=power)
    ax.set_xlabel("day of play")
    ax.set_ylabel("upgrade level bought")
    ax.set_title("Upgrades bought, and when")
    ax.legend(loc="lower right", ncol=3)
    return svg(fig)


def power_ups(runs):
    fig, ax = plt.subplots()
    ax.bar(range(1, len(runs) + 1), [r["powerUps"] for r in runs], width=1.0, label="power-ups")
    ax.set_xlabel("run")
    ax.set_ylabel("power-ups taken")
    ax.set_title("Power-ups taken per run")
    ax.legend(loc="upper left")
    return svg(fig)


def run_ends(runs):
    fig, (a, b) = plt.subplots(1, 2, figsize=(7.5, 3.4))
    tags = Counter(r["endTag"] or "none" for r in runs)
    names = sorted(tags)
    a.barh(names, [tags[n] for n in names], label="runs")
    a.set_xlabel("runs")
    a.set_title("Where runs end: obstacle")
    a.legend(loc="lower right")
    sets = Counter(r["endSet"] for r in runs if r["endSet"])
    top = sorted(sets.items(), key=lambda kv: (-kv[1], kv[0]))[:12]
    b.barh([k for k, _ in top], [v for _, v in top], color="tab:orange", label="runs")
    b.set_xlabel("runs")
    b.set_title("by course set (top 12)")
    b.legend(loc="lower right")
    return svg(fig)


def first_day(events, pred):
    for e in events:
        if pred(e):
            return f"{e['t'] / DAY:.1f}"
    return "not reached"


def verdict(events, total_days):
    levels = events["level"]
    rows = [(f"days to level {n}", first_day(levels, lambda e, n=n: e["level"] >= n))
            for n in (10, 20, 30)]
    top = {}
    full = "not reached"
    for u in events["upgrade"]:
        top[u["power"]] = max(top.get(u["power"], 0), u["level"])
        if full == "not reached" and len(top) == 5 and all(v >= 5 for v in top.values()):
            full = f"{u['t'] / DAY:.1f}"
    rows.append(("days to a full upgrade (all five at 5)", full))
    rows.append(("days played", str(total_days)))
    return rows


def table(rows, head):
    out = ["<table><tr>" + "".join(f"<th>{html.escape(h)}</th>" for h in head) + "</tr>"]
    for r in rows:
        out.append("<tr>" + "".join(f"<td>{html.escape(str(c))}</td>" for c in r) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: sim_report.py FIGURES.jsonl REPORT.html")
    events = read(sys.argv[1])
    summary = (events["summary"] or [{}])[-1]
    total_days = summary.get("day", 0) or (max((e["day"] for e in events["run"]), default=0))
    runs = events["run"]
    quests = sorted(events["quest"], key=lambda q: (-q["seconds"], q["level"], q["slot"]))[:10]
    parts = [
        "<!DOCTYPE html>",
        "<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Velmora balance report</title>",
        "<style>body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}"
        "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #bbb;"
        "padding:.2em .6em;text-align:left}svg{max-width:100%;height:auto}</style></head><body>",
        "<h1>Velmora balance report</h1>",
        "<h2>Verdict</h2>",
        table(verdict(events, total_days), ["measure", "day"]),
        table([("runs", summary.get("runs", len(runs))),
               ("level reached", summary.get("levelReached", "")),
               ("videos watched", len(events["video"])),
               ("clock flags", summary.get("flags", 0)),
               ("invariant breaches", summary.get("breaches", 0))], ["count", "value"]),
    ]
    if runs:
        parts += ["<h2>Runs</h2>", score_per_run(runs), power_ups(runs), run_ends(runs)]
    parts += ["<h2>Progress</h2>", level_over_days(events["level"], max(total_days, 1))]
    if events["balance"]:
        parts.append(balances(events["balance"]))
    if events["upgrade"]:
        parts.append(upgrades(events["upgrade"]))
    parts += ["<h2>The quests that took longest</h2>",
              table([(q["level"], q["text"], f"{q['seconds'] / 3600:.1f}") for q in quests],
                    ["level", "quest", "hours from the level's start"]),
              "</body></html>", ""]
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    main()
