"""Reading a compiled Windows resource file (.res) and its version resource."""

import struct
from collections import namedtuple

Resource = namedtuple("Resource", "language data")

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16


def align4(offset):
    return (offset + 3) & ~3


def read_name(data, offset):
    """A type or name: an ordinal (0xFFFF, number) or a NUL-terminated UTF-16 text."""
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_resources(data):
    """{(type, name): Resource} of every resource in the file."""
    resources = {}
    offset = 0
    while offset < len(data):
        data_size, header_size = struct.unpack_from("<2I", data, offset)
        kind, after = read_name(data, offset + 8)
        name, after = read_name(data, after)
        # After the names: data version (32 bits), memory flags (16), language (16).
        language = struct.unpack_from("<H", data, align4(after) + 6)[0]
        start = offset + header_size
        # The file opens with an empty entry of type 0, which marks it as 32-bit.
        if kind != 0:
            resources[(kind, name)] = Resource(language, data[start : start + data_size])
        offset = align4(start + data_size)
    return resources


def read_version_node(data, offset=0):
    """One node of a version resource as (key, value, children): the value is text
    for a text node, bytes otherwise."""
    length, value_length, is_text = struct.unpack_from("<3H", data, offset)
    end = offset + length
    key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[offset + 6 : key_end].decode("utf-16-le")
    value_at = align4(key_end + 2)
    if is_text:
        raw = data[value_at : min(end, value_at + 2 * value_length)]
        value = raw.decode("utf-16-le").split("\0")[0]
        value_at += 2 * value_length
    else:
        value = data[value_at : value_at + value_length]
        value_at += value_length
    children = []
    child_at = align4(value_at)
    while child_at < end:
        child, child_at = read_version_node(data, child_at)
        children.append(child)
    return (key, value, children), align4(end)


def child(node, key):
    matches = [each for each in node[2] if each[0] == key]
    assert len(matches) == 1, f"{len(matches)} nodes {key!r} under {node[0]!r}"
    return matches[0]
