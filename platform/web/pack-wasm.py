"""Moves the WebAssembly that the linker wrote into a page, as a base64 string in its script,
into the page's #rovidex-wasm element, gzipped: the page reads a third as much before the program
can start, and the browser compiles the module as it inflates it.

    pack-wasm.py <page.html>
"""
import base64
import gzip
import re
import sys

PLACE = '%ROVIDEX_WASM%'
EMBEDDED = re.compile(r'(wasmBinaryFile\s*=\s*"data:application/octet-stream;base64,)([A-Za-z0-9+/=]*)"')


def main():
    path = sys.argv[1]
    with open(path, encoding='utf-8') as file:
        page = file.read()
    found = EMBEDDED.findall(page)
    if len(found) != 1 or not found[0][1] or page.count(PLACE) != 1:
        sys.exit(f'{path}: not one embedded WebAssembly module and one place for it')
    wasm = base64.b64decode(found[0][1])
    # No time in the gzip header: the same build makes the same page.
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode('ascii')
    page = EMBEDDED.sub(lambda m: m.group(1) + '"', page)
    page = page.replace(PLACE, packed)
    with open(path, 'w', encoding='utf-8') as file:
        file.write(page)


if __name__ == '__main__':
    main()
