' shared
