#!/usr/bin/env python3
"""Writes the 26 letter icons of the catalogue's letter bar: la-ico.svg for A, b-ico.svg ... z-ico.svg.

Run from this folder; the SVG files are committed beside it and listed in ../quillery.qrc.
"""
import string

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
  <rect x="0.5" y="0.5" width="15" height="15" rx="2" fill="#e8eef8" stroke="#5a7bb5"/>
  <text x="8" y="12.5" font-family="Liberation Sans, Arial, sans-serif" font-size="12" font-weight="bold"
        text-anchor="middle" fill="#1f3f7a">{letter}</text>
</svg>
"""

for letter in string.ascii_uppercase:
    name = ("la" if letter == "A" else letter.lower()) + "-ico.svg"
    with open(name, "w", encoding="utf-8") as f:
        f.write(TEMPLATE.format(letter=letter))
