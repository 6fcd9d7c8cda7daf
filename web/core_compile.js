// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts compiling the core's WebAssembly (base64 in the data block just above) off the page's
// thread, while the browser reads the rest of the page and page.js builds the window; page.js
// instantiates it, at once when it has compiled by then. Holds no rule of the frame.
'use strict';

window.korvinelCoreModule = (() => {
  const text = document.getElementById('core-wasm').textContent.trim();
  let bytes;
  if (typeof Uint8Array.fromBase64 === 'function') {
    bytes = Uint8Array.fromBase64(text);
  } else {
    const binary = atob(text);
    bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  }
  // The promise of the compiled module, and the module itself once it is known.
  const compiled = { module: null, promise: WebAssembly.compile(bytes) };
  compiled.promise.then((module) => { compiled.module = module; }, () => {});
  return compiled;
})();
