#!/bin/sh
echo "BUILD.BAT got $# argument(s): $(cat "$1")"
