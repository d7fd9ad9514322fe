#!/usr/bin/env python3
"""Seeds for the fuzz targets that have no fixture among the tests:
seeds.py TARGET FOLDER."""
import io
import struct
import sys
import zipfile
import zlib
from pathlib import Path


def cbor_text(text):
    data = text.encode()
    assert len(data) < 24
    return bytes([0x60 + len(data)]) + data


def secure_storage(folder):
    store = bytes([0xa2]) + cbor_text('k') + cbor_text('value') + cbor_text('sudopwd') + cbor_text('secret')
    (folder / 'plain-map').write_bytes(b'\x01' + store)
    (folder / 'raw-blocks').write_bytes(b'\x00' + bytes(range(32)))
    (folder / 'announced').write_bytes(b'\x02' + b'AAECAwQFBgcICQoLDA0ODw==:' + b'A' * 43 + b'=\n' + bytes(16))


def zip_archive(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, 'w', zipfile.ZIP_DEFLATED) as archive:
        for name, content, mode, system in entries:
            entry = zipfile.ZipInfo(name)
            entry.create_system = system
            entry.external_attr = mode << 16
            archive.writestr(entry, content)
    return buffer.getvalue()


def folder_stream(entries):
    stream = b''
    for name, content in entries:
        encoded = name.encode('utf-16-be', 'surrogatepass')
        packed = struct.pack('>I', len(content)) + zlib.compress(content, 9)
        stream += struct.pack('>I', len(encoded)) + encoded + struct.pack('>I', len(packed)) + packed
    return stream


def archive_extraction(folder):
    plain = [('a.txt', b'alpha', 0o100644, 3), ('sub/b.txt', b'beta' * 20, 0o100644, 3), ('sub/', b'', 0o40755, 3)]
    (folder / 'zip-plain').write_bytes(b'\x01' + zip_archive(plain))
    (folder / 'zip-link').write_bytes(b'\x03' + zip_archive([('up', b'..', 0o120777, 3), ('up/evil', b'x', 0o100644, 3)]))
    (folder / 'zip-vms-link').write_bytes(b'\x01' + zip_archive([('up', b'..', 0o120777, 2)]))
    (folder / 'stream-plain').write_bytes(b'\x00' + folder_stream([('/a.txt', b'alpha'), ('/sub/b.txt', b'beta' * 20)]))
    (folder / 'stream-up').write_bytes(b'\x02' + folder_stream([('/up/evil.txt', b'evil')]))
    # A lone surrogate once hid the ".." from the check.
    (folder / 'stream-surrogate').write_bytes(b'\x00' + folder_stream([('/../escape\udc00', b'evil')]))
    # A folder name that is no valid UTF-8 once hid what lay below it from
    # the size watch and the clean-up.
    latin = zip_archive([('a.txt', b'alpha', 0o100644, 3), ('dirX/big.bin', bytes(1 << 16), 0o100644, 3)])
    (folder / 'zip-latin1-folder').write_bytes(b'\x01' + latin.replace(b'dirX/', b'dir\xe9/'))


def main():
    target, folder = sys.argv[1], Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    {'secure_storage': secure_storage, 'archive_extraction': archive_extraction}[target](folder)


if __name__ == '__main__':
    main()
