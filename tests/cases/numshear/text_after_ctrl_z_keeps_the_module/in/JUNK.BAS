10 PRINT
20 END
old text
