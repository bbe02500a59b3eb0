#!/bin/sh
echo "the glued word is one program: $0"
