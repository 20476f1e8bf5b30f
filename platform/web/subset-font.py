"""Cuts the page's font down to the characters the page can show, as compressed WOFF2:
   python3 subset-font.py <font.ttf> <out.woff2>

The program's texts are code page 1252, so its printable characters are all the window can
show; the page's own words (the ended page, the platform's Hungarian words) add Hungarian's
double-acute letters, which code page 1252 lacks."""
import sys

from fontTools import subset

CODE_PAGE = bytes([*range(0x20, 0x7F), *range(0x80, 0x100)]).decode('cp1252', 'ignore')
PAGE_OWN = '\u0150\u0151\u0170\u0171'  # Ő ő Ű ű


def main(source, output):
    options = subset.Options()
    options.flavor = 'woff2'
    # The glyphs keep their hinting and kerning, so the subset draws exactly as the whole font.
    options.hinting = True
    # The tables of the font editor that made it, which no browser reads.
    options.drop_tables += ['BDF', 'FFTM']
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=CODE_PAGE + PAGE_OWN)
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
