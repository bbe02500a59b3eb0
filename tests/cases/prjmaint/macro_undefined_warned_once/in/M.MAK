OUT.TXT: $(SRCDIR)IN.TXT
  show $(BCFLAGS) stays as written
  show $(BCFLAGS) again, warned once
  show $(bcflags) is another name
  show $(BCFLAGS

