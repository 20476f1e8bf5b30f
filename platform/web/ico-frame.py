"""Writes one frame of a Windows icon file, which holds its sizes as PNG images, as a PNG file:
the page's title bar shows the pixels the Windows program's title bar shows, drawn in a moment,
where the scalable icon would make the browser lay out and paint a document of its own.

    ico-frame.py <icon.ico> <size> <out.png>
"""
import struct
import sys

PNG_SIGNATURE = b'\x89PNG\r\n\x1a\n'


def frame(icon, size):
    reserved, kind, count = struct.unpack_from('<HHH', icon, 0)
    if reserved != 0 or kind != 1:
        raise ValueError('not an icon file')
    for index in range(count):
        width, height, _, _, _, _, length, offset = struct.unpack_from('<BBBBHHII', icon,
                                                                       6 + 16 * index)
        # A width or height of 0 stands for 256.
        if (width or 256) == size and (height or 256) == size:
            image = icon[offset:offset + length]
            if not image.startswith(PNG_SIGNATURE) or len(image) != length:
                raise ValueError(f'the {size} pixel frame is not a whole PNG image')
            return image
    raise ValueError(f'no {size} pixel frame')


def main():
    source, size, target = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(source, 'rb') as file:
        icon = file.read()
    try:
        image = frame(icon, size)
    except (ValueError, struct.error) as error:
        sys.exit(f'{source}: {error}')
    with open(target, 'wb') as file:
        file.write(image)


if __name__ == '__main__':
    main()
