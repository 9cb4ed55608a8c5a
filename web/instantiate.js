// Emscripten's pre-js for the pages: instantiates the embedded WebAssembly, or the module the
// page hands over as Module.wasmBase64 (the same program built without SIMD, for browsers that
// lack it), from its base64. Where the browser decodes base64 natively (Uint8Array.fromBase64)
// the bytes come straight from it, sooner than through a fetch of the data: URL, which is the way
// elsewhere. It reads the names of Emscripten's own glue
// (wasmBinaryFile, dataURIPrefix, readyPromiseReject) from the scope this file is pasted into.
Module['instantiateWasm'] = (imports, receiveInstance) => {
  const base64 = Module['wasmBase64'] || wasmBinaryFile.slice(dataURIPrefix.length);
  const bytes = typeof Uint8Array.fromBase64 === 'function'
    ? Promise.resolve(Uint8Array.fromBase64(base64))
    : fetch(dataURIPrefix + base64).then(response => response.arrayBuffer());
  bytes.then(binary => WebAssembly.instantiate(binary, imports))
    .then(result => receiveInstance(result.instance, result.module))
    .catch(readyPromiseReject);
  return {};
};
