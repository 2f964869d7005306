#!/usr/bin/env bash
# Frame cost against the number of live platforms, tweens and routines (bench/bench_frame_scaling.cpp):
# runs the benchmark, prints the cost of each added item at every size, and draws the three
# curves into an SVG (log-log axes, CPU time per frame).
#   scripts/frame-scaling.sh [--core N] [--out docs/frame-scaling.svg] [BENCH_BINARY]
# With --core the benchmark runs pinned to that core (taskset). CPU time rather than wall time:
# on a shared machine the wall time also counts the time other processes held the core.
set -euo pipefail

core=""
out=docs/frame-scaling.svg
bin=build/release/bench/bench_frame_scaling
while (( $# )); do
  case $1 in
    --core) core=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) bin=$1; shift ;;
  esac
done
[[ -x $bin ]] || { echo "no benchmark at $bin (build the release preset first)" >&2; exit 2; }

csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
run=("$bin" --benchmark_format=csv --benchmark_min_time=0.2)
[[ -n $core ]] && run=(taskset -c "$core" "${run[@]}")
"${run[@]}" >"$csv" 2>/dev/null

python3 - "$csv" "$out" <<'PY'
import csv, math, sys

rows = {}
with open(sys.argv[1]) as f:
    lines = [l for l in f if l.startswith('name') or l.startswith('"BM_')]
for r in csv.DictReader(lines):
    kind, n = r['name'].strip('"').split('/')[:2]
    kind = kind.replace('BM_FrameWith', '').lower()
    scale = {'ns': 1.0, 'us': 1e3, 'ms': 1e6}[r['time_unit']]
    rows.setdefault(kind, []).append((int(n), float(r['cpu_time']) * scale))

for kind, points in rows.items():
    points.sort()
    base = points[0][1]
    print(f'{kind}: empty frame {base:.0f} ns')
    for n, ns in points[1:]:
        print(f'  {n:6d}  {ns / 1e3:9.2f} us a frame  {(ns - base) / n:6.2f} ns each')

# The plot: x = items (log 2), y = ns a frame (log 10).
W, H, L, R, T, B = 720, 440, 70, 150, 30, 50
xs = [n for p in rows.values() for n, _ in p if n > 0]
ys = [ns for p in rows.values() for _, ns in p]
x0, x1 = math.log2(min(xs)), math.log2(max(xs))
y0, y1 = math.floor(math.log10(min(ys))), math.ceil(math.log10(max(ys)))
px = lambda n: L + (math.log2(n) - x0) / (x1 - x0) * (W - L - R)
py = lambda ns: H - B - (math.log10(ns) - y0) / (y1 - y0) * (H - T - B)
colours = {'platforms': '#1f77b4', 'tweens': '#d62728', 'routines': '#2ca02c'}
svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" font-family="sans-serif" font-size="12">',
       f'<rect width="{W}" height="{H}" fill="white"/>']
for e in range(y0, y1 + 1):
    y = py(10 ** e)
    svg.append(f'<line x1="{L}" y1="{y:.1f}" x2="{W - R}" y2="{y:.1f}" stroke="#ddd"/>')
    label = f'{10 ** e / 1e3:g} µs' if e >= 3 else f'{10 ** e:g} ns'
    svg.append(f'<text x="{L - 6}" y="{y + 4:.1f}" text-anchor="end">{label}</text>')
n = 2 ** math.ceil(x0)
while n <= max(xs):
    x = px(n)
    svg.append(f'<line x1="{x:.1f}" y1="{T}" x2="{x:.1f}" y2="{H - B}" stroke="#eee"/>')
    n *= 4
for n in sorted({n for p in rows.values() for n, _ in p if n > 0}):
    svg.append(f'<text x="{px(n):.1f}" y="{H - B + 16}" text-anchor="middle" font-size="10">{n}</text>')
svg.append(f'<text x="{(L + W - R) / 2}" y="{H - 12}" text-anchor="middle">items in the scene</text>')
svg.append(f'<text x="{L}" y="{T - 10}">CPU time per frame (log-log); dashed: linear through 400 items</text>')
for i, (kind, points) in enumerate(sorted(rows.items())):
    c = colours.get(kind, 'black')
    line = [p for p in points if p[0] > 0]
    svg.append('<polyline fill="none" stroke-width="2" stroke="%s" points="%s"/>' %
               (c, ' '.join(f'{px(n):.1f},{py(ns):.1f}' for n, ns in line)))
    # Linear growth from 400 items: the empty frame plus that size's cost per item, times n.
    base, (n1, ns1) = points[0][1], next((p for p in line if p[0] >= 400), line[0])
    each = max((ns1 - base) / n1, 1e-9)
    svg.append('<polyline fill="none" stroke-dasharray="4 3" stroke="%s" points="%s"/>' %
               (c, ' '.join(f'{px(n):.1f},{py(base + each * n):.1f}' for n, _ in line)))
    for n, ns in line:
        svg.append(f'<circle cx="{px(n):.1f}" cy="{py(ns):.1f}" r="2.5" fill="{c}"/>')
    svg.append(f'<text x="{W - R + 10}" y="{T + 20 + 18 * i}" fill="{c}">{kind}</text>')
svg.append('</svg>')
with open(sys.argv[2], 'w') as f:
    f.write('\n'.join(svg) + '\n')
print('plot:', sys.argv[2])
PY
