#!/bin/sh
echo "Exit to error: CPU:Illegal instruction"
kill -SEGV $$
