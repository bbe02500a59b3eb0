made by COMMAND
