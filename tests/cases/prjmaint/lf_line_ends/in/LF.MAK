# lines ended by LF alone, as editors here write them
NAME = prog

$(NAME).OBJ: $(NAME).BAS
	echo compile $(NAME)
	echo second line

OTHER: PROG.BAS
  echo a CR LF line among LF ones
