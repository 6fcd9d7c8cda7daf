// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the page's modules (web/page.js and web/page/*.js) checked before a browser
// meets them: each name a module uses is its own, imported, or the browser's; each name
// imported from another module is exported there and used; no module assigns a name it
// imports; every module is reached from the entry.
// Parsed by Debian's acorn, each module's scopes read by Debian's eslint-scope, the browser's
// names from Debian's node-globals.
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const debian = (name) => require(`/usr/share/nodejs/${name}`);
const acorn = debian('acorn');
const eslintScope = debian('eslint-scope');
const globals = debian('globals');

// What a page's script may use without declaring it: the browser's names and the
// language's own.
export const BROWSER_NAMES = new Set([...Object.keys(globals.browser), ...Object.keys(globals.builtin)]);

// One module: its imports ({name, from, line}), its exports (names) and the names it uses
// that no scope of its own declares ({name, line}), and the imported names it assigns or
// never uses.
export function moduleNames(file, text) {
  let ast;
  try {
    ast = acorn.parse(text, { ecmaVersion: 2022, sourceType: 'module', locations: true, ranges: true });
  } catch (error) {
    return { file, error: `${file}: ${error.message}` };
  }
  const imports = [];
  const exports = [];
  for (const node of ast.body) {
    if (node.type === 'ImportDeclaration') {
      for (const s of node.specifiers) {
        const name = s.type === 'ImportSpecifier' ? s.imported.name : s.type === 'ImportDefaultSpecifier' ? 'default' : '*';
        imports.push({ name, local: s.local.name, from: node.source.value, line: s.loc.start.line });
      }
    } else if (node.type === 'ExportNamedDeclaration') {
      if (node.declaration) {
        const d = node.declaration;
        if (d.id) exports.push(d.id.name);
        for (const v of d.declarations || []) if (v.id.type === 'Identifier') exports.push(v.id.name);
      }
      for (const s of node.specifiers) exports.push(s.exported.name);
    } else if (node.type === 'ExportDefaultDeclaration') {
      exports.push('default');
    }
  }
  const manager = eslintScope.analyze(ast, { ecmaVersion: 2022, sourceType: 'module' });
  const undeclared = manager.globalScope.through.map((r) => ({ name: r.identifier.name, line: r.identifier.loc.start.line }));
  const assignedImports = [];
  const unusedImports = [];
  for (const scope of manager.scopes) {
    for (const variable of scope.variables) {
      if (!variable.defs.some((d) => d.type === 'ImportBinding')) continue;
      if (!variable.references.length) unusedImports.push({ name: variable.name, line: variable.defs[0].name.loc.start.line });
      for (const r of variable.references) {
        if (r.isWrite()) assignedImports.push({ name: variable.name, line: r.identifier.loc.start.line });
      }
    }
  }
  return { file, imports, exports, undeclared, assignedImports, unusedImports };
}

// The problems of a set of modules ({file: text}, files named as their importers name them,
// relative to one folder), one sentence each; none when all is well. `entry`: the module the
// page starts from, from which every other must be reached. What is imported by a bare name
// (the core, the QR code library: from outside the folder) is not looked into.
export function problemsOf(texts, entry) {
  const problems = [];
  const modules = new Map();
  for (const [file, text] of Object.entries(texts)) {
    const m = moduleNames(file, text);
    if (m.error) problems.push(m.error); else modules.set(file, m);
  }
  const resolve = (from, target) => path.posix.normalize(path.posix.join(path.posix.dirname(from), target));
  const definers = (name) => [...modules.values()].filter((m) => m.exports.includes(name)).map((m) => m.file);
  for (const m of modules.values()) {
    for (const { name, line } of m.undeclared) {
      if (BROWSER_NAMES.has(name)) continue;
      const where = definers(name);
      problems.push(where.length
        ? `${m.file}:${line}: ${name} is not imported (${where.join(', ')} exports it)`
        : `${m.file}:${line}: ${name} is defined by no module and is no name of the browser's`);
    }
    for (const { name, line } of m.assignedImports) {
      problems.push(`${m.file}:${line}: ${name} is imported, and an importer cannot assign it: give its module a setter`);
    }
    for (const { name, line } of m.unusedImports) {
      problems.push(`${m.file}:${line}: ${name} is imported and not used`);
    }
    for (const { name, from, line } of m.imports) {
      if (!from.startsWith('.')) continue;
      const target = modules.get(resolve(m.file, from));
      if (!target) problems.push(`${m.file}:${line}: imports from ${from}, which is no module of the page`);
      else if (name !== '*' && !target.exports.includes(name)) {
        problems.push(`${m.file}:${line}: ${name} is not exported by ${target.file}`);
      }
    }
  }
  // Every module reached from the entry.
  const reached = new Set();
  const visit = (file) => {
    if (reached.has(file) || !modules.has(file)) return;
    reached.add(file);
    for (const { from } of modules.get(file).imports) if (from.startsWith('.')) visit(resolve(file, from));
  };
  visit(entry);
  for (const file of modules.keys()) {
    if (modules.has(entry) && !reached.has(file)) problems.push(`${file}: no module imports it, so the page leaves it out`);
  }
  return problems;
}

// The page's own modules, read from the source folder `web`: {"page.js": ..., "page/x.js": ...}.
export function pageModules(web) {
  const texts = { 'page.js': readFileSync(path.join(web, 'page.js'), 'utf8') };
  for (const name of readdirSync(path.join(web, 'page')).filter((n) => n.endsWith('.js')).sort()) {
    texts[`page/${name}`] = readFileSync(path.join(web, 'page', name), 'utf8');
  }
  return texts;
}
