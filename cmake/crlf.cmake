# cmake -DIN=<file> -DOUT=<file> -P crlf.cmake: copies a text file with every
# line ending in CR LF, whether it had LF or CR LF before.
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
