#!/bin/sh
echo "BUILD.BAT ran with: $*"
