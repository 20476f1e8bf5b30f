"""Packs the page that the linker wrote: its WebAssembly (a base64 string in its script) and then
its script itself go gzipped into the page's #rovidex-wasm and #rovidex-script elements. The
page reads a third as much before the program can start; the browser compiles the module as it
inflates it, and runs the script once inflated.

    pack-page.py <page.html>
"""
import base64
import gzip
import re
import sys

WASM_PLACE = '%ROVIDEX_WASM%'
SCRIPT_PLACE = '%ROVIDEX_SCRIPT%'
EMBEDDED = re.compile(r'(wasmBinaryFile\s*=\s*"data:application/octet-stream;base64,)([A-Za-z0-9+/=]*)"')
# The linker's script stands right after the packed script's place, in one element of its own.
SCRIPT = re.compile(re.escape(SCRIPT_PLACE) + r'</script>\n<script>(.*?)</script>\n', re.S)


def packed(data):
    # No time in the gzip header: the same build makes the same page.
    return base64.b64encode(gzip.compress(data, compresslevel=9, mtime=0)).decode('ascii')


def main():
    path = sys.argv[1]
    with open(path, encoding='utf-8') as file:
        page = file.read()
    found = EMBEDDED.findall(page)
    if len(found) != 1 or not found[0][1] or page.count(WASM_PLACE) != 1:
        sys.exit(f'{path}: not one embedded WebAssembly module and one place for it')
    wasm = base64.b64decode(found[0][1])
    page = EMBEDDED.sub(lambda m: m.group(1) + '"', page)
    page = page.replace(WASM_PLACE, packed(wasm))
    scripts = SCRIPT.findall(page)
    if len(scripts) != 1 or page.count(SCRIPT_PLACE) != 1:
        sys.exit(f'{path}: not one script of the linker\'s right after the place for it')
    page = SCRIPT.sub(lambda m: packed(m.group(1).encode('utf-8')) + '</script>\n', page)
    with open(path, 'w', encoding='utf-8') as file:
        file.write(page)


if __name__ == '__main__':
    main()
