// SPDX-FileCopyrightText: 2026 The Korvinel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unpacks what the page carries compressed (deflate, then base64, in the two data blocks just
// above): the core's WebAssembly, whose compiling it starts off the page's thread, and the
// page's data (the window's layout and every language's texts, as JSON). It runs first, while
// the browser reads the rest of the page; the page's script (page/start.js, page/core.js)
// takes each as soon as it is there, at once when it already is. Holds no rule of the frame.
'use strict';

(() => {
  // The bytes of a data block: its base64 decoded, then inflated.
  async function unpack(id) {
    const text = document.getElementById(id).textContent.trim();
    let packed;
    if (typeof Uint8Array.fromBase64 === 'function') {
      packed = Uint8Array.fromBase64(text);
    } else {
      const binary = atob(text);
      packed = new Uint8Array(binary.length);
      for (let i = 0; i < binary.length; ++i) packed[i] = binary.charCodeAt(i);
    }
    const inflate = new DecompressionStream('deflate');
    const writer = inflate.writable.getWriter();
    writer.write(packed).catch(() => {});
    writer.close().catch(() => {});
    const reader = inflate.readable.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }
  // A promise, with its value once it is known.
  const kept = (promise) => {
    const held = { value: null, promise };
    promise.then((value) => { held.value = value; }, () => {});
    return held;
  };
  window.korvinelCoreModule = kept(unpack('core-wasm').then((bytes) => WebAssembly.compile(bytes)));
  window.korvinelPageData = kept(unpack('page-data').then((bytes) => JSON.parse(new TextDecoder().decode(bytes))));
})();
