// One-off converter, kept for maintainers: turns the Natural Earth 1:50m land layer
// (TopoJSON as redistributed in the "world-atlas" npm package) into the plain ring list
// data/geo/land-rings.txt that the asset generator rasterises.
// Usage: node topojson-to-rings.js land-50m.json > land-rings.txt
'use strict';
const fs = require('fs');
const topo = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const [sx, sy] = topo.transform.scale;
const [tx, ty] = topo.transform.translate;

// Decode the delta-encoded, quantised arcs into degrees.
const arcs = topo.arcs.map(arc => {
  let x = 0, y = 0;
  return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * sx + tx, y * sy + ty]; });
});
function arcPoints(i) { return i >= 0 ? arcs[i] : arcs[~i].slice().reverse(); }
function ring(indexes) {
  const pts = [];
  for (const i of indexes) {
    const a = arcPoints(i);
    pts.push(...(pts.length ? a.slice(1) : a));
  }
  return pts;
}

// 0.1 degree is about half a pixel of the 2048-wide map: finer detail is lost anyway.
const STEP = 0.1;
const out = [];
function emit(pts) {
  const kept = [];
  for (const [lon, lat] of pts) {
    const q = [Math.round(lon / STEP) * STEP, Math.round(lat / STEP) * STEP];
    const last = kept[kept.length - 1];
    if (!last || Math.abs(last[0] - q[0]) >= STEP || Math.abs(last[1] - q[1]) >= STEP) kept.push(q);
  }
  if (kept.length < 4) return;
  out.push(`ring ${kept.length}`);
  for (const [lon, lat] of kept) out.push(`${lon.toFixed(1)} ${lat.toFixed(1)}`);
}
for (const geom of topo.objects.land.geometries) {
  const polys = geom.type === 'Polygon' ? [geom.arcs] : geom.type === 'MultiPolygon' ? geom.arcs : [];
  for (const poly of polys) for (const r of poly) emit(ring(r));
}
process.stdout.write('# Land outlines of the Earth, longitude and latitude in degrees, one ring per block.\n' +
  '# Source: Natural Earth 1:50m land (v4.1.0, public domain), via the world-atlas TopoJSON package;\n' +
  '# rounded to 0.1 degree by tools/geo/topojson-to-rings.js. Filled with the even-odd rule.\n' +
  out.join('\n') + '\n');
