T:
  cat <<
numbered file in TMP, read by cat
<<
  cat <<RESP.LNK
named file in TMP, read by cat
<<
  cat<<GLUED.SH
never run: the glued word names another file
<<
  build <<
batch file along PATH, given a numbered file
<<
  build <<BUILD.RSP
batch file along PATH, given a named file
<<

