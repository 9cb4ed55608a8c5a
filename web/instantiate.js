// Emscripten's pre-js for the pages: where the browser decodes base64 natively
// (Uint8Array.fromBase64), the embedded WebAssembly is decoded and instantiated directly
// instead of through a fetch of its data: URL, which cost 15 to 20 ms more at start-up in
// Chromium. It reads the names of Emscripten's own glue (wasmBinaryFile, dataURIPrefix,
// readyPromiseReject) from the scope this file is pasted into.
if (typeof Uint8Array.fromBase64 === 'function') {
  Module['instantiateWasm'] = (imports, receiveInstance) => {
    const bytes = Uint8Array.fromBase64(wasmBinaryFile.slice(dataURIPrefix.length));
    WebAssembly.instantiate(bytes, imports)
      .then(result => receiveInstance(result.instance, result.module), readyPromiseReject);
    return {};
  };
}
